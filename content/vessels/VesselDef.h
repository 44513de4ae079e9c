#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/vessels/ShipBodyDef.h"
#include "engine/json/JsonReader.h"
#include "game/core/SavableSystem.h"

namespace Tilefleet::Content {

// One kind of vessel from data/vessels.json: the name of its root object, its body, how it is
// steered ("joystick", "keyboard" or "none"), the raft template it starts with, the unit templates
// of its starting crew, the ship systems it carries in creation order, the sound it warns the
// player with when it appears (none when empty), the sounds of the player's own actions (raft
// bolted on, swimmer aboard, no room; none when empty) with the move and battle loops, whether a
// camera target group frames its deck, and whether its name plate points to it from off screen.
struct VesselDef {
    static constexpr const char* kFile = "vessels.json";
    // A crew stands in the deck's containers: more than this is cut off.
    static constexpr std::size_t kMostCrew = 32;
    static constexpr float kMostDeathEventDelay = 60.0f;

    std::string Kind;
    std::string Name;
    std::string Steering = "none";
    std::string StartRaft = "Rafts/Raft";
    std::vector<std::string> Crew;
    ShipBodyDef Body;
    std::vector<Voral::Core::SavableSystem> Systems;
    std::string ArrivalSound;
    std::optional<float> DeathEventDelay;
    std::vector<std::string> ActionSounds;
    std::string MoveLoop;
    std::string BattleLoop;
    bool CameraGroup = false;
    bool PlateFarInfo = true;

    void ReadJson(Engine::JsonReader& reader);
    // The list "vessels" of a parsed document, each vessel checked: its body's numbers clamped, a
    // start raft that is no raft template replaced by Rafts/Raft, crew that is no unit template
    // left out, each fault reported with `file` and the member.
    static std::vector<VesselDef> Read(const Engine::JsonValue& document, std::string_view file = kFile);

    // Every vessel of the data, read once; empty, after logging an error, when it cannot be read.
    static const std::vector<VesselDef>& Authored();
    // The vessel of that kind, or null.
    static const VesselDef* Find(std::string_view kind);

private:
    void Check(std::string_view file, const std::string& at);
};

}  // namespace Tilefleet::Content
