/*
 * Keeps a list of the enabled canvases and derives each canvas's scale and transform from its
 * screen, mode and reference resolution. Setters that affect the size check or clamp their input,
 * then go through Relayout, which changes the field and places the transform again inside
 * RectTransform::KeepAnchoredPositions. The list holds raw pointers, so both disabling and
 * destruction take the canvas off it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void RequirePositive(Vector2 size, const char* what) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        throw std::logic_error(std::string("Canvas: the ") + what + " needs a positive width and height");
    }
}
}  // namespace

Canvas::Canvas() {
    PlaceTransform();
}

Canvas::~Canvas() {
    Unlist();
}

std::vector<Canvas*> Canvas::AllEnabled() {
    // Sorts a copy: the list itself stays in enabling order, which the stable sort keeps among
    // equal sorting orders.
    std::vector<Canvas*> sorted = Registry();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return sorted;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Unlist();
}

void Canvas::Unlist() {
    std::erase(Registry(), this);
}

template <class Change>
void Canvas::Relayout(Change change) {
    RectTransform::KeepAnchoredPositions(GetGameObject(), false, [&] {
        change();
        PlaceTransform();
    });
}

void Canvas::SetMode(ScaleMode mode) {
    Relayout([&] { _mode = mode; });
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    RequirePositive(resolution, "reference resolution");
    Relayout([&] { _reference = resolution; });
}

void Canvas::SetMatchWidthOrHeight(float match) {
    Relayout([&] { _match = Mathf::Clamp01(match); });
}

void Canvas::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        throw std::logic_error("Canvas: the scale factor must be positive");
    }
    Relayout([&] { _constantScale = factor; });
}

void Canvas::SetScreenSize(Vector2 pixels) {
    RequirePositive(pixels, "screen");
    Relayout([&] { _screen = pixels; });
}

float Canvas::ScaleFactor() const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _constantScale;
    }
    // Blending in log space treats halving and doubling alike.
    const float logWidth = std::log2(_screen.x / _reference.x);
    const float logHeight = std::log2(_screen.y / _reference.y);
    // With match 0.5, a 2160 x 1920 screen on a 1080 x 1920 reference has logs 1 and 0, which
    // blend to 0.5: a factor of about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

Rectangle Canvas::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

void Canvas::PlaceTransform() {
    Transform& transform = GetTransform();
    transform.SetPosition(Vector3(_screen * 0.5f, 0.0f));
    transform.SetLocalScale(Vector3(ScaleFactor()));
    transform.SetRotation(kIdentityRotation);
}

}  // namespace Engine
