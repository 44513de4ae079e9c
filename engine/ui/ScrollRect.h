#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A scroll view: the player drags its content (a child of the viewport, usually the scroll view's
// own object, which should carry a RectMask) along the axes allowed. Let go, the content glides on
// and slows down (inertia), and at the ends it either springs back after going past (Elastic),
// stops hard (Clamped) or goes on (Unrestricted). Content smaller than the viewport rests at its
// pivot's side. Presses on buttons in the content still drag it once the pointer has travelled
// a few pixels (the event system hands the drag over). Runs in LateUpdate on unscaled time, after
// laying out the content (its layout group or size fitter) so it measures the content's final size.
class ScrollRect : public Selectable {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The rectangle the content shows through; the scroll view's own when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    // Seconds the content takes to spring back into place.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of the speed kept after one second of gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // Canvas units per second of the content's glide.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool Dragging() const { return _dragging; }
    // How far the content must move to lie within the viewport's ends, in content units.
    Vector2 OverEdge() const;

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void LateUpdate() override;

private:
    // Content units per screen pixel.
    float UnitsPerPixel() const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    // OverEdge as if the content were moved by `delta`.
    Vector2 OverEdgeAfter(Vector2 delta) const;
    void LayOutContent();
    void Glide(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity{0.0f};
    bool _dragging = false;
    int _dragPointer = 0;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    Vector2 _previousPosition{0.0f};
};

}  // namespace Engine
