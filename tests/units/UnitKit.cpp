/*
 * Builds the units, crewed ships and placeholder occupants that the units' tests share. Units are
 * assembled on a plain object with a contact volume and an animator, and ships get a fixed set of
 * systems plus a row of rafts. The fixture also widens the static drift margin for the length of a
 * test and puts the old value back.
 */
#include "tests/units/UnitKit.h"

#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/CountStats.h"
#include "game/core/ConnectSystem.h"
#include "game/core/GameLayers.h"
#include "game/units/ShipStats.h"

namespace Tests {

namespace {
// Constructed during static initialisation, which registers the probe under this name before a
// test runs.
const Voral::Core::ShipSystemRegistry::Registration<ConnectHandlerProbe> handler(
    "Tests.Units.ConnectHandlerProbe", "Tests.Units");

// The callers add the unit component last, so that the position, layer, contact volume and
// animator are already in place when it is created.
Engine::GameObject& UnitObject(const char* name, Engine::Vector3 position) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(Voral::Core::GameLayers::Unit);
    auto& volume = object.AddComponent<Engine::SphereCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(0.5f);
    object.AddComponent<Engine::Animator>();
    return object;
}
}  // namespace

// The old value is stored in the initialiser list, before the body overwrites it.
UnitWorld::UnitWorld() : _maxAreaSize(Voral::Units::Unit::MaxAreaSize) {
    Voral::Units::Unit::MaxAreaSize = 100.0f;
}

UnitWorld::~UnitWorld() {
    Voral::Units::Unit::MaxAreaSize = _maxAreaSize;
}

Voral::Core::Ship& UnitWorld::CrewShip(int rafts, Engine::Vector3 position, const std::string& name) {
    Voral::Core::Ship& ship = MakeShip(
        {Saved<Voral::Core::ConnectSystem>(), Saved<ConnectHandlerProbe>(), Saved<Voral::Units::UnitSystem>(),
         Saved<Voral::Battle::CountStats>(), Saved<Voral::Units::ShipStats>()},
        position, name);
    for (int i = 0; i < rafts; ++i) {
        // Two units apart along x: four rafts stand at 0, 2, 4 and 6 in the ship's space.
        MakeRaft("r" + std::to_string(i), Engine::Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f), &ship);
    }
    return ship;
}

Voral::Units::Infantry& UnitWorld::MakeInfantry(float healtyScore, float damageScore,
                                                Engine::Vector3 position, std::uint32_t deadOverlapMask) {
    return UnitObject("infantry", position)
        .AddComponent<Voral::Units::Infantry>(healtyScore, damageScore, deadOverlapMask);
}

Voral::Units::StaticUnit& UnitWorld::MakeStaticUnit(Engine::Vector3 position) {
    return UnitObject("turret", position).AddComponent<Voral::Units::StaticUnit>();
}

// Containers already taken keep their occupant. The probes are held through unique_ptr, so their
// addresses stay the same while the vector grows and the containers can go on referring to them
// until the fixture is gone.
void UnitWorld::Fill(Voral::Core::Raft& raft) {
    for (Voral::Core::Container& container : raft.Containers()) {
        if (container.IsEmpty()) {
            _fillers.push_back(std::make_unique<PlacableProbe>());
            container.TryPlaceTo(*_fillers.back(), raft.Position());
        }
    }
}

}  // namespace Tests
