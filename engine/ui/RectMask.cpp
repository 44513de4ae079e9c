/*
 * Both checks look the mask up on the given object itself, not its ancestors, and Hides answers
 * false when the object has no enabled mask or no RectTransform.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

const RectMask* RectMask::On(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask != nullptr && mask->Enabled() ? mask : nullptr;
}

bool RectMask::Hides(const GameObject& object, Vector2 screenPoint) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return On(object) != nullptr && rect != nullptr && !rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Engine
