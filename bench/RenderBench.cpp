/*
 * Measures the time and heap allocations of drawing a deck of 10 or 1000 tiles into an offscreen
 * window. RenderShip builds the scene once; its frame function then draws and reads a pixel back,
 * first as warm-up and then under AllocationCounter::Measure. No Application frame is run, so the
 * figures leave out scene updates.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/gl/FrameCapture.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"

namespace {

using Engine::GameObject;

// A ship of `tiles` raft tiles in a square, seen from above and behind as the game's camera sees
// it, drawn offscreen at 540 x 960 on Mesa's software renderer.
void RenderShip(benchmark::State& state, int tiles) {
    Engine::Window::Options options;
    options.offscreen = true;
    Engine::Window window(options);
    Engine::Application app;
    Engine::SceneRenderer renderer;
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(Engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition({0.0f, 70.0f, -45.0f});
    // Pitched 55 degrees from a height of 70, the view axis meets the deck 70 / tan(55), about 49
    // units, ahead of the camera, near z = 4.
    eye.GetTransform().SetEulerAngles({55.0f, 0.0f, 0.0f});
    eye.AddComponent<Engine::Camera>().SetPixelSize(window.DrawableWidth(), window.DrawableHeight());
    const auto deck = Engine::Material::Create("Deck", Engine::Color(0.8f, 0.3f, 0.2f));
    const auto tile = Engine::Mesh::Create("RaftTile");
    GameObject& ship = GameObject::Create("Ship");
    int side = 1;
    // The smallest side whose square holds all tiles: 4 for 10 tiles, in rows of 4, 4 and 2, and
    // 32 for 1000.
    while (side * side < tiles) {
        ++side;
    }
    for (int i = 0; i < tiles; ++i) {
        GameObject& raft = GameObject::Create("Raft", &ship.GetTransform());
        raft.GetTransform().SetLocalPosition({2.0f * static_cast<float>(i % side - side / 2), 0.0f,
                                              2.0f * static_cast<float>(i / side - side / 2)});
        raft.AddComponent<Engine::MeshFilter>().SetMesh(tile);
        raft.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(deck);
    }
    Engine::Bitmap pixel(1, 1);
    auto frame = [&] {
        renderer.Render(window.DrawableWidth(), window.DrawableHeight());
        // Reading a pixel back waits until the frame has been drawn.
        Engine::FrameCapture::ReadInto(pixel);
        benchmark::DoNotOptimize(pixel.rgba.data());
    };
    // Unmeasured, so that the set-up of the first frames stays out of the result.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    AllocationCounter::Measure(state, "allocs_per_frame", frame);
    // Both counters describe the last frame drawn and are not averaged over the iterations.
    state.counters["draw_calls"] = renderer.DrawCallsLastFrame();
    state.counters["tiles"] = renderer.LastFrame().InstancesOf("RaftTile");
}

void Render_Tiles10(benchmark::State& state) {
    RenderShip(state, 10);
}
BENCHMARK(Render_Tiles10)->Name("Render/Tiles10")->Unit(benchmark::kMillisecond);

void Render_Tiles1000(benchmark::State& state) {
    RenderShip(state, 1000);
}
BENCHMARK(Render_Tiles1000)->Name("Render/Tiles1000")->Unit(benchmark::kMillisecond);

}  // namespace
