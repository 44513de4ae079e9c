#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Voral::UI {

// The phone's hardware keys: Home, Back (Escape) and Menu quit the game; the other keys are only
// logged. With a quit question set (the desktop, where Escape is a key pressed to close a panel),
// Escape is left to the Back key's receivers and Home and Menu ask before quitting.
class PhoneRealButtonsObserver : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _quitQuestion;

    void Update() override;

private:
    static void LogPressedKeys();
};

}  // namespace Voral::UI
