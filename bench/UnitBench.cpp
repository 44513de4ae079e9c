#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/CountStats.h"
#include "game/core/ConnectSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

// An enemy vessel from the game's templates grown to 150 tiles with 300 infantry aboard: half of
// them shooting at the other half, the other half walking to and fro across their tiles, as in a
// battle. allocs_per_frame counts calls of operator new over one frame of every unit's action
// machine; allocs_per_step over one whole frame holding one fixed step while the ship sails.

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Core::Raft;
using Voral::Core::Ship;
using Voral::Units::Unit;

constexpr int kTiles = 150;
constexpr int kUnits = 300;

class CrewedShip {
public:
    CrewedShip() {
        Voral::Core::GameLayers::ApplyCollisionMatrix();
        Voral::Core::MovementSystem::GlobalLock = false;
        Voral::Core::MovementSystem::AreaSize = 1000.0f;
        Unit::MaxAreaSize = 1000.0f;
        _ship = GameObject::Instantiate("Vessels/Enemy").GetComponent<Ship>();
        Grow();
        Board();
    }

    Ship& Get() const { return *_ship; }
    // Every unit still aboard, every shooter still shooting.
    bool StillFighting() const {
        bool fighting = _ship->GetSystem<Voral::Units::UnitSystem>().Units.size() == kUnits;
        for (std::size_t i = 0; i < _units.size(); i += 2) {
            fighting = fighting && _units[i]->CurrentAction() == _units[i]->AttackAction;
        }
        return fighting;
    }
    const std::vector<Unit*>& Units() const { return _units; }

    // Walkers that arrived set off for the other side of their tile.
    void KeepWalking() {
        for (std::size_t i = 1; i < _units.size(); i += 2) {
            Unit& walker = *_units[i];
            if (walker.CurrentAction() == walker.IdleAction()) {
                _side[i] = -_side[i];
                walker.MoveTo(_home[i] + Vector3(0.6f * _side[i], 0.0f, 0.0f));
            }
        }
    }

private:
    void Grow() {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(kTiles))));
        std::vector<Raft*> tiles{_ship->Rafts[0].Get()};
        auto& connect = _ship->GetSystem<Voral::Core::ConnectSystem>();
        for (int index = 1; index < kTiles; ++index) {
            const Vector3 cell(2.0f * static_cast<float>(index % columns), 0.0f,
                               2.0f * static_cast<float>(index / columns));
            Raft& loose = *GameObject::Instantiate("Rafts/LooseRaft", cell).GetComponent<Raft>();
            Raft& neighbour =
                *tiles[static_cast<std::size_t>(index % columns > 0 ? index - 1 : index - columns)];
            connect.RaftConnect(neighbour, loose);
            loose.Init();
            tiles.push_back(&loose);
        }
    }

    void Board() {
        auto& crew = _ship->GetSystem<Voral::Units::UnitSystem>();
        for (int i = 0; i < kUnits; ++i) {
            Raft& raft = *_ship->Rafts[static_cast<std::size_t>(i / 2)];
            Unit& unit =
                *GameObject::Instantiate("Units/Infantry", raft.WorldPosition()).GetComponent<Unit>();
            unit.TryConnectTo(crew, raft, false);
            _units.push_back(&unit);
            _home.push_back(raft.Position());
            _side.push_back(1.0f);
        }
        for (std::size_t i = 0; i + 1 < _units.size(); i += 2) {
            _units[i]->SetAttackTarget(*_units[i + 1]);
        }
    }

    Ship* _ship = nullptr;
    std::vector<Unit*> _units;
    std::vector<Vector3> _home;
    std::vector<float> _side;
};

void Units_ActionFrame(benchmark::State& state) {
    Application app;
    CrewedShip ship;
    app.RunFrames(60, Engine::Time::FixedDeltaTime());
    AllocationCounter::Measure(state, "allocs_per_frame", [&] {
        ship.KeepWalking();
        for (Unit* unit : ship.Units()) {
            unit->Update();
        }
    });
    if (!ship.StillFighting()) {
        state.SkipWithError("the battle on deck stopped");
    }
}
BENCHMARK(Units_ActionFrame)->Name("Units/ActionFrame")->Unit(benchmark::kMicrosecond);

void Units_FixedStep(benchmark::State& state) {
    Application app;
    CrewedShip ship;
    ship.Get().GetSystem<Voral::Core::MovementSystem>().SetDirection({1.0f, 0.0f, 0.0f});
    app.RunFrames(60, Engine::Time::FixedDeltaTime());
    AllocationCounter::Measure(state, "allocs_per_step", [&] {
        ship.KeepWalking();
        app.Frame(Engine::Time::FixedDeltaTime());
    });
    if (!ship.StillFighting()) {
        state.SkipWithError("the battle on deck stopped");
    }
}
BENCHMARK(Units_FixedStep)->Name("Units/FixedStep")->Unit(benchmark::kMicrosecond);

}  // namespace
