#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rectangle.h"

namespace Engine {

// The root of a widget tree drawn over the screen. Widgets are laid out in canvas units on a
// reference resolution (1080 x 1920); scaling with the screen size, a canvas unit is `ScaleFactor()`
// pixels, chosen between fitting the width (match 0) and the height (match 1) on a log scale.
// The canvas places its own transform at the screen's centre and scales it by that factor, so a
// widget's world position is its position in screen pixels, (0, 0) at the bottom left.
// Its object should be a scene root.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    Canvas();
    ~Canvas() override;

    // Enabled canvases, lowest sorting order first (drawn first); equal orders in enabling order.
    static std::vector<Canvas*> AllEnabled();

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize mode.
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float factor);
    // The screen the canvas covers, in pixels.
    Vector2 ScreenSize() const { return _screen; }
    void SetScreenSize(Vector2 pixels);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const { return _screen / ScaleFactor(); }
    // The canvas's own rectangle in canvas units, centred on its transform.
    Rectangle LocalRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Runs a change of the canvas's size, keeping every widget's anchored position.
    template <class Change>
    void Relayout(Change change);
    void PlaceTransform();
    void Unlist();

    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference{1080.0f, 1920.0f};
    float _match = 0.0f;
    float _constantScale = 1.0f;
    Vector2 _screen{1080.0f, 1920.0f};
    int _sortingOrder = 0;
};

}  // namespace Engine
