#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/gl/Bitmap.h"
#include "engine/gl/FrameCapture.h"
#include "engine/gl/PngFile.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/gui/GuiLayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Rectangle.h"
#include "engine/window/ScreenSync.h"
#include "engine/window/Window.h"

namespace Tests {

// The options of a 540 x 960 offscreen window.
inline Engine::Window::Options OffscreenWindow() {
    Engine::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    return options;
}

// A 540 x 960 offscreen window with a running application and the scene renderer, and a main
// camera 30 units above the origin looking straight down (screen up is world +Z).
class OffscreenScene {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    OffscreenScene() { Engine::ScreenSync::Apply(kWidth, kHeight); }
    ~OffscreenScene() { Engine::Screen::Reset(); }

    Engine::Camera& MakeCamera() {
        Engine::GameObject& object = Engine::GameObject::Create("Main Camera");
        object.SetTag(Engine::Camera::kMainCameraTag);
        object.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        Engine::Camera& made = object.AddComponent<Engine::Camera>();
        made.SetPixelSize(kWidth, kHeight);
        return made;
    }

    Engine::GameObject& Mesh(const char* mesh, Engine::Vector3 position,
                             std::shared_ptr<Engine::Material> material) {
        Engine::GameObject& object = Engine::GameObject::Create(mesh);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
        object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
        return object;
    }

    // A square of side x side raft tiles centred on the origin.
    void Deck(int side, const std::shared_ptr<Engine::Material>& material) {
        const float start = -static_cast<float>(side - 1);
        for (int x = 0; x < side; ++x) {
            for (int z = 0; z < side; ++z) {
                Mesh("RaftTile",
                     {start + 2.0f * static_cast<float>(x), 0.0f, start + 2.0f * static_cast<float>(z)},
                     material);
            }
        }
    }

    Engine::Bitmap Draw(const std::function<void()>& over = nullptr) {
        renderer.Render(kWidth, kHeight);
        if (over) {
            over();
        }
        Engine::Bitmap frame = Engine::FrameCapture::Read(kWidth, kHeight);
        window.SwapBuffers();
        return frame;
    }

    Engine::Window window{OffscreenWindow()};
    Engine::Application app;
    Engine::SceneRenderer renderer;
    Engine::Camera& camera = MakeCamera();
};

// A region of a bitmap in its own rows (y from the top).
struct PixelRegion {
    int left;
    int top;
    int right;   // exclusive
    int bottom;  // exclusive
};

// The share of the region's pixels for which `test` holds.
inline double Share(const Engine::Bitmap& bitmap, PixelRegion region,
                    const std::function<bool(Engine::Color)>& test) {
    int hits = 0;
    int all = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            hits += test(bitmap.At(x, y)) ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(hits) / all;
}

// The game's own window drawn offscreen, 540 x 960: the scene renderer with the widget layer over
// it, for tests that load the game's scenes in their own application.
class OffscreenGame {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    OffscreenGame() { Engine::ScreenSync::Apply(kWidth, kHeight); }
    ~OffscreenGame() { Engine::Screen::Reset(); }

    // The scene's picture with the interface over it.
    Engine::Bitmap Draw() {
        Engine::ScreenSync::Apply(kWidth, kHeight);
        renderer.Render(kWidth, kHeight);
        gui.Render();
        Engine::Bitmap frame = Engine::FrameCapture::Read(kWidth, kHeight);
        window.SwapBuffers();
        return frame;
    }
    // A screen rectangle (pixels, y up) as bitmap rows and columns, cut to the window.
    static PixelRegion Rows(const Engine::Rectangle& rect) {
        return {std::max(0, static_cast<int>(rect.x)),
                std::max(0, static_cast<int>(kHeight - rect.y - rect.height)),
                std::min(kWidth, static_cast<int>(rect.x + rect.width)),
                std::min(kHeight, static_cast<int>(kHeight - rect.y))};
    }

    Engine::Window window{OffscreenWindow()};
    Engine::SceneRenderer renderer;
    Engine::GuiLayer gui{window};
};

// Writes the picture to the folder named by TILEFLEET_SHOTS, as <name>.png, when that is set: to
// look at what a test sees.
inline void KeepPicture(const Engine::Bitmap& frame, const std::string& name) {
    if (const char* folder = std::getenv("TILEFLEET_SHOTS")) {
        std::string error;
        EXPECT_TRUE(Engine::PngFile::Write(std::filesystem::path(folder) / (name + ".png"), frame, error))
            << error;
    }
}

inline bool Near(Engine::Color a, Engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Red, in light or in the shade between planks.
inline bool IsRed(Engine::Color c) {
    return c.r > 0.4f && c.g < 0.2f && c.b < 0.2f;
}

inline bool IsYellow(Engine::Color c) {
    return c.r > 0.7f && c.g > 0.6f && c.b < 0.4f;
}

}  // namespace Tests
