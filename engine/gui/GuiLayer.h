#pragma once
#include <string_view>

#include "engine/gui/ConsoleWindow.h"
#include "engine/gui/FontAtlas.h"
#include "engine/gui/GuiTextures.h"

namespace Engine {

class Window;

// The UI drawn over the world with Dear ImGui (its SDL2 and OpenGL3 backends) in a window: the
// enabled canvases' widgets (see WidgetPainter), the current toast, the overlay panel (see
// Overlay) and, while shown, the debug console window. Texts use the font FontLocator finds, so
// making a GuiLayer without it throws std::runtime_error. One at a time; the window's OpenGL
// context must be current.
class GuiLayer {
public:
    explicit GuiLayer(Window& window);
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    // Draws this frame's UI into the current framebuffer, over what is there.
    void Render();

    // Characters the font should hold before any text shows them (a language file's texts): each
    // new character otherwise makes the font be built again on the frame that first shows it.
    // Headless, they are kept all the same.
    static void PrepareGlyphs(std::string_view text);

    // The console window is hidden until code shows it; headless, the flag is kept all the same.
    static void SetConsoleVisible(bool visible);
    static bool ConsoleVisible();

    ConsoleWindow& Console() { return _console; }
    const FontAtlas& Fonts() const { return _fonts; }

private:
    void RebuildFontsIfStale();
    void DrawToast();
    void DrawOverlay();

    Window& _window;
    FontAtlas _fonts;
    GuiTextures _textures;
    ConsoleWindow _console;
    bool _fontTextureMade = false;
};

}  // namespace Engine
