#include "content/vessels/ShipBodyDef.h"

#include "engine/log/Log.h"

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
    if (!(Mass > 0.0f)) {
        Engine::Log::Error("A vessel's body mass must be above zero; 10 is used");
        Mass = 10.0f;
    }
}

Engine::RigidbodyConstraints ShipBodyDef::Constraints() const {
    using Engine::RigidbodyConstraints;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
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
