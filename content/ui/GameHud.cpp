#include "content/ui/GameHud.h"

#include "content/ui/UiBuild.h"
#include "engine/input/Joystick.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/InGameUI.h"
#include "game/ui/JoystickArea.h"
#include "game/ui/MoneyCounter.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

constexpr Color kMoneyColor{1.0f, 0.86f, 0.2f, 1.0f};
// In the 1080 x 1920 reference canvas's units.
constexpr float kJoystickAreaShare = 0.45f;
constexpr float kStickSize = 320.0f;
constexpr float kHandleSize = 140.0f;

Engine::Text& MakeMoneyText(GameObject& canvas) {
    GameObject& panel = GameObject::Create("MoneyPanel", &canvas.GetTransform());
    UiBuild::Widget(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {560.0f, 150.0f}, {0.0f, -70.0f});
    auto& backdrop = panel.AddComponent<Engine::Image>();
    backdrop.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    backdrop.SetRaycastTarget(false);
    GameObject& label = GameObject::Create("MoneyText", &panel.GetTransform());
    UiBuild::Widget(label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(96);
    text.SetColor(kMoneyColor);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.SetText("0");
    return text;
}

Voral::UI::JoystickArea& MakeJoystick(GameObject& canvas) {
    GameObject& area = GameObject::Create("JoystickArea", &canvas.GetTransform());
    UiBuild::Widget(area, {0.0f, 0.0f}, {1.0f, kJoystickAreaShare}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Invisible, but presses still land on it.
    area.AddComponent<Engine::Image>().SetColor(Color::Clear());
    auto& zone = area.AddComponent<Voral::UI::JoystickArea>();

    GameObject& stickObject = GameObject::Create("Joystick", &area.GetTransform());
    UiBuild::Widget(stickObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kStickSize, kStickSize},
                    {0.0f, -60.0f});
    auto& ring = stickObject.AddComponent<Engine::Image>();
    ring.SetSprite("circle");
    ring.SetColor({1.0f, 1.0f, 1.0f, 0.22f});
    ring.SetRaycastTarget(false);
    auto& stick = stickObject.AddComponent<Engine::Joystick>();

    GameObject& handle = GameObject::Create("Handle", &stickObject.GetTransform());
    UiBuild::Widget(handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kHandleSize, kHandleSize},
                    {0.0f, 0.0f});
    auto& knob = handle.AddComponent<Engine::Image>();
    knob.SetSprite("circle");
    knob.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    knob.SetRaycastTarget(false);
    zone.SetStick(stick, &handle);
    return zone;
}

}  // namespace

GameHud::Layout GameHud::Build() {
    GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Layout layout;
    layout.canvas = &canvas;
    layout.joystick = &MakeJoystick(canvas);
    Engine::Text& money = MakeMoneyText(canvas);
    auto& hud = canvas.AddComponent<Voral::UI::InGameUI>();
    hud.MoneyText = &money;
    canvas.AddComponent<Voral::UI::MoneyCounter>();
    layout.hud = &hud;
    return layout;
}

}  // namespace Tilefleet::Content
