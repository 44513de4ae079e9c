#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class LineRenderer;
}  // namespace Engine

namespace Voral::BossModule {

// A shield beam from this object to its target, drawn once on the first frame.
class ShieldLine : public Engine::Component {
public:
    // Where the beam starts above its source.
    static constexpr float kRise = 3.0f;

    Engine::Ref<Engine::GameObject> Target;
    // A line of three points.
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    void Start() override;

    // Lays the three points of a beam from `source` to `target`: the first kRise above the source,
    // the last at the target, the middle one halfway. Nothing happens without a line or a target.
    static void DrawBeam(Engine::LineRenderer* line, const Engine::Transform& source,
                         const Engine::GameObject* target);
};

}  // namespace Voral::BossModule
