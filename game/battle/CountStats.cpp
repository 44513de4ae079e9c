#include "game/battle/CountStats.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<CountStats> registration("Voral.Battle.CountStats",
                                                                      "Voral.Battle");
}  // namespace

void CountStats::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _unitSystem = &ship.GetSystem<Units::UnitSystem>();
    // The armour rule divides by the modifiers.
    _healtyMod = std::max(_healtyMod, 1.0f);
    _damageMod = std::max(_damageMod, 1.0f);
}

void CountStats::SystemUpdateAction() {
    if (Utility::ShipDisplayer* displayer = _displayer.Get()) {
        displayer->DamageData = Damage();
        displayer->HealtyData = Healty();
        return;
    }
    // The plate joins the ship on its own first frame, after the ship's systems were built.
    if (_systemConsumer->HasSystem<Utility::ShipDisplayer>()) {
        _displayer = &_systemConsumer->GetSystem<Utility::ShipDisplayer>();
    }
}

void CountStats::SetHealty(float healty) {
    const float raw = HealtyRawData + (healty - HealtyRawData * _healtyMod) / _healtyMod;
    if (raw < HealtyRawData) {
        _healtyDelta += HealtyRawData - raw;
        // The unit planned to go next may have been destroyed meanwhile: another one takes its place.
        if (!_lastUnit) {
            ChooseNextToLose();
        }
        Units::Unit* last = _lastUnit.Get();
        if (last != nullptr && _healtyDelta > last->HealtyScore) {
            LoseLastUnit();
        }
    }
    HealtyRawData = raw;
}

void CountStats::LoseLastUnit() {
    Units::Unit& last = *_lastUnit;
    // The surplus of this loss is dropped: one unit per assignment.
    _healtyDelta = 0.0f;
    DamageRawData -= last.DamageScore;
    last.SetHealty(0.0f);
    ChooseNextToLose();
}

void CountStats::ChooseNextToLose() {
    const auto& units = _unitSystem->Units;
    _lastUnit.Reset();
    if (units.empty()) {
        // Nobody is left to lose; the next unit to join is lost first.
        return;
    }
    // A random unit, or the next one after it that still exists.
    const auto start = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(units.size())));
    for (std::size_t i = 0; i < units.size() && !_lastUnit; ++i) {
        _lastUnit = units[(start + i) % units.size()];
    }
}

void CountStats::SetDamage(float damage) {
    DamageRawData = DamageRawData + (damage - DamageRawData * _damageMod) / _damageMod;
}

bool CountStats::IsAlive() const {
    return Healty() > 0.0f && !_unitSystem->Units.empty();
}

void CountStats::UnitConnect(Units::Unit& unit, Core::Raft& /*raft*/) {
    HealtyRawData += unit.HealtyScore;
    DamageRawData += unit.DamageScore;
    // Only the totals fight: the units' own shots take no health.
    unit.Damage = 0.0f;
    if (!_lastUnit) {
        _lastUnit = &unit;
    }
}

void CountStats::Heal() {
    float raw = 1.0f;
    for (const Engine::Ref<Units::Unit>& unit : _unitSystem->Units) {
        if (unit) {
            raw += unit->HealtyScore;
        }
    }
    HealtyRawData = raw - 1.0f;
}

void CountStats::DisableShip() {
    auto& units = _unitSystem->Units;
    // Each dying unit leaves the list.
    for (std::size_t i = units.size(); i-- > 0;) {
        if (i < units.size() && units[i]) {
            units[i]->SetHealty(0.0f);
        }
    }
    HealtyRawData = 0.0f;
    DamageRawData = 0.0f;
    _healtyDelta = 0.0f;
    // Everyone is dead: a unit joining later is the first to be lost.
    _lastUnit.Reset();
}

}  // namespace Voral::Battle
