/*
 * Drains SDL's queue and turns each event into InputInjector calls, edits of the focused
 * InputField, a screen resize or a quit request. Pump offers an event to Dear ImGui first, then
 * passes what the GUI wants to the handlers, which hold back presses but let releases through.
 * _buttonsHeld and _fingers remember which presses reached the game, so that later motions and
 * releases can be matched to them.
 */
#include "engine/window/EventPump.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/window/ScreenSync.h"
#include "engine/window/Window.h"

namespace Engine {

namespace {

// The touch id reserved for the left mouse button; FingerId hands out ids above it, so the two
// never collide.
constexpr int kMouseFinger = 0;

// Letters, digits and F1 to F12 are mapped by their distance from the first of the range: SDLK_c
// lies 2 after SDLK_a and becomes KeyCode::A + 2. This needs KeyCode to list each of these ranges
// without gaps and in SDL's order.
KeyCode FromSdlKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // Several SDL keys may share one KeyCode, as Return and the keypad's Enter do. The array's
    // size has to grow with each added row.
    static constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 30> kOthers{{
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_AC_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_MENU, KeyCode::Menu},
        {SDLK_APPLICATION, KeyCode::Menu},
        {SDLK_HELP, KeyCode::Help},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_LGUI, KeyCode::LeftCommand},
        {SDLK_RGUI, KeyCode::RightCommand},
    }};
    const auto found =
        std::find_if(kOthers.begin(), kOthers.end(),
                     [key](const std::pair<SDL_Keycode, KeyCode>& entry) { return entry.first == key; });
    return found == kOthers.end() ? KeyCode::None : found->second;
}

// SDL numbers the middle button before the right one, the engine the other way round. Results from
// 0 to 2 index _buttonsHeld; -1 marks a button the game does not know, such as a side button,
// which HandleMouseButton drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

struct GuiWants {
    bool mouse = false;
    bool keyboard = false;
};

// Lets Dear ImGui (when it runs) see the event and says what it keeps for itself.
GuiWants OfferToGui(const SDL_Event& event) {
    // The GUI's event and IO calls need a context; without one nothing is held back from the game.
    if (ImGui::GetCurrentContext() == nullptr) {
        return {};
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return {io.WantCaptureMouse, io.WantCaptureKeyboard};
}

}  // namespace

EventPump::EventPump(Window& window) : _window(window) {}

// Scales window units to drawable pixels and flips y, since SDL counts from the top. With a
// drawable 1200 high and a scale of 2, the point (100, 50) becomes (200, 1100).
Vector2 EventPump::FromWindowPoint(int x, int y) const {
    const float height = static_cast<float>(_window.DrawableHeight());
    return {static_cast<float>(x) * _window.PixelScaleX(),
            height - static_cast<float>(y) * _window.PixelScaleY()};
}

// SDL gives touches as fractions of the window from its top left: (0.25, 0.25) on a 1600 by 1200
// drawable becomes (400, 900).
Vector2 EventPump::FromTouchPoint(float x, float y) const {
    return {x * static_cast<float>(_window.DrawableWidth()),
            (1.0f - y) * static_cast<float>(_window.DrawableHeight())};
}

// Finds the touch id of an SDL finger, known by device and finger number together. An unknown
// finger gets a new entry only with `make`; otherwise the answer is -1, which callers take as a
// touch the game never received.
int EventPump::FingerId(std::int64_t device, std::int64_t finger, bool make) {
    const auto found = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& entry) {
        return entry.device == device && entry.finger == finger;
    });
    if (found != _fingers.end()) {
        return found->id;
    }
    if (!make) {
        return -1;
    }
    // The lowest id no finger holds, so ids stay small as fingers come and go.
    int id = kMouseFinger + 1;
    // With ids 1 and 3 held, 1 is taken and the new finger gets 2.
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& entry) { return entry.id == id; })) {
        ++id;
    }
    _fingers.push_back(Finger{device, finger, id});
    return id;
}

void EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const GuiWants gui = OfferToGui(event);
        switch (event.type) {
            case SDL_QUIT:
                RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ScreenSync::Apply(_window.DrawableWidth(), _window.DrawableHeight());
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    RequestQuit();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL can also report a touch as a mouse event; taking those too would count one
                // finger twice.
                if (event.button.which != SDL_TOUCH_MOUSEID) {
                    HandleMouseButton(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                      FromWindowPoint(event.button.x, event.button.y), gui.mouse);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    HandleMouseMotion(FromWindowPoint(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (!gui.mouse && event.wheel.which != SDL_TOUCH_MOUSEID) {
                    HandleWheel(event.wheel);
                }
                break;
            case SDL_FINGERDOWN:
                // A finger refused here gets no entry, so its later motion and lift find no id and
                // are ignored.
                if (!gui.mouse) {
                    InputInjector::BeginTouch(FingerId(event.tfinger.touchId, event.tfinger.fingerId, true),
                                              FromTouchPoint(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (const int id = FingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id >= 0) {
                    InputInjector::MoveTouch(id, FromTouchPoint(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (const int id = FingerId(event.tfinger.touchId, event.tfinger.fingerId, false); id >= 0) {
                    InputInjector::EndTouch(id);
                    // Forgotten only after the touch has ended, which frees the id for the next
                    // finger.
                    std::erase_if(_fingers, [id](const Finger& entry) { return entry.id == id; });
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                          gui.keyboard);
                break;
            case SDL_TEXTINPUT:
                HandleText(event.text.text, gui.keyboard);
                break;
            default:
                break;
        }
    }
}

void EventPump::HandleMouseButton(int button, bool down, Vector2 position, bool guiWantsMouse) {
    if (button < 0) {
        return;
    }
    bool& held = _buttonsHeld[button];
    // Drops a press already held and a release whose press never reached the game. The GUI can
    // refuse only presses, so a button the game holds is let go even when the pointer ends over a
    // GUI window.
    if (down == held || (down && guiWantsMouse)) {
        return;
    }
    held = down;
    InputInjector::MoveMouse(position);
    if (button == 0) {
        if (down) {
            InputInjector::BeginTouch(kMouseFinger, position);
        } else {
            // EndTouch takes no position, so the touch is first moved to where the button was
            // released.
            InputInjector::MoveTouch(kMouseFinger, position);
            InputInjector::EndTouch(kMouseFinger);
        }
    }
    if (down) {
        InputInjector::PressMouseButton(button);
    } else {
        InputInjector::ReleaseMouseButton(button);
    }
}

void EventPump::HandleMouseMotion(Vector2 position) {
    InputInjector::MoveMouse(position);
    // Finger 0 exists only while the left button is held, so plain hovering moves the mouse alone.
    if (_buttonsHeld[0]) {
        InputInjector::MoveTouch(kMouseFinger, position);
    }
}

void EventPump::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    // A "natural" scrolling setting flips SDL's numbers; the game always sees y > 0 as away.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    InputInjector::ScrollMouse({flip * static_cast<float>(wheel.x), flip * static_cast<float>(wheel.y)});
}

void EventPump::HandleKey(int sdlKey, bool down, bool repeat, bool guiWantsKeyboard) {
    const KeyCode key = FromSdlKey(sdlKey);
    if (key == KeyCode::None || (down && guiWantsKeyboard)) {
        return;
    }
    // Releases skip the GUI's claim, so a key pressed before the GUI took the keyboard does not
    // stay down.
    if (!down) {
        InputInjector::ReleaseKey(key);
        return;
    }
    // The injector gets one press per hold, while the field below also sees the repeats.
    if (!repeat) {
        InputInjector::PressKey(key);
    }
    // Editing follows the keyboard's own repeat, as in any text box.
    if (InputField* field = InputField::Focused()) {
        // Holding Backspace keeps deleting, but holding Return submits once.
        if (key == KeyCode::Backspace) {
            field->Backspace();
        } else if (key == KeyCode::Return && !repeat) {
            field->Submit();
        }
    }
}

// Typed characters arrive here as SDL text events, apart from the key events, so HandleKey deals
// only with editing keys. Without a focused field the text is dropped.
void EventPump::HandleText(const char* text, bool guiWantsKeyboard) {
    if (guiWantsKeyboard) {
        return;
    }
    if (InputField* field = InputField::Focused()) {
        field->Type(text);
    }
}

// May run twice for one closing, as SDL can send both a window close and a quit. The flag is set
// even when no Application exists, so the pump's owner can still see the request.
void EventPump::RequestQuit() {
    _quitRequested = true;
    if (Application::Exists()) {
        Application::Current().Quit();
    }
}

}  // namespace Engine
