#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/IGeneratorComponent.h"

namespace Voral::MapDeal {
class Deal;
class MapDealSystem;
}  // namespace Voral::MapDeal
namespace Voral::World {
class Node;
}

namespace Voral::Balance {

// The stage generator's module for map deals: each active deal is placed with its chance, on empty
// nodes off screen and far enough out.
class GameDealGenerator : public Engine::Component, public IGeneratorComponent {
public:
    // Candidates drawn for one object before it is given up.
    static constexpr int kNodeTries = 9;
    // Off screen: outside this band of the viewport on both axes.
    static constexpr float kViewportMargin = 0.1f;
    // How far inside the sea's edge a deal may lie.
    static constexpr int kEdgeClearance = 5;

    Engine::Ref<MapDeal::MapDealSystem> _dealSystem;

    void Generate(Generator& generator) override;
    void SpawnDeal(Generator& generator, MapDeal::Deal& deal);
    // The node lies off screen on both axes and farther from the origin than CurrentSize - 5.
    static bool NodeTest(const Generator& generator, const World::Node& node);

private:
    World::Node* DrawNode(const Generator& generator) const;
};

}  // namespace Voral::Balance
