/*
 * Draws the whole UI as one Dear ImGui frame per Render call. The characters about to be shown are
 * gathered and the font atlas rebuilt if needed before the frame starts, because Dear ImGui locks
 * its atlas while a frame is open. Widgets then go to the background draw list, the overlay and
 * console are windows above it, and the toast goes to the foreground list, over them all. The
 * prepared glyphs and the console flag live in function-local statics, so they can be set before a
 * GuiLayer exists and outlast it.
 */
#include "engine/gui/GuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/gui/FontLocator.h"
#include "engine/gui/Overlay.h"
#include "engine/gui/WidgetPainter.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Toast.h"
#include "engine/window/Window.h"

namespace Engine {

namespace {

GlyphSet& PreparedGlyphs() {
    static GlyphSet glyphs;
    return glyphs;
}

bool& ConsoleShown() {
    static bool shown = false;
    return shown;
}

// Sizes of the toast and the overlay are given on the 1080-wide reference screen.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kToastTextUnits = 40.0f;
constexpr float kOverlayTitleUnits = 64.0f;
constexpr float kOverlayTextUnits = 40.0f;
constexpr double kToastFadeSeconds = 0.4;

}  // namespace

// The members are built before this body, so a failure to find the font throws before any Dear
// ImGui context has been created.
GuiLayer::GuiLayer(Window& window) : _window(window), _fonts(FontLocator::ChineseFont()) {
    if (ImGui::GetCurrentContext() != nullptr) {
        throw std::logic_error("GuiLayer: only one can exist at a time");
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the UI's layout is kept between runs, and nothing is written to the folder the
    // game was started in.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        throw std::runtime_error("GuiLayer: Dear ImGui's SDL2 or OpenGL3 backend did not start");
    }
}

// Shuts down in the reverse order of the start: the backends keep their state in the context, so
// it has to go last.
GuiLayer::~GuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// The set only grows; the next RebuildFontsIfStale hands it to the atlas.
void GuiLayer::PrepareGlyphs(std::string_view text) {
    PreparedGlyphs().Add(text);
}

void GuiLayer::SetConsoleVisible(bool visible) {
    ConsoleShown() = visible;
}

bool GuiLayer::ConsoleVisible() {
    return ConsoleShown();
}

// Collects every source of characters first and builds at most once, so a frame that brings in
// both a new toast and a new panel costs one build.
void GuiLayer::RebuildFontsIfStale() {
    _fonts.Need(PreparedGlyphs());
    WidgetPainter::NeedGlyphs(_fonts);
    if (const std::optional<std::string> toast = Toast::Current()) {
        _fonts.Need(*toast);
    }
    if (const std::optional<OverlayPanel> panel = Overlay::Current()) {
        _fonts.Need(panel->title + panel->text + panel->closeLabel);
    }
    if (!_fonts.Stale()) {
        return;
    }
    _fonts.Build();
    // The first frame's backend start uploads the texture; later builds replace it.
    if (_fontTextureMade) {
        // The backend's NewFrame creates its texture only once and would not notice a rebuilt
        // atlas; without this, new glyph coordinates would point into the old texture.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void GuiLayer::Render() {
    RebuildFontsIfStale();
    ImGui_ImplOpenGL3_NewFrame();
    _fontTextureMade = true;
    ImGui_ImplSDL2_NewFrame();
    // The SDL backend reads the pointer only for a window that has the mouse or keyboard focus;
    // windows that never get focus (the offscreen driver, some compositors) still have SDL's
    // last known position.
    ImGuiIO& io = ImGui::GetIO();
    if (!ImGui::IsMousePosValid(&io.MousePos) && SDL_GetMouseFocus() == nullptr &&
        SDL_GetKeyboardFocus() == nullptr) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
    }
    ImGui::NewFrame();

    const float pixelScale = _window.PixelScaleY();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    WidgetPainter painter(_fonts, _textures, Vector2(display.x, display.y), pixelScale);
    painter.Paint(*ImGui::GetBackgroundDrawList());
    DrawToast();
    DrawOverlay();
    // Draw runs only while the console is shown; when it returns false, the console is hidden from
    // the next frame on.
    if (ConsoleVisible() && !_console.Draw(_fonts, pixelScale)) {
        SetConsoleVisible(false);
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GuiLayer::DrawToast() {
    const std::optional<std::string> toast = Toast::Current();
    if (!toast) {
        return;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // On a display 540 points wide the unit is 0.5, so the 40-unit text is drawn 20 points high.
    const float unit = display.x / kReferenceWidth;
    const float size = kToastTextUnits * unit;
    ImFont* font = _fonts.Pick(size * _window.PixelScaleY());
    const ImVec2 textSize = font->CalcTextSizeA(size, display.x * 0.8f, display.x * 0.8f, toast->c_str());
    // Full strength until the last 0.4 seconds, then falling evenly: with 0.1 seconds left, fade
    // is 0.25.
    const float fade = static_cast<float>(std::min(1.0, Toast::RemainingSeconds() / kToastFadeSeconds));
    const ImVec2 padding(size * 0.8f, size * 0.5f);
    // The text's bottom edge sits at 82% of the height, so a toast of more lines grows upwards.
    const ImVec2 min((display.x - textSize.x) * 0.5f - padding.x, display.y * 0.82f - textSize.y - padding.y);
    const ImVec2 max(min.x + textSize.x + padding.x * 2.0f, min.y + textSize.y + padding.y * 2.0f);
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(min, max, ImGui::ColorConvertFloat4ToU32(ImVec4(0.1f, 0.1f, 0.1f, 0.8f * fade)),
                       size * 0.6f);
    // The wrap width has to equal the one measured with above, or the lines would not fit the box.
    list.AddText(font, size, ImVec2(min.x + padding.x, min.y + padding.y),
                 ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 1.0f, 1.0f, fade)), toast->c_str(), nullptr,
                 display.x * 0.8f);
}

void GuiLayer::DrawOverlay() {
    const std::optional<OverlayPanel> panel = Overlay::Current();
    if (!panel) {
        return;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float unit = display.x / kReferenceWidth;
    const float pixelScale = _window.PixelScaleY();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(display);
    ImGui::SetNextWindowBgAlpha(0.92f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("##overlay", nullptr, flags)) {
        ImFont* title = _fonts.Pick(kOverlayTitleUnits * unit * pixelScale);
        ImFont* body = _fonts.Pick(kOverlayTextUnits * unit * pixelScale);
        ImGui::SetCursorPos(ImVec2(display.x * 0.08f, display.y * 0.3f));
        ImGui::PushFont(title);
        // The font is picked by its size in pixels but drawn in points, so the window scale makes
        // up the difference: a 32-point title from a font of size 64 gets a scale of 0.5.
        ImGui::SetWindowFontScale(kOverlayTitleUnits * unit / title->FontSize);
        ImGui::TextUnformatted(panel->title.c_str());
        ImGui::PopFont();
        ImGui::PushFont(body);
        ImGui::SetWindowFontScale(kOverlayTextUnits * unit / body->FontSize);
        ImGui::SetCursorPosX(display.x * 0.08f);
        ImGui::PushTextWrapPos(display.x * 0.92f);
        ImGui::TextUnformatted(panel->text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::SetCursorPos(ImVec2(display.x * 0.3f, display.y * 0.62f));
        const ImVec2 button(display.x * 0.4f, kOverlayTextUnits * unit * 2.2f);
        if (panel->CanClose()) {
            if (ImGui::Button(panel->closeLabel.c_str(), button)) {
                Overlay::PressClose();
            }
        } else {
            ImGui::BeginDisabled();
            // Rounded up, so 2.3 seconds reads 3 and the countdown does not show 0 while the
            // button is still disabled.
            ImGui::Button(std::to_string(static_cast<int>(std::ceil(panel->secondsLeft))).c_str(), button);
            ImGui::EndDisabled();
        }
        // The scale belongs to the window, so popping the font does not undo it.
        ImGui::SetWindowFontScale(1.0f);
        ImGui::PopFont();
    }
    // Dear ImGui wants End after each Begin, even one that returned false.
    ImGui::End();
}

}  // namespace Engine
