#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class GameObject;
class Material;

// A flat ring in the world, lying on its object's XZ plane, drawn as a filled arc: segments from
// the arc's start angle (the ring's float property "_Arc2", in degrees) round to 360 are shown,
// the others hidden. "_Arc2" = 360 shows an empty ring, 0 a full one. The segments are children
// made on Awake; the material is the ring's own, so rings never share their fill.
class ArcRing : public Component {
public:
    static constexpr const char* kArcProperty = "_Arc2";

    ArcRing(int segments, float radius, Color color);

    const std::shared_ptr<Material>& FillMaterial() const { return _material; }
    // How many segments are shown now.
    int ShownSegments() const;

    void Awake() override;
    void LateUpdate() override;

private:
    int _segments;
    float _radius;
    std::shared_ptr<Material> _material;
    std::vector<Ref<GameObject>> _parts;
};

}  // namespace Engine
