/*
 * Builds a ring of blocks under one object and shows as many of them as a material property calls
 * for. Awake makes the blocks once; LateUpdate then reads the angle from the ring's material each
 * frame and switches the blocks on or off. Changing that property is therefore enough to move the
 * fill.
 */
#include "engine/render/ArcRing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ArcRing::ArcRing(int segments, float radius, Color color)
    : _segments(std::max(segments, 1)), _radius(radius), _material(Material::Create("ArcRing", color)) {
    // An unset float reads as 0, which would show a full ring, so the ring is emptied here.
    _material->SetFloat(kArcProperty, 360.0f);
}

void ArcRing::Awake() {
    const float step = 360.0f / static_cast<float>(_segments);
    // Each segment is a flat block on the circle, long enough to close the gap to the next one.
    const float length = 2.0f * _radius * std::tan(step * 0.5f * Mathf::Deg2Rad) * 0.9f;
    auto mesh = Mesh::Create("Cube");
    for (int i = 0; i < _segments; ++i) {
        GameObject& part = GameObject::Create("Segment" + std::to_string(i), &GetTransform());
        // Clockwise from the top of the ring, as a clock's hand runs.
        const float angle = static_cast<float>(i) * step + step * 0.5f;
        const float radians = angle * Mathf::Deg2Rad;
        part.GetTransform().SetLocalPosition(
            {_radius * std::sin(radians), 0.0f, _radius * std::cos(radians)});
        part.GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
        part.GetTransform().SetLocalScale({length, 0.05f, _radius * 0.25f});
        part.AddComponent<MeshFilter>().SetMesh(mesh);
        part.AddComponent<MeshRenderer>().SetSharedMaterial(_material);
        _parts.emplace_back(&part);
    }
    // Hides the surplus blocks at once, before the first regular LateUpdate.
    LateUpdate();
}

int ArcRing::ShownSegments() const {
    // With 12 segments and the property at 270, a quarter is filled and 3 show. The small addend
    // keeps a product such as 2.9999998 from being floored to 2.
    const float filled = std::clamp((360.0f - _material->GetFloat(kArcProperty)) / 360.0f, 0.0f, 1.0f);
    return static_cast<int>(std::floor(filled * static_cast<float>(_segments) + 1e-4f));
}

void ArcRing::LateUpdate() {
    const int shown = ShownSegments();
    for (int i = 0; i < static_cast<int>(_parts.size()); ++i) {
        if (GameObject* part = _parts[static_cast<std::size_t>(i)].Get()) {
            part->SetActive(i < shown);
        }
    }
}

}  // namespace Engine
