/*
 * Plays one note's flight. Place sets the look and activates the object, then one of the two start
 * methods stores the origin and calls Launch. From there Update advances _t, and Apply turns it
 * into position, scale and opacity until the note deactivates itself and is free for reuse.
 */
#include "game/support/IGPopUpSample.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace InGamePopUps {

void IGPopUpSample::SetWidgets(Engine::CanvasGroup& group, Engine::Image& iconRenderer,
                               Engine::Text& textRenderer) {
    _group = &group;
    _iconRenderer = &iconRenderer;
    _textRenderer = &textRenderer;
}

void IGPopUpSample::Awake() {
    _mainCam = Engine::Camera::Main();
}

void IGPopUpSample::Place(Engine::Vector2 screenPoint, const IGPopUpPreset::Icon& icon,
                          const std::string& text, Engine::Vector3 iconRotation) {
    GetTransform().SetPosition({screenPoint.x, screenPoint.y, 0.0f});
    if (_iconRenderer) {
        _iconRenderer->SetSprite(icon.sprite);
        _iconRenderer->SetColor(icon.color);
        _iconRenderer->GetTransform().SetLocalEulerAngles(iconRotation);
    }
    if (_textRenderer) {
        _textRenderer->SetText(text);
    }
    GetGameObject().SetActive(true);
}

void IGPopUpSample::StartScreenFlight(Engine::Vector2 start, const IGPopUpPreset& preset) {
    _inWorld = false;
    _screenStart = start;
    Launch(preset);
}

void IGPopUpSample::StartWorldFlight(Engine::Vector3 worldStart, const IGPopUpPreset& preset) {
    _inWorld = true;
    _worldStart = worldStart;
    Launch(preset);
}

void IGPopUpSample::Launch(const IGPopUpPreset& preset) {
    // The preset is copied, so the flight does not depend on the caller's object staying alive or
    // unchanged.
    _preset = preset;
    _t = 0.0f;
    _flying = true;
    _busy = true;
    // Applied at once, so the note does not show a frame with the size or opacity of its previous
    // flight.
    Apply();
}

Engine::Vector2 IGPopUpSample::StartPoint() const {
    if (_inWorld && _mainCam) {
        return Engine::Vector2(_mainCam->WorldToScreenPoint(_worldStart));
    }
    return _screenStart;
}

void IGPopUpSample::Update() {
    if (!_flying) {
        return;
    }
    // The end is tested before _t advances, so the final state is drawn for one frame before the
    // note hides. With a duration of 1 and frames of 0.4, _t runs 0.4, 0.8, 1.2, and the next
    // update hides the note.
    if (_t >= 1.0f) {
        _flying = false;
        _busy = false;
        GetGameObject().SetActive(false);
        return;
    }
    // A zero lifetime ends at the next frame.
    _t += _preset.flyDuration > 0.0f ? Engine::Time::DeltaTime() / _preset.flyDuration : 1.0f;
    Apply();
}

void IGPopUpSample::Apply() {
    // The curves give a share of the area, not a speed: with an area of 50 by 50, curve values of
    // 0 and 0.5 move the note by (0, 25) pixels from its start.
    const Engine::Vector2 drift(_preset.animationArea.x * _preset.flyHorizontalSpeedCurve.Evaluate(_t),
                                _preset.animationArea.y * _preset.flyVerticalSpeedCurve.Evaluate(_t));
    const Engine::Vector2 at = StartPoint() + drift;
    GetTransform().SetPosition({at.x, at.y, 0.0f});
    const float size = _preset.sizeCurve.Evaluate(_t);
    GetTransform().SetLocalScale({size, size, 1.0f});
    if (_group) {
        _group->SetAlpha(_preset.alphaCurve.Evaluate(_t));
    }
}

}  // namespace InGamePopUps
