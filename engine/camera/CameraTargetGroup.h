#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// A set of objects for a camera to frame together. Each member has a weight (how strongly it pulls
// the framing: 0 not at all, the heaviest fully) and a radius (how much room it needs around its
// position). Members whose object is gone or whose weight is 0 are left out of the framing.
class CameraTargetGroup : public Component {
public:
    struct Member {
        Ref<GameObject> target;
        float weight = 1.0f;
        float radius = 1.0f;

        // The member's transform, or null once its object is gone.
        Transform* GetTarget() const;
    };

    // Centre: the middle of the box around every weighted member's sphere. Average: the members'
    // weighted mean position.
    enum class PositionMode { GroupCenter, GroupAverage };

    PositionMode Mode() const { return _mode; }
    void SetMode(PositionMode mode) { _mode = mode; }

    // Adds a member, or updates weight and radius when the transform is a member already.
    void AddMember(Transform& target, float weight, float radius);
    // Returns whether it was a member.
    bool RemoveMember(const Transform& target);
    // Index of the member, or -1.
    int FindMember(const Transform& target) const;
    int MemberCount() const { return static_cast<int>(_members.size()); }
    Member& GetMember(int index) { return _members.at(static_cast<std::size_t>(index)); }
    const Member& GetMember(int index) const { return _members.at(static_cast<std::size_t>(index)); }
    std::vector<Member>& Members() { return _members; }
    // Drops members whose object is gone.
    void RemoveDeadMembers();

    // True while no member counts for the framing.
    bool IsEmpty() const;
    // Where the camera should aim (by the mode); the group's own position while it is empty.
    Vector3 Center() const;
    Vector3 AveragePosition() const;
    // The radius of a sphere about Center() holding every weighted member's sphere.
    float Radius() const;
    // The box around every weighted member's sphere; zero-sized at Center() while empty.
    void BoundingBox(Vector3& min, Vector3& max) const;

private:
    // A member's sphere as it counts for the framing: lighter members are drawn towards the average
    // and shrunk, so a member fades in smoothly as its weight grows.
    struct Sphere {
        Vector3 center;
        float radius;
    };
    template <class Visit>
    void ForEachSphere(Visit visit) const;
    float MaxWeight() const;

    std::vector<Member> _members;
    PositionMode _mode = PositionMode::GroupCenter;
};

}  // namespace Engine
