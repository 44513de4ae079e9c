#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/log/Log.h"

namespace Engine {

namespace {
constexpr const char* kOffscreenDriver = "offscreen";
// Edges of low-poly shapes need smoothing on a real screen; the offscreen surface takes none, which
// also keeps screenshots free of sampling differences.
constexpr int kWindowSamples = 4;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("Window: " + what + ": " + SDL_GetError());
}

// SDL keeps some process-wide state (its D-Bus connection) until SDL_Quit; once no part of SDL is
// in use any more, it is let go.
void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

// When no display server answers, SDL goes on to drivers that show nothing on any screen: a window
// there would run unseen.
bool DrawsNowhere(const std::string& driver) {
    for (const char* invisible : {kOffscreenDriver, "dummy", "evdev"}) {
        if (driver == invisible) {
            return true;
        }
    }
    return false;
}

// The display names the environment gives, to say which ones did not answer.
std::string DisplayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (value != nullptr && *value != '\0') {
            names += (names.empty() ? "" : ", ") + std::string(variable) + "=" + value;
        }
    }
    return names.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : names + " did not answer";
}

void StartVideo(bool offscreen) {
    // The offscreen driver is chosen explicitly, whatever SDL_VIDEODRIVER says, so a test never
    // reaches for a display server; a windowed run leaves the choice to SDL.
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touches stay touches and the mouse stays the mouse; the event pump maps each itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (status != 0) {
        const std::string reason =
            std::string("Window: ") +
            (offscreen ? "cannot start SDL's offscreen video driver" : "cannot open a window") + ": " +
            SDL_GetError();
        StopVideo();
        throw std::runtime_error(reason);
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "?";
    if (offscreen && driver != kOffscreenDriver) {
        StopVideo();
        throw std::runtime_error("Window: video already runs on the '" + driver +
                                 "' driver, not the offscreen one");
    }
    if (!offscreen && DrawsNowhere(driver)) {
        StopVideo();
        throw std::runtime_error("Window: no display to open a window on (" + DisplayNames() +
                                 "); SDL could start only its '" + driver + "' driver, which shows nothing");
    }
}
#if defined(__SANITIZE_ADDRESS__)
// The leak checker runs at exit, after SDL has unloaded the OpenGL driver; what the driver keeps
// for the life of the process would then show as leaks in code it can no longer name. Kept loaded,
// the driver's memory stays reachable from its own globals.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            for (const char* part : {"libEGL", "mesa", "_dri.so", "glapi", "gallium", "libLLVM"}) {
                if (name.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(found)->push_back(name);
                    break;
                }
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#else
void KeepGraphicsDriverLoaded() {}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// SDL's video start connects to D-Bus and, without a way to shut D-Bus down in this SDL, leaves
// libdbus's own state behind at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

Window::Window(const Options& options) : _offscreen(options.offscreen) {
    if (options.width <= 0 || options.height <= 0) {
        throw std::logic_error("Window: the size must be positive");
    }
    StartVideo(_offscreen);
    _driver = SDL_GetCurrentVideoDriver();
    try {
        CreateWindowAndContext(options);
    } catch (...) {
        StopVideo();
        throw;
    }
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    StopVideo();
}

void Window::CreateWindowAndContext(const Options& options) {
    if (!_offscreen && TryCreate(options, kWindowSamples)) {
        return;
    }
    if (!TryCreate(options, 0)) {
        Fail("cannot make an OpenGL 3.3 core context");
    }
}

bool Window::TryCreate(const Options& options, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        if (samples == 0) {
            Fail("cannot open a window");
        }
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    KeepGraphicsDriverLoaded();
    if (SDL_GL_SetSwapInterval(0) != 0) {
        Log::Info(std::string("Window: vsync stays as the driver has it: ") + SDL_GetError());
    }
    return true;
}

int Window::Width() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GetWindowSize(_window, nullptr, &height);
    return height;
}

int Window::DrawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int Window::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

float Window::PixelScaleX() const {
    return static_cast<float>(DrawableWidth()) / static_cast<float>(std::max(1, Width()));
}

float Window::PixelScaleY() const {
    return static_cast<float>(DrawableHeight()) / static_cast<float>(std::max(1, Height()));
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace Engine
