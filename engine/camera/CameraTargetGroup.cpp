/*
 * Reduces a weighted set of objects to a position, a box and a radius. Members whose object is
 * gone or whose weight is too small are left out of the results but stay in the list. The box and
 * the radius are both built from spheres, one for each member that counts, scaled by its weight
 * against the heaviest. With nothing to count, the position falls back to the group's own and the
 * radius is zero.
 */
#include "engine/camera/CameraTargetGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Weights below this count as none, which also keeps the divisions by total and by heaviest weight
// away from zero.
constexpr float kMinWeight = 1e-4f;
}  // namespace

// Members refer to the object rather than its transform, so a target that is gone reads as null
// here and callers must check for it.
Transform* CameraTargetGroup::Member::GetTarget() const {
    GameObject* object = target.Get();
    return object == nullptr ? nullptr : &object->GetTransform();
}

// A target is listed once at most: adding it again replaces its weight and radius.
void CameraTargetGroup::AddMember(Transform& target, float weight, float radius) {
    const int index = FindMember(target);
    if (index >= 0) {
        Member& member = _members[static_cast<std::size_t>(index)];
        member.weight = weight;
        member.radius = radius;
        return;
    }
    _members.push_back(Member{Ref<GameObject>(&target.GetGameObject()), weight, radius});
}

bool CameraTargetGroup::RemoveMember(const Transform& target) {
    const int index = FindMember(target);
    if (index < 0) {
        return false;
    }
    _members.erase(_members.begin() + index);
    return true;
}

// Members without an object yield null and so never match.
int CameraTargetGroup::FindMember(const Transform& target) const {
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].GetTarget() == &target) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CameraTargetGroup::RemoveDeadMembers() {
    std::erase_if(_members, [](const Member& member) { return !member.target; });
}

float CameraTargetGroup::MaxWeight() const {
    // Starting from zero means that an empty group, or one with only negative weights, reports 0
    // and counts as empty.
    float heaviest = 0.0f;
    for (const Member& member : _members) {
        if (member.target) {
            heaviest = std::max(heaviest, member.weight);
        }
    }
    return heaviest;
}

bool CameraTargetGroup::IsEmpty() const {
    return MaxWeight() < kMinWeight;
}

Vector3 CameraTargetGroup::AveragePosition() const {
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (const Member& member : _members) {
        const Transform* target = member.GetTarget();
        if (target != nullptr && member.weight >= kMinWeight) {
            sum += target->Position() * member.weight;
            total += member.weight;
        }
    }
    // Weights 1 and 3 at x = 0 and x = 4 average to x = 3.
    return total < kMinWeight ? GetTransform().Position() : sum / total;
}

// Visits one sphere per counting member. With a heaviest weight of 2, a member of weight 1 and
// radius 3 has a share of 0.5: its sphere sits halfway between the average and the target, with
// radius 1.5. A member whose weight fades out thus slides into the average instead of dropping out
// abruptly.
template <class Visit>
void CameraTargetGroup::ForEachSphere(Visit visit) const {
    const float heaviest = MaxWeight();
    if (heaviest < kMinWeight) {
        return;
    }
    const Vector3 average = AveragePosition();
    for (const Member& member : _members) {
        const Transform* target = member.GetTarget();
        if (target == nullptr || member.weight < kMinWeight) {
            continue;
        }
        const float share = member.weight / heaviest;
        visit(Sphere{Mathf::Lerp(average, target->Position(), share), member.radius * share});
    }
}

void CameraTargetGroup::BoundingBox(Vector3& min, Vector3& max) const {
    bool first = true;
    ForEachSphere([&](const Sphere& sphere) {
        const Vector3 low = sphere.center - Vector3(sphere.radius);
        const Vector3 high = sphere.center + Vector3(sphere.radius);
        // The first sphere overwrites min and max instead of merging with them, so callers may
        // pass uninitialized vectors, as Center does.
        min = first ? low : glm::min(min, low);
        max = first ? high : glm::max(max, high);
        first = false;
    });
    // Still set only if no sphere was visited; the box then shrinks to a single point.
    if (first) {
        min = max = GetTransform().Position();
    }
}

Vector3 CameraTargetGroup::Center() const {
    if (_mode == PositionMode::GroupAverage) {
        return AveragePosition();
    }
    Vector3 min;
    Vector3 max;
    BoundingBox(min, max);
    return (min + max) * 0.5f;
}

float CameraTargetGroup::Radius() const {
    // Measured from the center of the current mode, so changing the mode can change the radius. A
    // sphere of radius 1 whose center lies 4 away needs 5.
    const Vector3 center = Center();
    float radius = 0.0f;
    ForEachSphere([&](const Sphere& sphere) {
        radius = std::max(radius, Mathf::Distance(center, sphere.center) + sphere.radius);
    });
    return radius;
}

}  // namespace Engine
