#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// Base of everything a canvas draws: a colour (multiplied into the look) and whether presses can
// land on it. Presses land on a graphic even where it is fully transparent.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour's alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    // Drawn at all: enabled, active in the hierarchy and not fully faded out.
    bool IsVisible() const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace Engine
