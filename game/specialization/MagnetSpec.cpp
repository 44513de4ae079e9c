/*
 * Draws loose units to one point and puts them aboard the connected ship. A repeating search
 * rebuilds the list of units in range and boards those that have arrived, while Update moves the
 * listed units a little each frame in between. The list is all the two share, so a unit starts to
 * move only after a search has found it. Connecting sets the ship and its unit system before the
 * search starts, because boarding uses both. A battle stops the routine and also mutes the
 * dragging, since neither halts the other.
 */
#include "game/specialization/MagnetSpec.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::TileSpecialization {

namespace {
constexpr std::size_t kFirstOverlapCapacity = 32;
// The marker's scale leaves this much of the radius outside it.
constexpr float kMarkerInset = 0.5f;

// A unit swimming free: not one of a ship's crew, living or dead, and not a building's gun.
bool IsLoose(const Units::Unit& unit) {
    return !unit.IsInit() && !unit.IsStatic();
}
}  // namespace

MagnetSpec::MagnetSpec(float radius, float dragSpeed)
    : _radius(radius), _dragSpeed(dragSpeed), _defaultDragSpeed(dragSpeed) {
    _unitsInZone.reserve(kZoneCapacity);
    // Resized rather than reserved: the query writes into existing elements, and the vector's size
    // is what its result count is compared with.
    _overlaps.resize(kFirstOverlapCapacity);
}

void MagnetSpec::Awake() {
    if (_radiusCircleSprite != nullptr) {
        _radiusCircleSprite->SetLocalScale(Engine::Vector3(_radius - kMarkerInset));
    }
}

Engine::Vector3 MagnetSpec::PullCentre() const {
    return (_transf != nullptr ? *_transf : GetTransform()).Position();
}

void MagnetSpec::OnRaftConnect(Core::Raft& raft) {
    // A second connection would overwrite the id of the disable listener, and the first one could
    // then no longer be removed.
    if (_calledOnce) {
        return;
    }
    _calledOnce = true;
    SpecBehaviour::OnRaftConnect(raft);
    _unitSystem = &_ship->GetSystem<Units::UnitSystem>();
    StartSearch();
}

void MagnetSpec::OnRaftDisconnect() {
    SpecBehaviour::OnRaftDisconnect();
    _unitSystem = nullptr;
    // Update does not look at the ship: emptying the list is what ends the dragging.
    _unitsInZone.clear();
    StopSearch();
    _calledOnce = false;
}

void MagnetSpec::StartSearch() {
    // Connecting and the end of a battle both start a search. Stopping first keeps it to one
    // routine, as the handle can name only one.
    StopSearch();
    _searchRoutine = StartRoutine(SearchRoutine());
}

void MagnetSpec::StopSearch() {
    StopRoutine(_searchRoutine);
}

Engine::Routine MagnetSpec::SearchRoutine() {
    while (true) {
        Search();
        co_await Engine::WaitForSeconds{kSearchSeconds};
    }
}

void MagnetSpec::Search() {
    // Built afresh each time, so units that boarded or drifted away drop out, and without a ship
    // the list stays empty.
    _unitsInZone.clear();
    if (!_ship) {
        return;
    }
    const Engine::Vector3 centre = PullCentre();
    GatherZone(centre);
    BoardArrived(centre);
}

void MagnetSpec::GatherZone(Engine::Vector3 centre) {
    int found = 0;
    // A full buffer may have left some out: ask again with room for twice as many.
    while ((found = Engine::Physics::OverlapSphereNonAlloc(centre, _radius, _overlaps, _unitLayerMask,
                                                           Engine::QueryTriggerInteraction::Collide)) ==
           static_cast<int>(_overlaps.size())) {
        // With 32 slots and 40 colliders in range, the first query fills all 32, the buffer grows
        // to 64 and the repeated query reports 40. The larger buffer is kept for later searches.
        _overlaps.resize(_overlaps.size() * 2);
    }
    // Only the first `found` slots belong to this query; those behind them may hold pointers from
    // an earlier one.
    for (int i = 0; i < found; ++i) {
        Units::Unit* unit = _overlaps[static_cast<std::size_t>(i)]->GetComponent<Units::Unit>();
        if (unit != nullptr && IsLoose(*unit)) {
            _unitsInZone.emplace_back(unit);
        }
    }
}

void MagnetSpec::BoardArrived(Engine::Vector3 centre) {
    const auto& rafts = _ship->Rafts;
    for (const Engine::Ref<Units::Unit>& held : _unitsInZone) {
        Units::Unit* unit = held.Get();
        if (unit == nullptr || !IsLoose(*unit) || rafts.empty() ||
            Engine::Mathf::SqrMagnitude(unit->WorldPosition() - centre) >= kArrivedSqrDistance) {
            continue;
        }
        // Relies on Range leaving out its upper bound: with 3 rafts the index must be 0, 1 or 2.
        // If the chosen raft is gone, the unit stays loose and the next search picks again.
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rafts.size())));
        if (Core::Raft* raft = rafts[pick].Get()) {
            unit->TryConnectTo(*_unitSystem, *raft, true);
        }
    }
}

void MagnetSpec::Update() {
    if (_functionalMuted || _unitsInZone.empty()) {
        return;
    }
    const Engine::Vector3 centre = PullCentre();
    const float step = _dragSpeed * Engine::Time::DeltaTime();
    for (const Engine::Ref<Units::Unit>& held : _unitsInZone) {
        Units::Unit* unit = held.Get();
        // The list dates from the last search, so a unit may have been destroyed or have joined a
        // ship since.
        if (unit != nullptr && IsLoose(*unit)) {
            Engine::Transform& transform = unit->GetTransform();
            transform.SetPosition(Engine::Mathf::MoveTowards(transform.Position(), centre, step));
        }
    }
}

void MagnetSpec::BattleStarted(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    StopSearch();
    // The first battle is the one that finds the magnet as it was; later ones find it resting.
    if (self.BattleList.size() <= 1) {
        // Saved again in a second battle, this would record the muting set below, and the magnet
        // would stay muted after the last one.
        _functionalWasMuted = _functionalMuted;
    }
    _functionalMuted = true;
}

void MagnetSpec::BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    if (!self.BattleList.empty()) {
        return;
    }
    StartSearch();
    _functionalMuted = _functionalWasMuted;
}

void MagnetSpec::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    // With a base of 1 and a multiplier of 0.25, level 3 adds 0.5 and gives 1.5; a second such
    // call gives 2, not 2.25.
    _dragSpeed += _defaultDragSpeed * UpgradeFactor(upgradeLevel, multiplier);
}

}  // namespace Voral::TileSpecialization
