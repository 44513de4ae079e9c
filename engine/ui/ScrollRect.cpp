/*
 * Moves the content by drag, glide and spring-back. Pointer handlers record the grab and place the
 * content directly; LateUpdate lays the content out, then either measures the drag's speed or lets
 * Glide carry that speed on after release. OverEdgeAfter is the shared measure of how far a
 * position lies past the ends, and drag, spring and clamp all correct by its result. Edges are
 * compared in screen pixels while positions and velocity are in content units, with UnitsPerPixel
 * converting between them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Content units per second; a slower axis is stopped, as exponential slowing alone would not reach
// zero.
constexpr float kRestingSpeed = 1.0f;
// Screen pixels; smaller gaps count as none, so rounding noise does not keep the content moving.
constexpr float kSettled = 1e-3f;

// How far a drag past the end shows: less and less of the pull the further it goes, never more
// than the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // A pull of 100 in a view of 200 gives 1 - 1 / 1.275, about 0.216, and so shows as about 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    return _viewport ? _viewport.Get() : GetComponent<RectTransform>();
}

float ScrollRect::UnitsPerPixel() const {
    const RectTransform* viewport = Viewport();
    if (viewport == nullptr) {
        return 1.0f;
    }
    const float pixels = viewport->ScreenRect().width;
    // A viewport 400 units wide that covers 800 pixels gives 0.5. The width ratio serves both
    // axes; a viewport without width on screen falls back to 1.
    return pixels > 0.0f ? viewport->Size().x / pixels : 1.0f;
}

Vector2 ScrollRect::ContentPosition() const {
    return _content ? _content->AnchoredPosition() : Vector2(0.0f);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    const Vector2 now = ContentPosition();
    if (!_horizontal) {
        position.x = now.x;
    }
    if (!_vertical) {
        position.y = now.y;
    }
    if (position != now) {
        // `_content` must be set here; OnDrag and LateUpdate check it first.
        _content->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::OverEdge() const {
    return OverEdgeAfter(Vector2(0.0f));
}

Vector2 ScrollRect::OverEdgeAfter(Vector2 delta) const {
    const RectTransform* viewport = Viewport();
    if (!_content || viewport == nullptr) {
        return Vector2(0.0f);
    }
    const float unitsPerPixel = UnitsPerPixel();
    const Rectangle view = viewport->ScreenRect();
    const Rectangle content = _content->ScreenRect();
    const bool axes[] = {_horizontal, _vertical};
    Vector2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        float low = content.Min()[axis] + delta[axis] / unitsPerPixel;
        float high = content.Max()[axis] + delta[axis] / unitsPerPixel;
        const float excess = view.Size()[axis] - (high - low);
        // Content shorter than the view is treated as if it filled it, with the spare room shared
        // out by the pivot. For a view of 300, content of 100 and pivot y of 1, all 200 go below,
        // so the content rests at the top.
        if (excess > 0.0f) {
            low -= excess * _content->Pivot()[axis];
            high += excess * (1.0f - _content->Pivot()[axis]);
        }
        float pixels = 0.0f;
        if (low > view.Min()[axis]) {
            pixels = view.Min()[axis] - low;
        } else if (high < view.Max()[axis]) {
            pixels = view.Max()[axis] - high;
        }
        offset[axis] = std::abs(pixels) > kSettled ? pixels * unitsPerPixel : 0.0f;
    }
    return offset;
}

void ScrollRect::OnPointerDown(const PointerEvent& event) {
    _velocity = Vector2(0.0f);
    _dragging = true;
    // The newest press takes over the drag; moves and releases of an earlier pointer are then
    // ignored.
    _dragPointer = event.pointerId;
    _pointerStart = event.position;
    _contentStart = ContentPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging || event.pointerId != _dragPointer || !_content) {
        return;
    }
    // Measured from the grab point instead of adding up steps, so content held at an end does not
    // drift away from the pointer.
    Vector2 position = _contentStart + (event.position - _pointerStart) * UnitsPerPixel();
    if (_movement != MovementType::Unrestricted) {
        // The content has not moved yet, so the check gets the planned step from its current
        // place.
        const Vector2 offset = OverEdgeAfter(position - ContentPosition());
        position += offset;
        if (_movement == MovementType::Elastic) {
            const Vector2 view = Viewport()->Size();
            // `position` is at the edge now; taking off the damped correction lets part of the
            // pull show. If the pull went 100 too far in a view of 200, the offset is -100 and the
            // content ends about 43 past the edge.
            position.x -= offset.x != 0.0f ? RubberDelta(offset.x, view.x) : 0.0f;
            position.y -= offset.y != 0.0f ? RubberDelta(offset.y, view.y) : 0.0f;
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == _dragPointer) {
        _dragging = false;
    }
}

void ScrollRect::LateUpdate() {
    if (!_content) {
        return;
    }
    const float seconds = Time::UnscaledDeltaTime();
    // Without elapsed time there is no speed to measure, and the division below would fail.
    if (seconds <= 0.0f) {
        return;
    }
    LayOutContent();
    if (!_dragging) {
        Glide(seconds);
    } else if (_inertia) {
        const Vector2 speed = (ContentPosition() - _previousPosition) / seconds;
        // Blends over several frames so that one jerky frame does not set the glide: a frame of
        // 0.02 seconds moves the velocity 20 percent of the way. The cap prevents overshoot on
        // frames longer than 0.1 seconds.
        _velocity = glm::mix(_velocity, speed, std::min(1.0f, seconds * 10.0f));
    }
    // Updated during glides as well, so a new drag does not count earlier movement as its speed.
    _previousPosition = ContentPosition();
}

void ScrollRect::LayOutContent() {
    // The content's own layout runs in LateUpdate too, maybe after this one: sized late, a grown
    // grid would look like content past its end and be pulled back.
    if (LayoutGroup* group = _content->GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) {
        group->Rebuild();
    } else if (ContentSizeFitter* fitter = _content->GetComponent<ContentSizeFitter>();
               fitter != nullptr && fitter->Enabled()) {
        fitter->Fit();
    }
}

void ScrollRect::Glide(float seconds) {
    const Vector2 offset = OverEdge();
    if (offset == Vector2(0.0f) && _velocity == Vector2(0.0f)) {
        return;
    }
    Vector2 position = ContentPosition();
    const bool axes[] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        // A reference, so SmoothDamp and the lines below update the stored velocity.
        float& speed = _velocity[axis];
        if (!axes[axis]) {
            speed = 0.0f;
        } else if (_movement == MovementType::Elastic && offset[axis] != 0.0f) {
            // The target is the edge itself, and the speed left from the drag or glide flows into
            // the spring.
            position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                               _elasticity, Mathf::Infinity, seconds);
        } else if (_inertia) {
            // The power makes slowing independent of the frame rate: at a rate of 0.135, half a
            // second keeps about 0.37 of the speed.
            speed *= std::pow(_decelerationRate, seconds);
            position[axis] += speed * seconds;
        } else {
            speed = 0.0f;
        }
        if (std::abs(speed) < kRestingSpeed) {
            speed = 0.0f;
        }
    }
    if (_movement == MovementType::Clamped) {
        const Vector2 clamp = OverEdgeAfter(position - ContentPosition());
        position += clamp;
        // A glide that reached the end stops there.
        _velocity.x = clamp.x != 0.0f ? 0.0f : _velocity.x;
        _velocity.y = clamp.y != 0.0f ? 0.0f : _velocity.y;
    }
    SetContentPosition(position);
}

}  // namespace Engine
