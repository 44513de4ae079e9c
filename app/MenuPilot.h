#pragma once
#include "engine/core/Object.h"

namespace Engine {
class Button;
}

namespace Tilefleet {

// The autopilot's hand on the menus of the level scene, called once a frame with the steering. It
// waits while an advertisement is on screen and acts on a control only once it can be pressed:
// - the start screen: Start;
// - a won stage: the health deal and then the damage deal whenever money covers their price, the
//   extra-unit deal by video (it is never sold for money), then Next;
// - a lost stage: the revival by video while it is offered, else Next (back to the start screen).
// Each press waits kSecondsBetweenPresses, so that a watcher sees what happened.
class MenuPilot {
public:
    static constexpr double kSecondsBetweenPresses = 1.0;

    void Act();

private:
    bool Press(Engine::Button* button);
    bool ActOnWin();
    bool ActOnLoss();

    Engine::ObjectId _manager;
    double _nextPress = 0.0;
};

}  // namespace Tilefleet
