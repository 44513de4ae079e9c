#pragma once
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/balance/BuildingProgression.h"
#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Tilefleet::Content {

// The building definitions and their progression, from data/buildings.json: every building
// ("buildings": asset name, display name, tower name, description, icon, stages to wait, raft
// template), which of them are basic, the unlock order and the card library (both by asset name),
// and the upgrade numbers. A raft that carries a building names it by its asset name and finds its
// definition with Find. Raft templates are named, not built here: a template that does not exist
// yet does not stop the data from loading.
struct BuildingsData {
    static constexpr const char* kFile = "buildings.json";

    // Every definition, in the file's order.
    std::vector<Voral::Balance::Unlockables::UnlockableBuilding> Buildings;
    // Copies of the definitions it names.
    Voral::Balance::BuildingProgression Progression;

    // Reads a parsed document. A bad member is logged as an error naming `name` and the member's
    // path, and a safe value is used: a wrong type or a number out of range keeps the default, a
    // building without an asset name or with another's identifier is left out, and so is a name in
    // the lists or the cards that names no building. A document that is no object gives none.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // The definition with this asset name, or null.
    const Voral::Balance::Unlockables::UnlockableBuilding* FindIn(std::string_view assetName) const;

    // data/buildings.json, read once; it lives as long as the process, and so do the definitions
    // it hands out.
    static const BuildingsData& Authored();
    // Authored().FindIn(assetName): the game's definition with this asset name, or null.
    static const Voral::Balance::Unlockables::UnlockableBuilding* Find(std::string_view assetName);
};

}  // namespace Tilefleet::Content
