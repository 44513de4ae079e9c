#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/CrewedShip.h"
#include "content/skins/SkinCollectorBuilder.h"
#include "engine/core/Application.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"

// One repaint of the player's vessel from the game's templates, grown to N raft tiles with N more
// infantry aboard, in the scene's skins: every rail, deck and unit takes its material and hat, and
// the buildings hear of it. A shop's change or a colour bought repaints this way.

namespace {

void Skin_Paint(benchmark::State& state) {
    Engine::Application app;
    CrewedShip::OpenSea();
    Tilefleet::Content::SkinCollectorBuilder::Build();
    const int size = static_cast<int>(state.range(0));
    CrewedShip crew(app, "Player", Engine::Vector3(0.0f), size, size);
    Voral::Skins::SkinSystem& skin = Voral::Skins::ShipSkin::GetSkin(crew.Get());
    skin.SetColor(3);
    skin.Paint();
    AllocationCounter::Measure(state, "allocs_per_paint", [&] { skin.Paint(); });
    state.SetItemsProcessed(state.iterations() * size);
}

}  // namespace

BENCHMARK(Skin_Paint)->Name("Skin/Paint")->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
