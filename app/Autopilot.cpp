#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IBattleStats.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/world/Deactivator.h"
#include "game/world/Explosive.h"

namespace Tilefleet {

namespace {

using Voral::Core::MovementSystem;
using Voral::Core::Ship;

constexpr std::size_t kIgnoredCapacity = 32;
// The current target keeps its place unless another is this much cheaper, so that two targets
// about as near as each other do not make the ship weave between them.
constexpr float kLoyalty = 0.8f;
// How hard a stronger enemy pushes at its nearest, against the target's pull of 1, and how much
// of that push turns sideways, so that a target behind the enemy is reached round it.
constexpr float kPushStrength = 2.0f;
constexpr float kSidestep = 0.5f;

// One pass over the ship's systems, where HasSystem and GetSystem would make two.
template <class T>
T* SystemOf(const Ship& ship) {
    for (std::size_t i = 0; i < ship.Systems().size(); ++i) {
        if (T* found = ship.SystemAs<T>(i)) {
            return found;
        }
    }
    return nullptr;
}

Engine::Vector3 Flat(Engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// A square deck of n tiles, two units a side each, is 2 x sqrt(n) wide.
float HalfWidth(const Ship& ship) {
    return std::sqrt(static_cast<float>(std::max<std::size_t>(ship.Rafts.size(), 1)));
}

}  // namespace

Autopilot::Autopilot() {
    _ignored.reserve(kIgnoredCapacity);
}

bool Autopilot::Outfights(float ownHealty, float ownDamage, float enemyHealty, float enemyDamage) {
    if (ownHealty <= 0.0f || ownDamage <= 0.0f) {
        return false;
    }
    // Seconds to sink the enemy: enemyHealty / (0.2 ownDamage); to be sunk: ownHealty / (0.2 max).
    return enemyHealty * std::max(ownDamage, enemyDamage) < ownHealty * ownDamage;
}

void Autopilot::Steer() {
    _menus.Act();
    _bonus.Act();
    Ship* ship = _player.Get();
    if (ship == nullptr) {
        _goal = Goal::None;
        _target.Reset();
        return;
    }
    if (_helm.Get() != ship) {
        TakeHelm(*ship);
    }
    if (_movement == nullptr || !ship->isEnable) {
        return;
    }
    if (--_framesUntilScan <= 0 || (_goal != Goal::None && !TargetStillWanted())) {
        Scan();
        _framesUntilScan = kFramesBetweenScans;
    }

    const Engine::Vector3 from = Flat(ship->WorldPosition());
    Engine::Vector3 direction(0.0f);
    if (Engine::Component* target = _target.Get()) {
        const Engine::Vector3 to = Flat(target->GetTransform().Position()) - from;
        const float distance = glm::length(to);
        if (distance > 1e-3f) {
            direction = to / distance;
        }
        if (_backingOff) {
            direction = WatchBackingOff(distance, direction) ? _throughHeading : -direction;
        } else {
            WatchHeadway(distance);
        }
    }
    direction += Avoidance(from);
    const float length = glm::length(direction);
    _direction = length > 1.0f ? direction / length : direction;
    _movement->SetDirection(_direction);
    WatchProgress(from);
}

// However the targets come and go, a ship that is steered and may move but stays where it is for
// kPatienceSeconds leaves its current target alone: two targets that take turns (or a push that
// holds the ship against the pull) would otherwise keep it there for ever.
void Autopilot::WatchProgress(Engine::Vector3 from) {
    const double now = Engine::Time::Elapsed();
    const bool steering = _target && glm::length(_direction) > kHeadway;
    if (!steering || MovementSystem::GlobalLock || !_movement->Enable() || !_progressSteered ||
        glm::length(from - _progressMark) > kHeadway) {
        _progressMark = from;
        _progressDeadline = now + kPatienceSeconds;
        _progressSteered = steering;
        return;
    }
    if (now > _progressDeadline) {
        Ignore(_target.Id());
        _goal = Goal::None;
        _target.Reset();
        _framesUntilScan = 0;
        _progressDeadline = now + kPatienceSeconds;
    }
}

void Autopilot::TakeHelm(Ship& ship) {
    _helm = &ship;
    _movement = SystemOf<MovementSystem>(ship);
    _stats = SystemOf<Voral::Core::IBattleStats>(ship);
    _canRam = SystemOf<Voral::Battle::BattleSystem>(ship) != nullptr &&
              SystemOf<Voral::Core::IAgressorLogic>(ship) != nullptr;
    _goal = Goal::None;
    _target.Reset();
    _ignored.clear();
    _framesUntilScan = 0;
}

void Autopilot::Scan() {
    _rafts.clear();
    _swimmers.clear();
    _chests.clear();
    _ships.clear();
    _threats.clear();
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    for (const Engine::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            Visit(scene->GetRoot(i));
        }
    }
    Choose();
}

// Ships, loose rafts and units are leaves of the walk: what sits below a ship is aboard, and below
// a raft or a unit are only its parts.
void Autopilot::Visit(Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    bool leaf = false;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& component = object.GetComponentAt(i);
        if (auto* ship = component.As<Ship>()) {
            _ships.push_back(ship);
            return;
        }
        if (auto* pickup = component.As<Voral::World::Deactivator>()) {
            VisitPickup(*pickup);
            return;
        }
        if (auto* raft = component.As<Voral::Core::Raft>()) {
            if (!raft->IsInit()) {
                _rafts.push_back(raft);
            }
            leaf = true;
        } else if (auto* unit = component.As<Voral::Units::Unit>()) {
            const Engine::Collider* volume = unit->ContactVolume();
            if (!unit->IsInit() && !unit->IsStatic() && volume != nullptr && volume->Enabled()) {
                _swimmers.push_back(unit);
            }
            leaf = true;
        }
    }
    if (leaf) {
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Visit(object.GetChild(i));
    }
}

