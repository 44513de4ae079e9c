/*
 * Rewrites the held object's world rotation from fixed Euler angles in every LateUpdate, so turns
 * inherited from a parent do not last.
 */
#include "game/core/LockRotation.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Voral::Core {

LockRotation::LockRotation() : lockTransform(&GetGameObject()) {}

void LockRotation::LateUpdate() {
    if (Engine::GameObject* held = lockTransform.Get()) {
        held->GetTransform().SetRotation(
            Engine::Mathf::Euler(startRotation.x, startRotation.y, startRotation.z));
    }
}

}  // namespace Voral::Core
