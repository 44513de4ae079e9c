#pragma once
#include <string>
#include <string_view>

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

    // Ranges: mass 0.01 to 1000000, drag and angularDrag 0 to 100; the rigid body refuses what is
    // outside them.
    static constexpr float kLeastMass = 0.01f;
    static constexpr float kMostMass = 1e6f;
    static constexpr float kMostDrag = 100.0f;

    void ReadJson(Engine::JsonReader& reader);
    // Clamps every number into its range, reporting each one outside as `file`: `at`.member.
    void Check(std::string_view file, const std::string& at);
    Engine::RigidbodyConstraints Constraints() const;
    void ApplyTo(Engine::Rigidbody& body) const;
};

}  // namespace Tilefleet::Content
