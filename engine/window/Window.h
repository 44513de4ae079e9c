#pragma once
#include <string>

struct SDL_Window;

namespace Engine {

// The game's window with its OpenGL 3.3 core context, current on the thread that made it. Portrait
// 540 x 960 by default, resizable and high-DPI aware: the drawable (pixels) may be larger than the
// window (screen points). Vsync is off; FramePacer keeps the frame rate. Offscreen, it uses SDL's
// "offscreen" video driver (EGL, no display server) for tests and screenshots. A window that cannot
// be made throws std::runtime_error with SDL's reason; so does an on-screen window for which SDL,
// finding no display server, could start only a driver that shows nothing.
class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Tilefleet";
        bool offscreen = false;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In screen points.
    int Width() const;
    int Height() const;
    // In pixels.
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Pixels per point horizontally and vertically.
    float PixelScaleX() const;
    float PixelScaleY() const;
    bool Offscreen() const { return _offscreen; }
    const std::string& VideoDriver() const { return _driver; }

    // Shows the frame drawn since the last call.
    void SwapBuffers();

    SDL_Window* Handle() const { return _window; }
    void* GlContext() const { return _context; }

private:
    void CreateWindowAndContext(const Options& options);
    bool TryCreate(const Options& options, int samples);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
    std::string _driver;
};

}  // namespace Engine
