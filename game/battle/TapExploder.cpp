/*
 * Lets presses on the screen damage the enemy ship during a battle. BattleStart remembers the
 * enemy and starts a routine on the ship that looks for a new press each frame; PressPoint
 * supplies the screen position and Bomb casts a ray from it, taking health if it meets an enemy
 * raft. BattleEnd forgets the enemy and stops the routine. Init must come first, as it supplies
 * the ship that runs the routine.
 */
#include "game/battle/TapExploder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Wait.h"
#include "game/battle/BattleSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/world/ExplosivePool.h"

namespace Core = Voral::Core;
namespace World = Voral::World;

namespace {
const Core::ShipSystemRegistry::Registration<TapExploder> registration("TapExploder", "Voral.Battle");
}  // namespace

void TapExploder::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    // The pointer form of dynamic_cast yields null on a mismatch, which the next check turns into
    // a clear error at setup.
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (!_ship) {
        throw std::logic_error("TapExploder needs a Ship");
    }
}

void TapExploder::BattleStart(BattleSystem& /*self*/, BattleSystem& enemy) {
    _isBattling = true;
    _enemy = &enemy;
    // One routine at a time: two would bomb twice for every press during a second battle.
    StopBombing();
    if (_ship) {
        _updateR = _ship->StartRoutine(BombOnPresses());
    }
}

void TapExploder::BattleEnd(BattleSystem& self, BattleSystem& /*enemy*/) {
    _enemy.Reset();
    _isBattling = false;
    // The routine's loop depends on this flag, so a ship that died in the battle stops bombing.
    _isAlive = self.IsAlive();
    StopBombing();
}

void TapExploder::StopBombing() {
    if (_ship) {
        _ship->StopRoutine(_updateR);
    }
    _updateR = {};
}

Engine::Routine TapExploder::BombOnPresses() {
    Engine::Log::Info("ssss");
    while (_isAlive) {
        if (_isBattling) {
            if (const std::optional<Engine::Vector2> press = PressPoint()) {
                Bomb(*press);
            }
        }
        // Hands control back until the next frame; without it the loop would never let the frame
        // finish.
        co_await Engine::NextFrame{};
    }
}

std::optional<Engine::Vector2> TapExploder::PressPoint() {
    // Touches come before the mouse, and the first one that has just begun wins, so two fingers
    // landing in one frame make one bomb.
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.phase == Engine::TouchPhase::Began) {
            return touch.position;
        }
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        return Engine::Input::MousePosition();
    }
    return std::nullopt;
}

void TapExploder::Bomb(Engine::Vector2 screenPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // The enemy may have been destroyed since the battle started.
    BattleSystem* enemy = _enemy.Get();
    if (camera == nullptr || enemy == nullptr || !enemy->BattleShip) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    Engine::RaycastHit hit;
    // Triggers are looked through: the side triggers along a deck's edges and the units' contact
    // volumes would otherwise swallow presses on the deck below them.
    if (!Engine::Physics::Raycast(ray.Origin(), ray.Direction(), hit, Engine::Physics::kInfinity,
                                  Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    const Core::Raft* raft = hit.collider->GetComponent<Core::Raft>();
    const auto& enemyRafts = enemy->BattleShip->Rafts;
    // The raft must be on the very object that was hit and belong to this enemy, so presses on the
    // player's own deck or a third ship do nothing.
    if (raft == nullptr ||
        std::none_of(enemyRafts.begin(), enemyRafts.end(),
                     [raft](const Engine::Ref<Core::Raft>& own) { return own.Get() == raft; })) {
        return;
    }
    // SetHealty takes the new total, not a loss, hence the subtraction. The damage comes before
    // the effect, so a press still counts when the pool has no explosive to give.
    enemy->Stats->SetHealty(enemy->Stats->Healty() - kTapDamage);
    if (Engine::Transform* effect = World::ExplosivePool::TryGetExplosive(_poolMissingLogged)) {
        effect->SetPosition(hit.point);
        effect->SetLocalScale(Engine::Vector3(kEffectScale));
    }
}
