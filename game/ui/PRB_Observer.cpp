#include "game/ui/PRB_Observer.h"

#include "engine/input/Input.h"
#include "game/ui/PRB_CallReciever.h"

namespace Voral::UI {

void PRB_Observer::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    // A receiver's button may close panels and so change what the later ones answer: one only.
    for (const Engine::Ref<PRB_CallReciever>& receiver : OnEscapePressed) {
        if (receiver && receiver->TryInvoke()) {
            return;
        }
    }
}

}  // namespace Voral::UI
