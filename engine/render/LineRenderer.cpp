/*
 * Keeps a line's points, widths and colours, passing single-point access through Checked so that a
 * bad index throws instead of reaching the vector.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // Rejected before the cast, which would turn a negative count into a huge size.
    if (count < 0) {
        throw std::logic_error("LineRenderer: the point count cannot be negative");
    }
    // Existing points keep their values; shrinking drops points from the end.
    _positions.resize(static_cast<std::size_t>(count), Vector3(0.0f));
}

std::size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::logic_error("LineRenderer: point " + std::to_string(index) + " does not exist (" +
                               std::to_string(PositionCount()) + " points)");
    }
    return static_cast<std::size_t>(index);
}

Vector3 LineRenderer::GetPosition(int index) const {
    return _positions[Checked(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    _positions[Checked(index)] = position;
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 point = GetPosition(index);
    // The flag only selects how stored points are read; switching it converts none of them.
    return _useWorldSpace ? point : GetTransform().TransformPoint(point);
}

void LineRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
}

}  // namespace Engine
