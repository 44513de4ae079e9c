#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/support/IGPopUpPreset.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace InGamePopUps {

// One pooled floating note: set at a screen point with an icon and a text, it drifts, scales and
// fades along its preset's curves every frame and hides itself when its lifetime is over.
class IGPopUpSample : public Engine::Component {
public:
    void SetWidgets(Engine::CanvasGroup& group, Engine::Image& iconRenderer, Engine::Text& textRenderer);

    bool Busy() const { return _busy; }
    // Sets the note at `screenPoint` with its icon, text and icon rotation and shows it.
    void Place(Engine::Vector2 screenPoint, const IGPopUpPreset::Icon& icon, const std::string& text,
               Engine::Vector3 iconRotation);
    // Starts the flight from the screen point, replacing a flight already running.
    void StartScreenFlight(Engine::Vector2 start, const IGPopUpPreset& preset);
    // Starts the flight from a world point, so the note follows the camera.
    void StartWorldFlight(Engine::Vector3 worldStart, const IGPopUpPreset& preset);

    // The drift factor of the lifetime run so far, 0 to 1 and beyond.
    float Progress() const { return _t; }

    void Awake() override;
    void Update() override;

private:
    void Launch(const IGPopUpPreset& preset);
    Engine::Vector2 StartPoint() const;
    void Apply();

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::Image> _iconRenderer;
    Engine::Ref<Engine::Text> _textRenderer;
    Engine::Ref<Engine::Camera> _mainCam;
    bool _busy = false;

    // The running flight.
    bool _flying = false;
    bool _inWorld = false;
    Engine::Vector2 _screenStart{0.0f};
    Engine::Vector3 _worldStart{0.0f};
    IGPopUpPreset _preset;
    float _t = 0.0f;
};

}  // namespace InGamePopUps
