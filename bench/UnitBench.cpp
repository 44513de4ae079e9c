#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/CrewedShip.h"
#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

// An enemy vessel from the game's templates grown to 150 tiles with 300 more infantry aboard: half of
// them shooting at the other half, the other half walking to and fro across their tiles, as in a
// battle. allocs_per_frame counts heap allocations over one frame of every unit's action
// machine; allocs_per_step over one whole frame holding one fixed step while the ship sails.

namespace {

using Engine::Application;
using Engine::Vector3;
using Voral::Core::Ship;
using Voral::Units::Unit;

constexpr int kTiles = 150;
constexpr int kUnits = 300;

// Half of the crew shooting at the other half, the other half walking to and fro across their
// tiles.
class DeckBattle {
public:
    explicit DeckBattle(Application& app)
        : _crew((CrewedShip::OpenSea(), app), "Enemy", Vector3(0.0f), kTiles, kUnits) {
        for (std::size_t i = 0; i + 1 < Units().size(); i += 2) {
            Units()[i]->SetAttackTarget(*Units()[i + 1]);
        }
        for (std::size_t i = 0; i < Units().size(); ++i) {
            _home.push_back(_crew.TileOf(i));
            _side.push_back(1.0f);
        }
    }

    Ship& Get() const { return _crew.Get(); }
    const std::vector<Unit*>& Units() const { return _crew.Units(); }
    // Every unit still aboard, every shooter still shooting.
    bool StillFighting() const {
        bool fighting = Get().GetSystem<Voral::Units::UnitSystem>().Units.size() >= kUnits;
        for (std::size_t i = 0; i < Units().size(); i += 2) {
            fighting = fighting && Units()[i]->CurrentAction() == Units()[i]->AttackAction;
        }
        return fighting;
    }

    // Walkers that arrived set off for the other side of their tile.
    void KeepWalking() {
        for (std::size_t i = 1; i < Units().size(); i += 2) {
            Unit& walker = *Units()[i];
            if (walker.CurrentAction() == walker.IdleAction()) {
                _side[i] = -_side[i];
                walker.MoveTo(_home[i] + Vector3(0.6f * _side[i], 0.0f, 0.0f));
            }
        }
    }

private:
    CrewedShip _crew;
    std::vector<Vector3> _home;
    std::vector<float> _side;
};

void Units_ActionFrame(benchmark::State& state) {
    Application app;
    DeckBattle ship(app);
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
    DeckBattle ship(app);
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
