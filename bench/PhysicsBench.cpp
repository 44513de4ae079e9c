/*
 * Times the engine's physics in a populated scene: whole fixed steps with ships of 30 or 300
 * tiles, and single raycasts and sphere overlaps. BuildSea sets the layer matrix and creates the
 * objects; StepSea and QuerySea then run some frames unmeasured before they enter the benchmark
 * loop. While frames run, Helm and Paddler drive the bodies from FixedUpdate, so the step works on
 * a moving scene. Allocations are summed as differences of one running counter and reported per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

// A stage's sea: 500 loose tiles, 10 ships sailing in circles across it, 200 swimmers paddling in
// small circles. Every tile has a solid 2 x 2 deck and four edge triggers; a ship's edges are live
// only where no other tile of the ship is next to them, as in the game. allocs_per_step counts
// heap allocations, Bullet's own included.

namespace {

using namespace Engine;

// Ship decks, loose decks, edge triggers and swimmers each get a layer of their own, so that
// SetUpLayers can switch off single pairs of them.
constexpr int kDeckLayer = 8;
constexpr int kLooseLayer = 9;
constexpr int kSideLayer = 10;
constexpr int kSwimmerLayer = 11;
constexpr int kLooseTiles = 500;
constexpr int kShips = 10;
constexpr int kSwimmers = 200;
constexpr float kSeaHalfSize = 100.0f;

// Steers its ship's body around a circle.
class Helm final : public Component {
public:
    explicit Helm(float heading) : _heading(heading) {}
    // FixedUpdate uses the pointer unchecked, so the object needs its Rigidbody by now; MakeShip
    // adds it before the Helm.
    void Start() override { _body = GetComponent<Rigidbody>(); }
    void FixedUpdate() override {
        // At 5 units and 0.3 radians a second the path is a circle of radius 5 / 0.3, about 16.7
        // units. Only the velocity turns: MakeShip freezes the body's rotation.
        _heading += 0.3f * Time::DeltaTime();
        _body->SetVelocity({5.0f * std::cos(_heading), 0.0f, 5.0f * std::sin(_heading)});
    }

private:
    Rigidbody* _body = nullptr;
    float _heading;
};

// Moves its kinematic body around a small circle.
class Paddler final : public Component {
public:
    Paddler(Vector3 center, float angle) : _center(center), _angle(angle) {}
    void Start() override { _body = GetComponent<Rigidbody>(); }
    void FixedUpdate() override {
        _angle += 0.5f * Time::DeltaTime();
        // The target comes from the centre and the angle, not from the current position, so errors
        // do not add up over a long run. 0.5 radians a second at radius 3 makes 1.5 units a
        // second.
        _body->MovePosition(_center + 3.0f * Vector3(std::cos(_angle), 0.0f, std::sin(_angle)));
    }

private:
    Rigidbody* _body = nullptr;
    Vector3 _center;
    float _angle;
};

// Edge offsets and trigger sizes of a tile, front, back, right, left.
constexpr std::array<std::pair<Vector3, Vector3>, 4> kSides{{
    {{0.0f, 0.0f, 1.0f}, {1.6f, 0.5f, 0.4f}},
    {{0.0f, 0.0f, -1.0f}, {1.6f, 0.5f, 0.4f}},
    {{1.0f, 0.0f, 0.0f}, {0.4f, 0.5f, 1.6f}},
    {{-1.0f, 0.0f, 0.0f}, {0.4f, 0.5f, 1.6f}},
}};
// Cell steps (x, z) in the order of kSides: entry 0, {0, 1}, lies across the edge at z = +1.
// MakeShip fills the flags by this index and MakeTile reads them by the index of kSides, so the
// two tables must be reordered together.
constexpr std::array<std::pair<int, int>, 4> kNeighbours{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// A null `ship` makes a loose tile, with no parent and on the loose layer.
void MakeTile(Vector3 position, Transform* ship, const std::array<bool, 4>& liveSides) {
    GameObject& tile = GameObject::Create("tile", ship);
    tile.SetTag("Raft");
    tile.SetLayer(ship != nullptr ? kDeckLayer : kLooseLayer);
    tile.GetTransform().SetLocalPosition(position);
    tile.AddComponent<BoxCollider>().SetSize({2.0f, 0.5f, 2.0f});
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        GameObject& side = GameObject::Create("side", &tile.GetTransform());
        side.SetLayer(kSideLayer);
        side.GetTransform().SetLocalPosition(kSides[i].first);
        BoxCollider& trigger = side.AddComponent<BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize(kSides[i].second);
        // Covered edges are created too and only deactivated, so each tile has the same number of
        // objects wherever it lies.
        side.SetActive(liveSides[i]);
    }
}

void MakeShip(Vector3 position, float heading, int tiles) {
    GameObject& ship = GameObject::Create("ship");
    ship.GetTransform().SetPosition(position);
    Rigidbody& body = ship.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    ship.AddComponent<Helm>(heading);
    // The smallest number of columns whose square holds all tiles: 30 tiles give ceil(5.48) = 6
    // columns and 5 rows, 300 give 18 columns and 17 rows, the last row with 12 tiles.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(tiles))));
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < tiles; ++i) {
        cells.insert({i % columns, i / columns});
    }
    for (const auto& [x, z] : cells) {
        std::array<bool, 4> live{};
        for (std::size_t i = 0; i < kNeighbours.size(); ++i) {
            // This needs the whole set of cells, hence the separate loop above. In the 30-tile
            // ship, cell (0, 0) has neighbours at (0, 1) and (1, 0), so its front and right edges
            // are off and its back and left edges live.
            live[i] = !cells.contains({x + kNeighbours[i].first, z + kNeighbours[i].second});
        }
        MakeTile(
            {2.0f * static_cast<float>(x - columns / 2), 0.0f, 2.0f * static_cast<float>(z - columns / 2)},
            &ship.GetTransform(), live);
    }
}

void MakeSwimmer(Vector3 center, float angle) {
    GameObject& swimmer = GameObject::Create("swimmer");
    swimmer.SetLayer(kSwimmerLayer);
    swimmer.GetTransform().SetPosition(center);
    CapsuleCollider& volume = swimmer.AddComponent<CapsuleCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(0.3f);
    volume.SetHeight(1.2f);
    // Kinematic, so that forces leave it alone and Paddler's MovePosition sets its path.
    swimmer.AddComponent<Rigidbody>().SetIsKinematic(true);
    swimmer.AddComponent<Paddler>(center, angle);
}

// Ships sail through loose tiles and each other; only edges notice tiles, and swimmers notice
// decks.
void SetUpLayers() {
    for (const auto& [a, b] : {std::pair{kDeckLayer, kLooseLayer},
                               {kDeckLayer, kDeckLayer},
                               {kSideLayer, kSideLayer},
                               {kSideLayer, kSwimmerLayer},
                               {kLooseLayer, kSwimmerLayer},
                               {kSwimmerLayer, kSwimmerLayer}}) {
        Physics::IgnoreLayerCollision(a, b);
    }
}

void BuildSea(int tilesPerShip) {
    SetUpLayers();
    const std::array<bool, 4> noSides{};
    for (int i = 0; i < kLooseTiles; ++i) {
        // 25 columns and 20 rows, 8 units apart: tile 0 lies at (-100, -100), tile 499 at (92,
        // 52).
        const float x = -kSeaHalfSize + 8.0f * static_cast<float>(i % 25);
        const float z = -kSeaHalfSize + 8.0f * static_cast<float>(i / 25);
        MakeTile({x, 0.0f, z}, nullptr, noSides);
    }
    for (int i = 0; i < kShips; ++i) {
        // The ships start 36 degrees apart on a circle of radius 60. The angle is also the first
        // heading, so they set out away from the centre.
        const float angle = 6.2832f * static_cast<float>(i) / kShips;
        MakeShip({60.0f * std::cos(angle), 0.0f, 60.0f * std::sin(angle)}, angle, tilesPerShip);
    }
    for (int i = 0; i < kSwimmers; ++i) {
        const float x = -kSeaHalfSize + 10.0f * static_cast<float>(i % 20);
        const float z = -kSeaHalfSize + 10.0f * static_cast<float>(i / 20);
        // The index serves as an angle in radians, which puts the swimmers at different points of
        // their circles.
        MakeSwimmer({x, 0.0f, z}, static_cast<float>(i));
    }
}

void ReportAllocations(benchmark::State& state, std::uint64_t allocations, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One frame that holds exactly one fixed step, so each iteration is one physics step with the
// FixedUpdate that steers into it.
void StepSea(benchmark::State& state, int tilesPerShip) {
    Application app;
    BuildSea(tilesPerShip);
    const double step = Time::FixedDeltaTime();
    app.RunFrames(100, step);  // every list and pair cache at its working size
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        app.Frame(step);
        allocations += AllocationCounter::Count() - before;
    }
    ReportAllocations(state, allocations, "allocs_per_step");
}

void Physics_Step30TileShips(benchmark::State& state) {
    StepSea(state, 30);
}
BENCHMARK(Physics_Step30TileShips)->Name("Physics/Step30TileShips")->Unit(benchmark::kMicrosecond);

void Physics_Step300TileShips(benchmark::State& state) {
    StepSea(state, 300);
}
BENCHMARK(Physics_Step300TileShips)->Name("Physics/Step300TileShips")->Unit(benchmark::kMicrosecond);

// Queries into the sea with 30-tile ships, at points that walk across it.
template <class Query>
void QuerySea(benchmark::State& state, Query query) {
    Application app;
    BuildSea(30);
    // No frame runs inside the loop below, so the queries all see the same still scene.
    app.RunFrames(10, Time::FixedDeltaTime());
    std::uint64_t allocations = 0;
    int i = 0;
    for (auto _ : state) {
        // 37 and 53 share no factor with 200, so each coordinate takes all 200 whole values from
        // -100 to 99 before the points repeat. Query 0 is at (-100, -100), query 1 at (-63, -47),
        // query 2 at (-26, 6).
        const Vector3 point{-kSeaHalfSize + static_cast<float>((i * 37) % 200), 0.0f,
                            -kSeaHalfSize + static_cast<float>((i * 53) % 200)};
        ++i;
        const std::uint64_t before = AllocationCounter::Count();
        benchmark::DoNotOptimize(query(point));
        allocations += AllocationCounter::Count() - before;
    }
    ReportAllocations(state, allocations, "allocs_per_query");
}

void Physics_Raycast(benchmark::State& state) {
    QuerySea(state, [](Vector3 point) {
        RaycastHit hit;
        // Straight down from 20 units above the point; points over no tile count too, so the time
        // is a mix of cases.
        return Physics::Raycast(point + Vector3(0.0f, 20.0f, 0.0f), {0.0f, -1.0f, 0.0f}, hit);
    });
}
BENCHMARK(Physics_Raycast)->Name("Physics/Raycast")->Unit(benchmark::kMicrosecond);

void Physics_OverlapSphere(benchmark::State& state) {
    // Kept outside the lambda so that the queries share one buffer and none has to be set up
    // inside the measured part.
    std::array<Collider*, 32> results{};
    QuerySea(state, [&](Vector3 point) { return Physics::OverlapSphereNonAlloc(point, 3.0f, results); });
}
BENCHMARK(Physics_OverlapSphere)->Name("Physics/OverlapSphere")->Unit(benchmark::kMicrosecond);

}  // namespace
