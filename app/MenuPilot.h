#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/balance/LevelManager.h"
#include "game/balance/NewTowerMenu.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tilefleet {

// The autopilot's hand on the menus of the level scene, called once a frame with the steering. It
// waits while an advertisement is on screen and acts on a control only once it can be pressed:
// - the start-up scene: OK on the age and system notices, accept on the privacy panel, then the
//   permission button (never the user notice, whose OK quits);
// - the tower panel and the new-tower offer, whenever one is shown: declined (the tower panel's
//   Skip, the offer's Skip);
// - the help panel of play, which pauses the game whenever it is shown: declined;
// - the start screen: Start;
// - a won stage: the health deal and then the damage deal whenever money covers their price, the
//   extra-unit deal by video (it is never sold for money), then Next;
// - a lost stage: the revival by video while it is offered, else Next (back to the start screen).
// It asks for one video per result menu: a request the bridge refuses is not repeated.
// Each press waits kSecondsBetweenPresses, so that a watcher sees what happened.
class MenuPilot {
public:
    static constexpr double kSecondsBetweenPresses = 1.0;
    // Told of every control about to be pressed (an input recording keeps them).
    static inline std::function<void(Engine::Button&)> OnPress;

    void Act();

private:
    bool Press(Engine::Button* button);
    // True while the start-up scene or a notice is on screen.
    bool ActOnStartup();
    static Engine::Button* ShownButton(const Engine::GameObject* panel, const char* path);
    bool DeclineTowerOffers(const Voral::Balance::LevelManager& manager);
    bool DeclineHelp();
    bool ActOnWin();
    bool ActOnLoss();

    Engine::ObjectId _manager;
    // The scene's tower offer panel, shown or not: looked up once per scene, not every frame.
    Engine::Ref<Voral::Balance::NewTowerMenu> _offer;
    Voral::Balance::LevelManager::Phase _phase = Voral::Balance::LevelManager::Phase::StartScreen;
    bool _videoAsked = false;
    double _nextPress = 0.0;
};

}  // namespace Tilefleet
