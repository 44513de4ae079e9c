#pragma once
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {
class Transform;
}

namespace InGamePopUps {

// How one kind of floating note looks and moves: its icon and text, where it starts beside its
// anchor (screen pixels), how far it drifts and how its drift, size and opacity run over its
// normalised lifetime.
class IGPopUpPreset {
public:
    // The note's icon: a sprite name tinted by a colour.
    struct Icon {
        std::string sprite;
        Engine::Color color = Engine::Color::White();
    };

    Icon icon;
    std::string text = "+ 1";
    Engine::Vector2 localOffset{0.0f, 1.0f};
    float flyDuration = 1.0f;
    Engine::Vector2 animationArea{50.0f, 50.0f};
    Engine::AnimationCurve flyVerticalSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve flyHorizontalSpeedCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    Engine::AnimationCurve sizeCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve alphaCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // Degrees.
    Engine::Vector3 customIconRotation{0.0f};

    // Shows this preset over `popUpAnchor` through the scene's pop-up system.
    void ShowThisPreset(const Engine::Transform& popUpAnchor) const;
};

}  // namespace InGamePopUps
