#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Sizes its widget to what its children need along the axes asked: the preferred size of a layout
// group on the same object (which then calls Fit before placing its children), else the box around
// the active children as they stand. Every frame in LateUpdate, or at once through Fit; only a
// change is written.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // The size the children ask for.
    Vector2 PreferredSize() const;
    void Fit();
    void LateUpdate() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Engine
