/*
 * For each enemy of the stage, makes drowners at a node away from the screen, assembles a ship
 * there through the generator and raises its stats. It draws from the generator's empty nodes, so
 * the grid must be built first.
 */
#include "game/balance/EnemyGenerator.h"

#include "engine/math/Random.h"
#include "game/balance/Generator.h"
#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Balance {

namespace {
// A whole number drawn from [low, high), or low when that range is empty.
int Between(int low, int high) {
    return low < high ? Engine::Random::Range(low, high) : low;
}
constexpr float kModificatorStep = 0.1f;
}  // namespace

void EnemyGenerator::Generate(Generator& generator) {
    _enemes.clear();
    const StageSetting& stage = generator.CurrentStage();
    for (int i = 0; i < stage.EnemesCount; ++i) {
        World::Node* node = generator.GetNodeAwayFromScreen();
        if (node == nullptr) {
            break;
        }
        // The upper bound is left out: an influence of 6 gives 3 to 5 drowners, and 1 gives none.
        const int drowners = Between(stage.EnemyInfluence / 2, stage.EnemyInfluence);
        for (int k = 0; k < drowners; ++k) {
            generator.Make(stage.Drowers.GetRandom(), node->Position);
        }
        // An EnemySize of 9 asks for 3 to 8 attached rafts.
        Core::Ship& ship = generator.CreateShip(Between(stage.EnemySize / 3, stage.EnemySize),
                                                "Enemy" + std::to_string(i), *node, _enemyTemplate);
        _enemes.emplace_back(&ship);
        if (ship.HasSystem<Core::IUpgradable>()) {
            auto& stats = ship.GetSystem<Core::IUpgradable>();
            // A modificator of 2 adds 0.2 to both values.
            const float raise = static_cast<float>(generator.EnemyModificator()) * kModificatorStep;
            stats.SetHealtyMod(stats.HealtyMod() + raise);
            stats.SetDamageMod(stats.DamageMod() + raise);
        }
    }
    Utility::ShipDisplayer::OnClearCheckEvent.Raise();
}

}  // namespace Voral::Balance
