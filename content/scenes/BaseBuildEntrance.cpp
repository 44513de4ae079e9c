/*
 * Dresses the start screen's base button with a round marker and the BaseBuildIndicator that is
 * given the marker, the button and the crystal threshold from base.json. The button needs a
 * RectTransform, because its size places the marker.
 */
#include "content/scenes/BaseBuildEntrance.h"

#include "content/scenes/BaseBuildDef.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/BaseBuildIndicator.h"

namespace Tilefleet::Content {

namespace {
constexpr Engine::Color kMarker{1.0f, 0.82f, 0.25f, 1.0f};
// Attach sets the marker back by 0.7 of this, 30.8 units, so the remaining 13.2 stick out past the
// button's corner.
constexpr float kMarkerSize = 44.0f;
}  // namespace

void BaseBuildEntrance::Attach(Engine::Button& baseButton) {
    Engine::GameObject& button = baseButton.GetGameObject();
    const Engine::Vector2 size = button.GetComponent<Engine::RectTransform>()->Size();
    // A dot on the button's top right corner.
    Engine::Image& marker =
        UiBuild::Panel("BaseIndicator", button, size - Engine::Vector2(kMarkerSize * 0.7f),
                       Engine::Vector2(kMarkerSize), kMarker);
    marker.SetSprite("circle");
    marker.SetRaycastTarget(false);
    // Wired before it is enabled: enabling it looks at the balance.
    const bool active = button.ActiveSelf();
    button.SetActive(false);
    auto& indicator = button.AddComponent<BaseBuildIndicator>();
    indicator.MinRes = BaseBuildDef::Authored().BaseOpenCrystals;
    indicator.Indicator = &marker.GetGameObject();
    indicator.BaseButton = &baseButton;
    // Puts back the state found on entry, so a button that was hidden stays hidden.
    button.SetActive(active);
}

}  // namespace Tilefleet::Content
