#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Voral::UI {

// A button the Back key may press: a panel's close or "no" button.
class PRB_CallReciever : public Engine::Component {
public:
    // Takes the button on the same object.
    void Awake() override;
    // Runs the button's click handlers when its object is shown and the button interactable;
    // answers whether it did.
    bool TryInvoke();

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Voral::UI
