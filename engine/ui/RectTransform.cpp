/*
 * Works out a widget's rectangle from its anchors, pivot and size delta. No rectangle is cached:
 * LocalRect asks ParentRect, which asks the parent's LocalRect, and so on up to a canvas or an
 * object that is neither widget nor canvas. The Transform stores a plain local position, so the
 * anchored position is derived from it on each read. A change of anchors, pivot or size would
 * therefore shift what AnchoredPosition reports; those setters go through ChangeLayout, which
 * records the positions, applies the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// Interpolates each axis with its own factor, so x and y of the pivot act separately.
Vector2 LerpPoint(Vector2 a, Vector2 b, Vector2 t) {
    return a + (b - a) * t;
}
}  // namespace

namespace {
// The lists of one KeepAnchoredPositions call; there is one per call in progress (a change may
// move rectangles again), kept between calls so that layout changes stop allocating once the
// largest tree has been seen. A deque, so a deeper call's new lists leave the others in place.
struct KeptPositions {
    std::vector<RectTransform*> below;
    std::vector<std::pair<Ref<RectTransform>, Vector2>> kept;
};
std::deque<KeptPositions> keptPositions;
// Equals the nesting depth of running calls; entries below this index are taken. The state is
// shared without a lock, so layout changes must stay on one thread.
std::size_t keptInUse = 0;
}  // namespace

void RectTransform::KeepAnchoredPositions(GameObject& root, bool includeRoot,
                                          const std::function<void()>& change) {
    if (keptInUse == keptPositions.size()) {
        keptPositions.emplace_back();
    }
    KeptPositions& lists = keptPositions[keptInUse++];
    // Gives the lists back on every way out, also when `change` throws. Clearing keeps the
    // vectors' capacity for the next call, and nested calls end in reverse order, so lowering the
    // count frees the right entry.
    struct Release {
        KeptPositions& lists;
        ~Release() {
            lists.below.clear();
            lists.kept.clear();
            --keptInUse;
        }
    } release{lists};
    root.GetComponentsInChildren(lists.below, true);
    std::vector<std::pair<Ref<RectTransform>, Vector2>>& kept = lists.kept;
    for (RectTransform* rect : lists.below) {
        if (includeRoot || &rect->GetGameObject() != &root) {
            // Read before `change` runs, while the old anchors and parent sizes still apply.
            kept.emplace_back(Ref<RectTransform>(rect), rect->AnchoredPosition());
        }
    }
    change();
    // Parents come first, so each child is placed in its parent's final rectangle.
    for (const auto& [rect, position] : kept) {
        // `change` may run arbitrary code, so a reference that no longer holds a widget is
        // skipped.
        if (rect) {
            rect->SetAnchoredPosition(position);
        }
    }
}

template <class Change>
void RectTransform::ChangeLayout(Change change) {
    KeepAnchoredPositions(GetGameObject(), true, change);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeLayout([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeLayout([&] { _sizeDelta = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        throw std::logic_error("RectTransform: axis must be 0 (x) or 1 (y)");
    }
    const float parentSize = ParentRect().Size()[axis];
    Vector2 sizeDelta = _sizeDelta;
    // Solves LocalRect's size formula for the delta. In a parent 400 wide with anchors 0.25 and
    // 0.75 the span is 200, so a size of 300 needs a delta of 100.
    sizeDelta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform& transform = GetTransform();
    const Vector2 local = AnchorReference(ParentRect()) + position;
    // Keeps z, which layout does not control.
    transform.SetLocalPosition(Vector3(local, transform.LocalPosition().z));
}

Vector3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}

void RectTransform::SetLocalScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

Rectangle RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    if (parent == nullptr) {
        return {};
    }
    // A canvas takes precedence over a RectTransform on the same parent.
    if (const auto* canvas = parent->GetComponent<Canvas>()) {
        return canvas->LocalRect();
    }
    if (const auto* rect = parent->GetComponent<RectTransform>()) {
        return rect->LocalRect();
    }
    return {};
}

// The point that anchored position zero refers to: the pivot's fraction of the way between the two
// anchor corners. With a parent from -200 to 200, anchors 0 and 1 and pivot 0.25, it lies at -100.
Vector2 RectTransform::AnchorReference(const Rectangle& parent) const {
    const Vector2 low = parent.Min() + parent.Size() * _anchorMin;
    const Vector2 high = parent.Min() + parent.Size() * _anchorMax;
    return LerpPoint(low, high, _pivot);
}

Rectangle RectTransform::LocalRect() const {
    if (const auto* canvas = GetComponent<Canvas>()) {
        return canvas->LocalRect();
    }
    // With a parent 400 wide, anchors 0 and 1 and a delta of -20, the width is 380; a pivot of 0.5
    // then puts the left edge at -190.
    const Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rectangle RectTransform::ScreenRect() const {
    const Rectangle local = LocalRect();
    const Transform& transform = GetTransform();
    // All four corners are needed because under rotation any of them can be the outermost.
    const Vector2 corners[] = {
        local.Min(), local.Max(), {local.x, local.y + local.height}, {local.x + local.width, local.y}};
    Vector2 min(transform.TransformPoint(Vector3(corners[0], 0.0f)));
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        const Vector2 point(transform.TransformPoint(Vector3(corner, 0.0f)));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rectangle::FromMinMax(min, max);
}

}  // namespace Engine
