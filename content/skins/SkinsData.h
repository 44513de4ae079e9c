#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace Engine {
class JsonValue;
}

namespace Tilefleet::Content {

// The skins of data/skins.json: the raft colours with their unit colours, the deck, the colours of
// a disabled ship and of a dead unit, the raft meshes (renderer mesh names, the first the default
// deck), the hats (the last is the VIP crown) and the map deals' chances and prizes.
struct SkinsData {
    static constexpr const char* kFile = "skins.json";
    // The shops and the enemies' colour draw need at least this many colours.
    static constexpr int kMinColors = 2;

    struct Colour {
        std::string Name;
        Engine::Color Raft = Engine::Color::White();
        Engine::Color Unit = Engine::Color::White();
    };
    struct Deals {
        float HatDealChance = 0.3f;
        float RaftDealChance = 0.3f;
        float MegaTurretChance = 0.2f;
        float MoneyGemChance = 0.3f;
        int MoneyBonus = 150;
        int BuildResBonus = 10;
        std::string MegaTurretRaft = "Rafts/TurretBuilding";
    };

    Engine::Color Deck{0.62f, 0.44f, 0.26f, 1.0f};
    Engine::Color DisabledRails{0.35f, 0.35f, 0.37f, 1.0f};
    Engine::Color DeadUnit{0.43f, 0.43f, 0.43f, 1.0f};
    std::vector<Colour> Colors;
    std::vector<std::string> RaftMeshes;
    std::vector<std::string> Hats;
    Deals MapDeals;

    // The raft meshes as the renderer finds them, each with the plain deck's bounds.
    std::vector<std::shared_ptr<const Engine::Mesh>> MakeRaftMeshes() const;

    // A member that is missing keeps its default; a bad one is reported and keeps it.
    void Read(const Engine::JsonValue& document, std::string_view name = kFile);
    // data/skins.json, read once.
    static const SkinsData& Authored();
};

}  // namespace Tilefleet::Content
