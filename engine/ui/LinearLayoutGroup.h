#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical, from the top), `Spacing` apart, each
// keeping its own size, or taking the inner size across the line when `StretchAcross`.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool StretchAcross() const { return _stretchAcross; }
    void SetStretchAcross(bool stretch) { _stretchAcross = stretch; }

    Vector2 PreferredSize() const override;

protected:
    // 0: a row, 1: a column.
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    void Arrange(Vector2 inner) override;

private:
    int _axis;
    float _spacing = 0.0f;
    bool _stretchAcross = false;
};

}  // namespace Engine
