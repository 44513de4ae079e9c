/*
 * Reads a vessel's body settings from JSON, clamps the numbers and sets them on a rigid body.
 * Check has to run between ReadJson and ApplyTo, because ApplyTo passes the values on as they are.
 */
#include "content/vessels/ShipBodyDef.h"

#include "content/DataFields.h"

namespace Tilefleet::Content {

void ShipBodyDef::ReadJson(Engine::JsonReader& reader) {
    reader.Read("mass", Mass);
    reader.Read("drag", Drag);
    reader.Read("angularDrag", AngularDrag);
    reader.Read("useGravity", UseGravity);
    reader.Read("freezePositionY", FreezePositionY);
    reader.Read("freezeRotationX", FreezeRotationX);
    reader.Read("freezeRotationY", FreezeRotationY);
    reader.Read("freezeRotationZ", FreezeRotationZ);
}

// Only the numbers have a range to keep; the switches are valid either way.
void ShipBodyDef::Check(std::string_view file, const std::string& at) {
    DataFields::Clamp(file, at + ".mass", Mass, kLeastMass, kMostMass);
    DataFields::Clamp(file, at + ".drag", Drag, 0.0f, kMostDrag);
    DataFields::Clamp(file, at + ".angularDrag", AngularDrag, 0.0f, kMostDrag);
}

Engine::RigidbodyConstraints ShipBodyDef::Constraints() const {
    using Engine::RigidbodyConstraints;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // Adds one flag to the set and leaves the others as they were. With the default fields the
    // calls below give FreezePositionY, FreezeRotationX and FreezeRotationZ combined, without
    // FreezeRotationY.
    const auto freeze = [&](bool on, RigidbodyConstraints axis) {
        if (on) {
            constraints = constraints | axis;
        }
    };
    freeze(FreezePositionY, RigidbodyConstraints::FreezePositionY);
    freeze(FreezeRotationX, RigidbodyConstraints::FreezeRotationX);
    freeze(FreezeRotationY, RigidbodyConstraints::FreezeRotationY);
    freeze(FreezeRotationZ, RigidbodyConstraints::FreezeRotationZ);
    return constraints;
}

void ShipBodyDef::ApplyTo(Engine::Rigidbody& body) const {
    body.SetMass(Mass);
    body.SetDrag(Drag);
    body.SetAngularDrag(AngularDrag);
    body.SetUseGravity(UseGravity);
    body.SetConstraints(Constraints());
}

}  // namespace Tilefleet::Content
