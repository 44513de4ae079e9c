#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// One framing a CameraBrain can take: the enabled virtual camera with the highest priority is live
// (on a tie, the one enabled last). It sits at its follow target plus a world-space offset (at its
// own position without one) and faces its look-at target (keeps its own rotation without one). A
// target that carries a CameraTargetGroup stands for the group's centre.
class VirtualCamera : public Component {
public:
    struct State {
        Vector3 position{0.0f};
        Quaternion rotation = kIdentityRotation;
        float fieldOfView = 60.0f;
        float orthographicSize = 5.0f;
    };

    // The live virtual camera now, or null when none is enabled.
    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& AllEnabled();

    ~VirtualCamera() override;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool IsLive() const { return Live() == this; }

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);
    Vector3 FollowOffset() const { return _offset; }
    void SetFollowOffset(Vector3 offset) { _offset = offset; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Where a camera following this one stands and looks this frame.
    State ComputeState() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static Vector3 AimPoint(const Transform& target);
    void Unlist();

    int _priority = 10;
    Ref<GameObject> _follow;
    Ref<GameObject> _lookAt;
    Vector3 _offset{0.0f, 0.0f, -10.0f};
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    std::uint64_t _enabledSerial = 0;
};

}  // namespace Engine
