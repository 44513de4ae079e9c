#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The tower panel at the start of a game. Type 1 offers a random building for this game only
// (its raft comes to the ship after a rewarded video); type 2 offers, for good, the building at
// the game's level + 4 in `buildings`, and counts the purchase in "TowerIndex". While it is shown
// the game is paused and interstitials wait. Its draws come from a generator of its own, seeded from
// the clock, so that showing the panel leaves the sea's seeded sequence as it was.
class AddTowerPanel : public Engine::Component {
public:
    static constexpr const char* kTowerIndexKey = "TowerIndex";
    // How far past the game's level the type-2 panel looks in its list.
    static constexpr int kLevelOffset = 4;
    // The type-1 panel draws among this many first buildings.
    static constexpr int kRandomCount = 10;

    std::vector<Voral::Balance::Unlockables::UnlockableBuilding> buildings;
    Engine::Ref<Engine::Image> images;
    Engine::Ref<Engine::Text> texts;
    int type = 1;

    AddTowerPanel();

    void AddTower();
    void NoEvent();

    const std::optional<Voral::Balance::Unlockables::UnlockableBuilding>& Building() const {
        return building;
    }
    int Count() const { return count; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRandom();
    void Offer(const Voral::Balance::Unlockables::UnlockableBuilding& offered);
    void Close();

    std::optional<Voral::Balance::Unlockables::UnlockableBuilding> building;
    int count = 0;
    Engine::RandomGenerator _random;
};
