/*
 * Holds the screen's size, density and safe area in one shared state that the getters read.
 * SetSize and SetDpi check their values before storing anything, so a throw leaves the state
 * unchanged. Call SetSafeArea after SetSize, because a new size overwrites the area.
 */
#include "engine/platform/Screen.h"

#include <stdexcept>

namespace Engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    Screen::Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth),
                          static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

float Screen::Dpi() {
    return State().dpi;
}

Screen::Rect Screen::SafeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::logic_error("Screen: a size must be positive");
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(dpi > 0.0f)) {
        throw std::logic_error("Screen: a density must be positive");
    }
    State().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::Reset() {
    // A fresh state takes its member defaults, safe area included.
    State() = ScreenState();
}

}  // namespace Engine
