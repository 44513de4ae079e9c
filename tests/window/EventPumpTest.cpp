/*
 * Puts hand-made SDL events on the queue, runs application frames and checks what the engine's
 * static input, screen, cameras and interface report afterwards. The fixture installs the pump as
 * the application's input poll, so a pushed event has no effect until the next call of Frame.
 * Presses, releases, touch phases and wheel movement are answers about a single frame, which is
 * why the order of pushes, frames and expectations matters in each test. Expected positions are
 * worked out from the default window size.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/window/EventPump.h"
#include "engine/window/Window.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// Sets only the offscreen flag. The size stays at the default of Options, and the positions
// expected below depend on it.
Engine::Window::Options Offscreen() {
    Engine::Window::Options options;
    options.offscreen = true;
    return options;
}

// Synthetic SDL events go through the pump into the engine's input, one frame at a time, on a
// 540 x 960 window (screen y counts from the bottom).
class EventPumpInput : public testing::Test {
protected:
    EventPumpInput() {
        // SDL keeps one queue for the whole process. Events left by an earlier test, or raised
        // while the window member was being built, would otherwise arrive in this test's first
        // frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        app.SetInputPoll([this] { pump.Pump(); });
    }

    void Frame() { app.Frame(Engine::Application::kHeadlessFrameSeconds); }

    // SDL copies the event, so the address of the parameter is enough. It returns 1 when the event
    // was queued, 0 when a filter dropped it and a negative value on an error. A failed assertion
    // leaves only this helper, not the test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void MouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    static void MouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }

    // Takes x and y as SDL gives them for touches, as fractions of the window counted from the top
    // left. All fingers share one touch device, so the finger id alone tells them apart.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    static void Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        event.wheel.direction = direction;
        Push(event);
    }

    static void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }

    // The order of these members matters: the pump is built from the window, so the window comes
    // first and is destroyed last.
    Engine::Window window{Offscreen()};
    Engine::Application app;
    Engine::EventPump pump{window};
};

TEST_F(EventPumpInput, TheLeftMouseButtonIsFingerZeroAndMouseButtonZero) {
    MouseButton(SDL_BUTTON_LEFT, true, 100, 200);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top, so 200 becomes 960 - 200 = 760.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 760.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    MouseMotion(130, 150);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // x goes from 100 to 130 and y from 760 to 960 - 150 = 810, so an upward move gives a positive
    // y.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, 50.0f));
    EXPECT_EQ(Input::MousePosition(), Vector2(130.0f, 810.0f));

    MouseButton(SDL_BUTTON_LEFT, false, 130, 150);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch is still listed in the frame of its release and is gone one frame later.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(EventPumpInput, TheRightAndMiddleButtonsAreMouseButtonsOnlyAndMovingWithoutAPressIsNoTouch) {
    MouseMotion(10, 10);
    MouseButton(SDL_BUTTON_RIGHT, true, 10, 10);
    MouseButton(SDL_BUTTON_MIDDLE, true, 10, 10);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(10.0f, 950.0f));
}

TEST_F(EventPumpInput, EachFingerIsATouchOfItsOwnFromIdOneAndIdsAreReusedOnceLifted) {
    Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The SDL ids 11 and 12 become 1 and 2, since id 0 is the left mouse button's. The first
    // position is 0.25 * 540 = 135 and (1 - 0.75) * 960 = 240.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(135.0f, 240.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270.0f, 480.0f));

    Finger(SDL_FINGERMOTION, 12, 0.5f, 0.25f);
    Finger(SDL_FINGERUP, 11, 0.25f, 0.75f);
    Frame();
    // The lifted finger keeps its place in the list for this frame, so the moving one is still at
    // index 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270.0f, 720.0f));

    Finger(SDL_FINGERDOWN, 13, 0.1f, 0.1f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // With the lifted touch gone, finger 12 moves up to index 0 and the new finger follows it,
    // taking the freed id 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(EventPumpInput, TheWheelScrollsTheMouseAwayFromThePlayerWhateverTheScrollingSetting) {
    Wheel(2);
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f, 2.0f));
    EXPECT_EQ(Input::TouchCount(), 0) << "the wheel is no finger";
    // A flipped wheel reports its movement with the sign reversed, so -1 has to come out as +1.
    Wheel(-1, SDL_MOUSEWHEEL_FLIPPED);
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f, 1.0f));
    // A frame without a wheel event brings the delta back to zero instead of keeping the last one.
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f));
}

// An SDL key and the engine key it must arrive as. Two SDL keys may share one engine key, as the
// escape and back keys do below.
struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

class EventPumpKeys : public EventPumpInput, public testing::WithParamInterface<KeyCase> {};

TEST_P(EventPumpKeys, AKeyIsDownWhilePressedAndUpOnRelease) {
    Key(GetParam().sdl, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(GetParam().key));
    Key(GetParam().sdl, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(GetParam().key));
    EXPECT_FALSE(Input::GetKey(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EventPumpKeys,
    testing::Values(KeyCase{SDLK_w, KeyCode::W}, KeyCase{SDLK_a, KeyCode::A},
                    KeyCase{SDLK_UP, KeyCode::UpArrow}, KeyCase{SDLK_LEFT, KeyCode::LeftArrow},
                    KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_AC_BACK, KeyCode::Escape},
                    KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_7, KeyCode::Alpha7},
                    KeyCase{SDLK_F1, KeyCode::F1}, KeyCase{SDLK_RETURN, KeyCode::Return},
                    KeyCase{SDLK_LSHIFT, KeyCode::LeftShift}));

TEST_F(EventPumpInput, WasdAndTheArrowsDriveTheAxesAndKeyRepeatsAreNoNewPresses) {
    Key(SDLK_d, true);
    Key(SDLK_UP, true);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    // The key is still held from the first frame, so the repeat must leave it held without
    // reporting a second press.
    Key(SDLK_d, true, true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST_F(EventPumpInput, TypedTextGoesToTheFocusedFieldAndBackspaceTakesTheLastCharacterOff) {
    auto& field = Engine::GameObject::Create("name").AddComponent<Engine::InputField>();
    ASSERT_TRUE(field.ActivateInputField());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The character after "Raft" takes three bytes in UTF-8, so one backspace has to remove all
    // three. The text is pushed before the key so that there is something to delete.
    std::strcpy(text.text.text, "Raft号");
    Push(text);
    Key(SDLK_BACKSPACE, true);
    Frame();
    EXPECT_EQ(field.GetText(), "Raft");
    Key(SDLK_RETURN, true);
    Frame();
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(EventPumpInput, ANewWindowSizeReachesTheScreenTheCamerasAndTheCanvases) {
    auto& camera = Engine::GameObject::Create("camera").AddComponent<Engine::Camera>();
    auto& canvas = Engine::GameObject::Create("canvas").AddComponent<Engine::Canvas>();
    // No event is pushed by hand here: the real window changes its size and the next frame has to
    // pass it on.
    SDL_SetWindowSize(window.Handle(), 600, 800);
    Frame();
    EXPECT_EQ(Engine::Screen::Width(), 600);
    EXPECT_EQ(Engine::Screen::Height(), 800);
    EXPECT_EQ(camera.PixelWidth(), 600);
    EXPECT_EQ(camera.PixelHeight(), 800);
    EXPECT_EQ(canvas.ScreenSize(), Vector2(600.0f, 800.0f));
    // The screen size is static and outlives the fixture. The checks above are expectations, not
    // assertions, so a failed one still lets the test reach this reset.
    Engine::Screen::Reset();
}

TEST_F(EventPumpInput, ClosingTheWindowAsksTheApplicationToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    // The request has to show on the pump and, within the same frame, on the application.
    EXPECT_TRUE(pump.QuitRequested());
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
