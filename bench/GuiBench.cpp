#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/AutopilotedPlay.h"
#include "engine/gl/Bitmap.h"
#include "engine/gl/FrameCapture.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/gui/GuiLayer.h"
#include "engine/window/ScreenSync.h"
#include "engine/window/Window.h"

// Frame/Gui: whole windowed frames of the game scene in autopiloted play, drawn offscreen at
// 540 x 960 as the windowed runner draws them: the frame's game work, the scene, then the HUD
// through the interface layer. allocs_per_frame counts heap allocations of all kinds, after ten
// seconds of play.

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void Frame_Gui(benchmark::State& state) {
    Engine::Window::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    Engine::Window window(options);
    Engine::ScreenSync::Apply(kWidth, kHeight);
    AutopilotedPlay play("Gameplay");
    Engine::SceneRenderer renderer;
    Engine::GuiLayer gui(window);
    Engine::Bitmap pixel(1, 1);
    play.App().SetRender([&] {
        renderer.Render(kWidth, kHeight);
        gui.Render();
        // Reading a pixel back waits until the frame has been drawn.
        Engine::FrameCapture::ReadInto(pixel);
        window.SwapBuffers();
    });
    play.Play(10 * AutopilotedPlay::kFramesPerSecond);
    AllocationCounter::Measure(state, "allocs_per_frame", [&] { play.Frame(); });
}
BENCHMARK(Frame_Gui)->Name("Frame/Gui")->Unit(benchmark::kMicrosecond);

}  // namespace
