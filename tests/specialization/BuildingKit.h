#pragma once
#include <stdexcept>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "tests/units/UnitKit.h"

// The game's own vessels and building rafts at sea with the scene's building progression, for the
// buildings' tests. The progress starts fresh: the basic buildings at level 1, the others at 0.
namespace Tests {

// The raft's building of that kind; throws std::logic_error when it has none.
template <class Kind>
Kind& BuildingOf(const Voral::Core::Raft& raft) {
    Kind* building = raft.GetComponent<Kind>();
    if (building == nullptr) {
        throw std::logic_error("The raft '" + raft.GetGameObject().Name() + "' has no such building");
    }
    return *building;
}

class BuildingWorld : public UnitWorld {
protected:
    static constexpr Engine::Color kPlayerColor{0.86f, 0.2f, 0.16f, 1.0f};

    BuildingWorld();

    // A vessel of data/vessels.json in its colours, after its first frame.
    Voral::Core::Ship& Vessel(const char* kind, Engine::Vector3 position = Engine::Vector3(0.0f),
                              Engine::Color color = kPlayerColor);
    // A building raft of the content, loose in the sea.
    static Voral::Core::Raft& LooseRaft(const std::string& raftTemplate,
                                        Engine::Vector3 position = Engine::Vector3(0.0f));
    // Bolts `raft` onto the ship beside the ship's last tile (further along +x), as sailing into it does.
    static Voral::Core::Raft& Join(Voral::Core::Ship& ship, Voral::Core::Raft& raft);
    static Voral::Core::Raft& Join(Voral::Core::Ship& ship, const std::string& raftTemplate) {
        return Join(ship, LooseRaft(raftTemplate, Engine::Vector3(0.0f, 0.0f, 30.0f)));
    }
    template <class Kind>
    static Kind& Building(const Voral::Core::Raft& raft) {
        return BuildingOf<Kind>(raft);
    }

    // The player's level of the building type with this asset name, in the scene's progress store.
    static void SetPlayerLevel(const char* building, int level);

    // The ship is beaten, then sinks for `seconds`.
    void Beat(Voral::Core::Ship& ship, float seconds = 3.0f);
    // The sunk ship is raised until it is enabled again; false when that takes too long.
    bool Revive(Voral::Core::Ship& ship);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace Tests
