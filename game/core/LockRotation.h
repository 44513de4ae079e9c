#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Voral::Core {

// Holds an object's world orientation fixed, after all other per-frame work.
class LockRotation : public Engine::Component {
public:
    LockRotation();

    // The object held; its own object unless set otherwise.
    Engine::Ref<Engine::GameObject> lockTransform;
    // The orientation held, as Euler angles in degrees.
    Engine::Vector3 startRotation{0.0f};

    void LateUpdate() override;
};

}  // namespace Voral::Core
