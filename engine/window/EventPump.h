#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

struct SDL_MouseWheelEvent;

namespace Engine {

class Window;

// Takes SDL's events and feeds them to the engine: the left mouse button is finger 0 and mouse
// button 0 together (the right and middle buttons are buttons 1 and 2), the wheel is the mouse's
// scroll, each SDL finger is a touch of its own (ids from 1), keys become KeyCodes (Escape is the
// Back key), typed text goes to the focused InputField. Positions become screen pixels, (0, 0) at the bottom
// left. A change of the window's size goes to ScreenSync; closing the window asks the running Application to
// quit. Dear ImGui sees every event first; while one of its windows wants the mouse or the keyboard, the game
// does not get presses (releases of what the game holds still reach it).
class EventPump {
public:
    explicit EventPump(Window& window);

    // Handles every waiting event; usable as the Application's input poll hook.
    void Pump();
    // Whether a close of the window has been asked for.
    bool QuitRequested() const { return _quitRequested; }

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };

    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromTouchPoint(float x, float y) const;
    int FingerId(std::int64_t device, std::int64_t finger, bool make);
    void HandleMouseButton(int button, bool down, Vector2 position, bool guiWantsMouse);
    void HandleMouseMotion(Vector2 position);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleKey(int sdlKey, bool down, bool repeat, bool guiWantsKeyboard);
    void HandleText(const char* text, bool guiWantsKeyboard);
    void RequestQuit();

    Window& _window;
    std::vector<Finger> _fingers;
    bool _leftHeld = false;
    bool _buttonsHeld[3] = {false, false, false};
    bool _quitRequested = false;
};

}  // namespace Engine