// A chest is a target, a barrel a threat; either is a leaf of the walk.
void Autopilot::VisitPickup(Voral::World::Deactivator& pickup) {
    if (pickup.IsUsed()) {
        return;
    }
    if (pickup.As<Voral::World::Explosive>() != nullptr) {
        _threats.push_back({Flat(pickup.GetTransform().Position()), kBarrelClearance + HalfWidth(*_helm)});
        return;
    }
    _chests.push_back(&pickup);
}

void Autopilot::Choose() {
    const Ship& ship = *_helm;
    const Engine::Vector3 from = Flat(ship.WorldPosition());
    _loyalTo = _target.Id();
    _goal = Goal::None;
    _target.Reset();
    _entangled.Reset();
    _backingOff = false;
    _bestCost = std::numeric_limits<float>::infinity();

    // Enemies first: the stronger ones mark the water the other targets must not lie in.
    for (Ship* other : _ships) {
        if (other != &ship) {
            ConsiderEnemy(*other);
        }
    }
    for (Voral::Core::Raft* raft : _rafts) {
        Consider(*raft, Goal::Raft, glm::length(Flat(raft->WorldPosition()) - from));
    }
    for (Voral::World::Deactivator* chest : _chests) {
        Consider(*chest, Goal::Chest, glm::length(Flat(chest->GetTransform().Position()) - from));
    }
    Voral::Core::Raft* room = nullptr;
    if (ship.HasPlace(1, room)) {
        for (Voral::Units::Unit* swimmer : _swimmers) {
            Consider(*swimmer, Goal::Swimmer, glm::length(Flat(swimmer->WorldPosition()) - from));
        }
    }
    ConsiderLastResort();
    // Before anything else, an enemy inside the hull is sailed away from until the sides meet.
    if (_entangled) {
        _goal = Goal::Enemy;
        _target = _entangled.Get();
        _backingOff = true;
    }

    // A new target's headway is measured from how far it is now (the costs of a last resort or of
    // an enemy to sail out of are no distances).
    if (_target && _target.Id() != _loyalTo) {
        _closest = glm::length(Flat(_target->GetTransform().Position()) - from);
        _headwayDeadline = Engine::Time::Elapsed() + kPatienceSeconds;
    }
}

