/*
 * Runs one routine on the ship while it has battles. BattleStart launches it, it waits 1.3 seconds
 * and then checks a timer every frame, and BattleEnd stops it once no opponent is left. Init has
 * to come first, since it supplies the ship that the routine runs on and whose rafts are picked.
 */
#include "game/battle/BattleExplosions.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/routines/Wait.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/world/ExplosivePool.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<BattleExplosions> registration("Voral.Battle.BattleExplosions",
                                                                            "Voral.Battle");
}  // namespace

void BattleExplosions::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (!_ship) {
        throw std::logic_error("BattleExplosions needs a Ship");
    }
    _fx = &Engine::TemplateLibrary::Get(kEffectTemplate);
}

void BattleExplosions::BattleStart(BattleSystem& /*self*/, BattleSystem& /*enemy*/) {
    // A second battle joins the explosions of the first; a routine stopped with the ship's object
    // is started anew.
    if (!_corutine.IsRunning() && _ship) {
        _corutine = _ship->StartRoutine(ExplodeWhileFighting());
    }
}

void BattleExplosions::BattleEnd(BattleSystem& self, BattleSystem& /*enemy*/) {
    // BattleSystem::EndBattle erases the opponent before it tells the receivers, so an empty list
    // here means that the last battle has just ended.
    if (!self.BattleList.empty()) {
        return;
    }
    if (_ship) {
        _ship->StopRoutine(_corutine);
    }
    _corutine = {};
}

Engine::Routine BattleExplosions::ExplodeWhileFighting() {
    co_await Engine::WaitForSeconds{BattleSystem::c_timeToMove};
    while (true) {
        // Below 0.5 seconds no draw can pass, at 1.0 about half of them do, and beyond 1.5 every
        // draw passes, which caps the gap. Time left over from an earlier battle still counts.
        _time += Engine::Time::DeltaTime();
        // A new threshold every frame, so the gaps between explosions spread over the whole range.
        if (_time >= Engine::Random::Range(kMinInterval, kMaxInterval)) {
            _time = 0.0f;
            Explode();
        }
        co_await Engine::NextFrame{};
    }
}

void BattleExplosions::Explode() {
    if (!_ship || _ship->Rafts.empty()) {
        return;
    }
    const auto& rafts = _ship->Rafts;
    const Core::Raft* raft =
        rafts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rafts.size())))].Get();
    // A listed raft may no longer exist. This explosion is then dropped, and as the timer is
    // already back at zero, the next one waits a whole new gap.
    if (raft == nullptr) {
        return;
    }
    if (Engine::Transform* effect = World::ExplosivePool::TryGetExplosive(_poolMissingLogged)) {
        effect->SetPosition(raft->GetTransform().Position() + Engine::Vector3(0.0f, kHeightAboveRaft, 0.0f));
    }
}

}  // namespace Voral::Battle
