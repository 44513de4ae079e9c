/*
 * Switches its own object off in an update that finds mouse button 0 held down.
 */
#include "game/ui/LoopObj.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace Voral::UI {

void LoopObj::Update() {
    if (Engine::Input::GetMouseButton(0)) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace Voral::UI
