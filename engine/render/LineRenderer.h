#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A strip through a list of points, its width and colour running from the start to the end values.
// Points are in world space, or in the object's local space when UseWorldSpace is off.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // The index must be below PositionCount (std::logic_error otherwise).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    // The point in world space, whichever space the line uses.
    Vector3 WorldPosition(int index) const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end);
    void SetWidth(float width) { SetWidth(width, width); }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end);
    void SetColor(Color color) { SetColors(color, color); }

private:
    std::size_t Checked(int index) const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
};

}  // namespace Engine