void Autopilot::ConsiderEnemy(Ship& enemy) {
    const Voral::Core::IBattleStats* stats = SystemOf<Voral::Core::IBattleStats>(enemy);
    if (!enemy.isEnable || stats == nullptr || !stats->IsAlive()) {
        return;
    }
    const float ownHealty = _stats != nullptr ? _stats->Healty() : 0.0f;
    const float ownDamage = _stats != nullptr ? _stats->Damage() : 0.0f;
    const Engine::Vector3 at = Flat(enemy.WorldPosition());
    if (!Outfights(ownHealty, ownDamage, stats->Healty(), stats->Damage())) {
        _threats.push_back({at, kClearance + HalfWidth(*_helm) + HalfWidth(enemy)});
        return;
    }
    if (!Engageable(enemy)) {
        return;
    }
    if (Entangled(enemy)) {
        _entangled = &enemy;
        return;
    }
    Consider(enemy, Goal::Enemy, kRamPreference * glm::length(at - Flat(_helm->WorldPosition())));
}

// An enemy whose tiles lie under the own deck: the hulls went through each other, so no raft side
// meets another and no battle starts.
bool Autopilot::Entangled(const Ship& enemy) const {
    return std::any_of(enemy.Rafts.begin(), enemy.Rafts.end(),
                       [&](const Engine::Ref<Voral::Core::Raft>& raft) {
                           return raft && UnderOwnDeck(Flat(raft->WorldPosition()));
                       });
}

bool Autopilot::Engageable(const Ship& enemy) const {
    const Voral::Battle::BattleSystem* battle = SystemOf<Voral::Battle::BattleSystem>(enemy);
    return _canRam && enemy.isEnable && battle != nullptr && battle->Enable() && battle->IsAlive();
}

// Nothing to gather and no enemy it would beat: after a while it takes on the weakest enemy it can
// engage, whatever the odds, rather than sail in circles for ever.
void Autopilot::ConsiderLastResort() {
    const double now = Engine::Time::Elapsed();
    if (_target) {
        _idleSince = -1.0;
        return;
    }
    if (_idleSince < 0.0) {
        _idleSince = now;
    }
    if (now - _idleSince < kLastResortSeconds) {
        return;
    }
    float weakest = std::numeric_limits<float>::infinity();
    Ship* chosen = nullptr;
    for (Ship* other : _ships) {
        const Voral::Core::IBattleStats* stats = SystemOf<Voral::Core::IBattleStats>(*other);
        if (other == _helm.Get() || stats == nullptr || !Engageable(*other) || stats->Healty() >= weakest) {
            continue;
        }
        weakest = stats->Healty();
        chosen = other;
    }
    if (chosen == nullptr) {
        return;
    }
    _goal = Goal::Enemy;
    _target = chosen;
    // The chosen enemy no longer pushes the ship away.
    const Engine::Vector3 at = Flat(chosen->WorldPosition());
    std::erase_if(_threats, [&](const Threat& threat) { return threat.position == at; });
}

void Autopilot::Consider(Engine::Component& candidate, Goal goal, float cost) {
    const Engine::Vector3 at = candidate.GetTransform().Position();
    if (IsIgnored(candidate.Id()) || !InPlayArea(at) || InDanger(Flat(at)) || UnderOwnDeck(Flat(at))) {
        return;
    }
    if (candidate.Id() == _loyalTo) {
        cost *= kLoyalty;
    }
    if (cost < _bestCost) {
        _bestCost = cost;
        _goal = goal;
        _target = &candidate;
    }
}

bool Autopilot::TargetStillWanted() const {
    Engine::Component* target = _target.Get();
    if (target == nullptr) {
        return false;
    }
    switch (_goal) {
        case Goal::Raft:
            return !static_cast<Voral::Core::Raft*>(target)->IsInit();
        case Goal::Swimmer:
            return !static_cast<Voral::Units::Unit*>(target)->IsInit();
        case Goal::Chest:
            return !static_cast<Voral::World::Deactivator*>(target)->IsUsed();
        case Goal::Enemy:
            return static_cast<Ship*>(target)->isEnable;
        case Goal::None:
            break;
    }
    return false;
}

