#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RawBulletWorld.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/ConnectSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"

// The player's vessel from the game's templates, grown to a rectangle of tiles the way the stage
// generator assembles ships, in a sea of loose rafts. allocs_per_step counts calls of operator
// new over one whole frame holding one fixed step: the ship's update chain, its steering and the
// physics step with its contacts.

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Core::ConnectSystem;
using Voral::Core::MovementSystem;
using Voral::Core::Raft;
using Voral::Core::Ship;

constexpr int kLooseRafts = 300;
constexpr int kLargestShip = 1000;
constexpr float kSailRadius = 10.0f;

// A player's ship whose tiles fill rows of `columns` cells from its first tile on, in creation
// order, each new tile bolted to the one before it in its row or the one behind it.
class GrownShip {
public:
    GrownShip(int tiles, Vector3 position) : _columns(static_cast<int>(std::ceil(std::sqrt(tiles)))) {
        _ship = GameObject::Instantiate("Vessels/Player", position).GetComponent<Ship>();
        _tiles.push_back(_ship->Rafts[0].Get());
        while (static_cast<int>(_tiles.size()) < tiles) {
            AddTile();
        }
    }

    Ship& Get() const { return *_ship; }
    int Size() const { return static_cast<int>(_tiles.size()); }
    // From the first tile's centre to the last column's.
    float Span() const { return 2.0f * static_cast<float>(_columns - 1); }

    // A loose raft in the next cell and the ship's tile it touches.
    std::pair<Raft*, Raft*> NextLoose() const {
        const int index = Size();
        Raft* neighbour =
            _tiles[static_cast<std::size_t>(index % _columns > 0 ? index - 1 : index - _columns)];
        GameObject& loose =
            GameObject::Instantiate("Rafts/LooseRaft", _ship->GetTransform().TransformPoint(CellOf(index)));
        return {neighbour, loose.GetComponent<Raft>()};
    }
    void Joined(Raft& raft) { _tiles.push_back(&raft); }

private:
    Vector3 CellOf(int index) const {
        return {2.0f * static_cast<float>(index % _columns), 0.0f,
                2.0f * static_cast<float>(index / _columns)};
    }
    void AddTile() {
        const auto [neighbour, loose] = NextLoose();
        _ship->GetSystem<ConnectSystem>().RaftConnect(*neighbour, *loose);
        Joined(*loose);
    }

    int _columns;
    Ship* _ship = nullptr;
    std::vector<Raft*> _tiles;
};

void OpenTheSea() {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    MovementSystem::GlobalLock = false;
    MovementSystem::AreaSize = 1000.0f;
}

void Settle(Application& app) {
    app.RunFrames(20, Engine::Time::FixedDeltaTime());
}

// Bolting one loose raft onto a ship of `tiles` tiles, as a touch delivers it: the connection and
// the new raft's set-up. The ship is rebuilt once it has grown by a tenth, so every connection
// finds it within 10% of its size. With `andStep`, the fixed step that takes the tile into the
// ship's body is measured too.
void ConnectRaft(benchmark::State& state, bool andStep) {
    Application app;
    OpenTheSea();
    const int tiles = static_cast<int>(state.range(0));
    const int growth = std::max(1, tiles / 10);
    std::unique_ptr<GrownShip> ship;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!ship || ship->Size() >= tiles + growth) {
            if (ship) {
                Engine::Object::Destroy(&ship->Get().GetGameObject());
            }
            ship = std::make_unique<GrownShip>(tiles, Vector3(0.0f));
            Settle(app);
        }
        const auto [neighbour, loose] = ship->NextLoose();
        state.ResumeTiming();

        const std::uint64_t before = AllocationCounter::Count();
        ship->Get().OnRaftConnect(*neighbour, *loose);
        if (andStep) {
            app.Frame(Engine::Time::FixedDeltaTime());
        }
        allocations += AllocationCounter::Count() - before;

        state.PauseTiming();
        ship->Joined(*loose);
        if (!andStep) {
            app.Frame(Engine::Time::FixedDeltaTime());
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_connect"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void Ship_ConnectRaft(benchmark::State& state) {
    ConnectRaft(state, false);
}
BENCHMARK(Ship_ConnectRaft)
    ->Name("Ship/ConnectRaft")
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

void Ship_ConnectRaftAndStep(benchmark::State& state) {
    ConnectRaft(state, true);
}
BENCHMARK(Ship_ConnectRaftAndStep)
    ->Name("Ship/ConnectRaftAndStep")
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

// Steers its ship around a circle of kSailRadius through its movement system.
class Helm final : public Engine::Component {
public:
    explicit Helm(MovementSystem& movement) : _movement(movement) {}
    float Heading() const { return _heading; }
    void FixedUpdate() override {
        _heading += _movement.Speed() / kSailRadius * Engine::Time::DeltaTime();
        _movement.SetDirection({-std::sin(_heading), 0.0f, std::cos(_heading)});
    }

private:
    MovementSystem& _movement;
    float _heading = 0.0f;
};

