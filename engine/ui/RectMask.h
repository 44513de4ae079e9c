#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Clips the widgets below its object to the object's rectangle: what lies outside is neither
// drawn nor pressable. A scroll view's viewport carries one. A disabled mask clips nothing.
class RectMask : public Component {
public:
    // The enabled mask on `object`, or null.
    static const RectMask* On(const GameObject& object);
    // Whether an enabled mask on `object` leaves the screen point outside.
    static bool Hides(const GameObject& object, Vector2 screenPoint);
};

}  // namespace Engine
