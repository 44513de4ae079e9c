#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class LineRenderer;
}  // namespace Engine

// A shield beam that follows its ends: drawn again every frame, so it stays on a source and a
// target that move.
class ShieldLineUpdate : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Target;
    // A line of three points.
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    void Update() override;
};