// Loose rafts on a grid, nearest first, outside the disc that the largest ship sweeps while it
// circles the origin: as close as they can lie without being caught, and the same sea for every
// ship size.
void ScatterLooseRafts() {
    // From a ship's middle to its far corner: half its span of columns, two units each, diagonally.
    const float largestReach = std::sqrt(2.0f) * std::ceil(std::sqrt(static_cast<float>(kLargestShip)));
    const float clear = kSailRadius + largestReach + 2.0f;
    int placed = 0;
    for (int ring = 0; placed < kLooseRafts; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int z = -ring; z <= ring; ++z) {
                const Vector3 position{5.0f * static_cast<float>(x), 0.0f, 5.0f * static_cast<float>(z)};
                if (std::max(std::abs(x), std::abs(z)) == ring && glm::length(position) > clear &&
                    placed < kLooseRafts) {
                    GameObject::Instantiate("Rafts/LooseRaft", position);
                    ++placed;
                }
            }
        }
    }
}

// A ship of `tiles` tiles sailing a circle among 300 loose rafts, past its first 100 frames.
class SailingSea {
public:
    explicit SailingSea(int tiles) {
        OpenTheSea();
        _ship = std::make_unique<GrownShip>(tiles, Vector3(0.0f));
        // The ship's middle starts on the circle.
        const float middle = 0.5f * _ship->Span();
        Ship& ship = _ship->Get();
        ship.GetTransform().SetPosition({kSailRadius - middle, 0.0f, -middle});
        _helm = &ship.GetGameObject().AddComponent<Helm>(ship.GetSystem<MovementSystem>());
        ScatterLooseRafts();
        _app.RunFrames(100, Engine::Time::FixedDeltaTime());
        _rafts = ship.Rafts.size();
    }

    Application& App() { return _app; }
    Ship& GetShip() const { return _ship->Get(); }
    bool CaughtARaft() const { return _ship->Get().Rafts.size() != _rafts; }

    // The same sea's solid colliders alone in a plain Bullet world.
    std::unique_ptr<RawBulletWorld> Raw() const {
        return std::make_unique<RawBulletWorld>(*GetShip().GetComponent<Engine::Rigidbody>());
    }
    // The velocity the helm would give the ship `step` steps from now.
    Vector3 HelmVelocity(int step) const {
        const float speed = GetShip().GetSystem<MovementSystem>().Speed();
        const float heading = _helm->Heading() +
                              speed / kSailRadius * Engine::Time::FixedDeltaTime() * static_cast<float>(step);
        return speed * Vector3(-std::sin(heading), 0.0f, std::cos(heading));
    }

private:
    Application _app;
    std::unique_ptr<GrownShip> _ship;
    const Helm* _helm = nullptr;
    std::size_t _rafts = 0;
};

// One frame holding one fixed step of a ship of `tiles` tiles sailing a circle among 300 loose
// rafts: its update chain, its steering, the physics step and its contacts.
void Ship_SailStep(benchmark::State& state) {
    SailingSea sea(static_cast<int>(state.range(0)));
    AllocationCounter::Measure(state, "allocs_per_step",
                               [&] { sea.App().Frame(Engine::Time::FixedDeltaTime()); });
    if (sea.CaughtARaft()) {
        state.SkipWithError("the ship caught a loose raft");
    }
}
BENCHMARK(Ship_SailStep)->Name("Ship/SailStep")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

double SecondsPerRawStep(const SailingSea& sea) {
    constexpr int kWarmUp = 20;
    constexpr int kSteps = 200;
    const std::unique_ptr<RawBulletWorld> raw = sea.Raw();
    for (int i = 0; i < kWarmUp; ++i) {
        raw->Step(sea.HelmVelocity(i));
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        raw->Step(sea.HelmVelocity(kWarmUp + i));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSteps;
}

// The physics step of the sea of Ship/SailStep, over more sizes: the ship's body given the helm's
// velocity, then one step of the game's physics world with its trigger and contact callbacks.
// ratio_to_raw: how many times a plain Bullet world's step of the same solid colliders
// (Physics/RawBulletStep) it costs.
void Physics_SailStep(benchmark::State& state) {
    SailingSea sea(static_cast<int>(state.range(0)));
    Engine::Rigidbody& body = *sea.GetShip().GetComponent<Engine::Rigidbody>();
    Engine::PhysicsWorld& world = Engine::PhysicsWorld::Current();
    int step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body.SetVelocity(sea.HelmVelocity(step++));
        world.Step(Engine::Time::FixedDeltaTime());
    }
    const double perStep = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(step);
    if (sea.CaughtARaft()) {
        state.SkipWithError("the ship caught a loose raft");
        return;
    }
    state.counters["ratio_to_raw"] = perStep / SecondsPerRawStep(sea);
}
BENCHMARK(Physics_SailStep)
    ->Name("Physics/SailStep")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void Physics_RawBulletStep(benchmark::State& state) {
    SailingSea sea(static_cast<int>(state.range(0)));
    const std::unique_ptr<RawBulletWorld> raw = sea.Raw();
    int step = 0;
    for (auto _ : state) {
        raw->Step(sea.HelmVelocity(step++));
    }
}
BENCHMARK(Physics_RawBulletStep)
    ->Name("Physics/RawBulletStep")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
