/*
 * Combines a graphic's own alpha with that of its canvas groups to decide whether it shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

float Graphic::EffectiveAlpha() const {
    return _color.a * CanvasGroup::AlphaFor(GetGameObject());
}

bool Graphic::IsVisible() const {
    return IsActiveAndEnabled() && EffectiveAlpha() > 0.0f;
}

}  // namespace Engine