bool Autopilot::IsIgnored(Engine::ObjectId id) const {
    const double now = Engine::Time::Elapsed();
    return std::any_of(_ignored.begin(), _ignored.end(),
                       [&](const Ignored& entry) { return entry.id == id && entry.until > now; });
}

void Autopilot::Ignore(Engine::ObjectId id) {
    const Ignored entry{id, Engine::Time::Elapsed() + kIgnoreSeconds};
    if (_ignored.size() < kIgnoredCapacity) {
        _ignored.push_back(entry);
        return;
    }
    // Full: the entry that runs out first makes room.
    *std::min_element(_ignored.begin(), _ignored.end(),
                      [](const Ignored& a, const Ignored& b) { return a.until < b.until; }) = entry;
}

// Away from the enemy inside the hull, while that widens the gap; when it does not (the sea's edge
// is behind), through and past it for a while: the far sides meet it as well. True while sailing
// through.
bool Autopilot::WatchBackingOff(float distance, Engine::Vector3 towards) {
    const double now = Engine::Time::Elapsed();
    if (_target.Id() != _backingOffFrom) {
        _backingOffFrom = _target.Id();
        _sailThrough = false;
        _backOffMark = distance;
        _backOffDeadline = now + kPatienceSeconds;
    }
    const bool widening = !_sailThrough && distance > _backOffMark + kHeadway;
    if (widening || now > _backOffDeadline) {
        _sailThrough = !widening && !_sailThrough;
        // Through on a fixed heading: aiming at the enemy's centre would stop the ship on it.
        _throughHeading = towards;
        _backOffMark = distance;
        _backOffDeadline = now + kPatienceSeconds;
    }
    return _sailThrough;
}

void Autopilot::WatchHeadway(float distance) {
    const double now = Engine::Time::Elapsed();
    // A ship that may not move (a battle, a locked stage) is not failing to make headway.
    if (MovementSystem::GlobalLock || !_movement->Enable() || distance < _closest - kHeadway) {
        _closest = std::min(_closest, distance);
        _headwayDeadline = now + kPatienceSeconds;
        return;
    }
    if (now > _headwayDeadline) {
        Ignore(_target.Id());
        _goal = Goal::None;
        _target.Reset();
        _framesUntilScan = 0;
    }
}

Engine::Vector3 Autopilot::Avoidance(Engine::Vector3 from) const {
    Engine::Vector3 push(0.0f);
    for (const Threat& threat : _threats) {
        const Engine::Vector3 away = from - threat.position;
        const float distance = glm::length(away);
        if (distance >= threat.radius) {
            continue;
        }
        const Engine::Vector3 out = distance > 1e-3f ? away / distance : Engine::Vector3(1.0f, 0.0f, 0.0f);
        const Engine::Vector3 side(-out.z, 0.0f, out.x);
        push += (out + kSidestep * side) * (kPushStrength * (threat.radius - distance) / threat.radius);
    }
    return push;
}

// Something the hull has sailed over lies inside it, where no raft side can reach it.
bool Autopilot::UnderOwnDeck(Engine::Vector3 point) const {
    return std::any_of(_helm->Rafts.begin(), _helm->Rafts.end(),
                       [&](const Engine::Ref<Voral::Core::Raft>& raft) {
                           return raft && glm::length(Flat(raft->WorldPosition()) - point) < kUnderDeck;
                       });
}

bool Autopilot::InDanger(Engine::Vector3 point) const {
    return std::any_of(_threats.begin(), _threats.end(), [&](const Threat& threat) {
        return glm::length(point - threat.position) < threat.radius;
    });
}

bool Autopilot::InPlayArea(Engine::Vector3 point) {
    const float area = MovementSystem::AreaSize;
    return area <= 0.0f || (std::abs(point.x) <= area && std::abs(point.z) <= area);
}

}  // namespace Tilefleet
