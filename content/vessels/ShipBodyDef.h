#pragma once
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"

namespace Tilefleet::Content {

// A vessel's rigid body, from "body" of a vessel in data/vessels.json. A ship floats: no gravity,
// held on the sea plane and upright, free to turn about the vertical.
struct ShipBodyDef {
    float Mass = 10.0f;
    float Drag = 1.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = false;
    bool FreezePositionY = true;
    bool FreezeRotationX = true;
    bool FreezeRotationY = false;
    bool FreezeRotationZ = true;

    void ReadJson(Engine::JsonReader& reader);
    Engine::RigidbodyConstraints Constraints() const;
    void ApplyTo(Engine::Rigidbody& body) const;
};

}  // namespace Tilefleet::Content
