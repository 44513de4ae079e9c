/*
 * Lays out the wheel panel and connects it to the component that runs it. The sector limits and
 * multipliers of the definition are used twice, to draw the fan and to fill the component, so what
 * the player sees and what the component works with come from the same numbers. Build hides the
 * panel first, draws the fan, sets the component's values, then adds pointer, buttons and result
 * and stores them in the component. The panel is still inactive when the layout is returned.
 */
#include "content/ui/MoneyWheelBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include "content/ui/RewardsDef.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/GetRamMoney.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// The fan's centre on the panel, and how far out its sectors and their captions lie.
const Vector2 kHub{540.0f, 820.0f};
// The band's inner edge is 330 - 74 / 2 = 293 from the hub and the needle's outermost mark ends at
// 272 + 24 / 2 = 284, so the pointer swings just inside the dots. Change these radii and sizes
// together.
constexpr float kBandRadius = 330.0f;
constexpr float kCaptionRadius = 450.0f;
constexpr float kDotSize = 74.0f;
constexpr int kDotsPerSector = 7;
constexpr std::array<float, 6> kNeedleRadii{50.0f, 95.0f, 140.0f, 185.0f, 230.0f, 272.0f};
const Color kBackdrop(0.03f, 0.05f, 0.12f, 0.86f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kNeedle(0.95f, 0.2f, 0.18f);
const Color kVideo(0.2f, 0.55f, 0.9f);
const Color kNo(0.35f, 0.35f, 0.38f);
const Color kOk(0.16f, 0.68f, 0.3f);
const std::array<Color, 4> kSectorColors{Color(0.95f, 0.36f, 0.25f), Color(0.98f, 0.72f, 0.2f),
                                         Color(0.3f, 0.78f, 0.38f), Color(0.62f, 0.36f, 0.85f)};

// A round mark centred on `centre` of the panel.
Engine::Image& Dot(const std::string& name, GameObject& parent, Vector2 centre, float size, Color color) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    UiBuild::Widget(object, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {size, size}, centre);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite("circle");
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Zero degrees points straight up and positive angles turn to the left, hence the minus on the
// sine: 90 degrees at radius 330 gives (540 - 330, 820) = (210, 820).
Vector2 OnArc(float degrees, float radius) {
    const float radians = degrees * kDegreesToRadians;
    return kHub + Vector2(-std::sin(radians), std::cos(radians)) * radius;
}

// Each sector a band of dots in its colour from one limit to the next, its multiplier beyond.
void Sectors(GameObject& panel, const RewardsDef::Wheel& def) {
    // Testing i + 1 instead of size() - 1 keeps an empty list from wrapping the unsigned size, and
    // the shorter of the two lists ends the fan.
    for (std::size_t i = 0; i + 1 < def.Angles.size() && i < def.Multipliers.size(); ++i) {
        const float high = def.Angles[i];
        const float low = def.Angles[i + 1];
        const Color color = kSectorColors[i % kSectorColors.size()];
        for (int k = 0; k < kDotsPerSector; ++k) {
            // The half step centres each dot in its seventh of the sector: between 80 and 40 they
            // lie at about 77.1, 71.4 and so on down to 42.9. That is some 33 units of arc apart,
            // less than the dot size of 74, so they merge into a band.
            const float share = (static_cast<float>(k) + 0.5f) / kDotsPerSector;
            Dot("Sector" + std::to_string(i) + "_" + std::to_string(k), panel,
                OnArc(high + (low - high) * share, kBandRadius), kDotSize, color);
        }
        const Vector2 caption = OnArc((high + low) * 0.5f, kCaptionRadius);
        // Half the label's size is taken off because a label is placed by its lower left corner.
        // At the very top of the arc a caption ends at 820 + 450 + 40 = 1310, still below the
        // title at 1320.
        UiBuild::Label("Multiplier" + std::to_string(i), panel, caption - Vector2(80.0f, 40.0f),
                       {160.0f, 80.0f}, "x" + std::to_string(def.Multipliers[i]), 60, color);
    }
}

void Pointer(GameObject& panel, Kestrow::GetRamMoney& wheel) {
    GameObject& pointer = UiBuild::Box("Pointer", panel, kHub, {0.0f, 0.0f});
    wheel.zhizhen = &pointer;
    wheel.hub = kHub;
    for (std::size_t i = 0; i < kNeedleRadii.size(); ++i) {
        const float size = 44.0f - 4.0f * static_cast<float>(i);
        Engine::Image& mark = Dot("Needle" + std::to_string(i), panel, kHub, size, kNeedle);
        // needle and needleRadii grow in step, since index i in both stands for the same mark. The
        // marks all start on the hub; their radii are only stored here.
        wheel.needle.emplace_back(mark.GetGameObject().GetComponent<Engine::RectTransform>());
        wheel.needleRadii.push_back(kNeedleRadii[i]);
    }
    Dot("Hub", panel, kHub, 90.0f, kGold);
}
}  // namespace

MoneyWheelBuilder::Layout MoneyWheelBuilder::Build(GameObject& canvas, const RewardsDef& def) {
    Layout layout;
    GameObject& panel = UiBuild::Panel("MoneyWheelPanel", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop)
                            .GetGameObject();
    panel.SetActive(false);
    UiBuild::Panel("Card", panel, {60.0f, 280.0f}, {960.0f, 1160.0f}, kCard);
    UiBuild::Label("Title", panel, {0.0f, 1320.0f}, {1080.0f, 100.0f}, "WHEELTITLE", 68, kGold);
    Sectors(panel, def.WheelDef);

    auto& wheel = panel.AddComponent<Kestrow::GetRamMoney>();
    wheel.angleArray = def.WheelDef.Angles;
    wheel.sectorMultipliers = def.WheelDef.Multipliers;
    wheel.maxRoa = def.WheelDef.MaxAngle;
    wheel.minRoa = def.WheelDef.MinAngle;
    wheel.speed = def.WheelDef.Speed;
    wheel.jianjinSpeed = def.WheelDef.SpinSpeedBonus;
    wheel.spinSeconds = def.WheelDef.SpinSeconds;
    Pointer(panel, wheel);

    layout.spin =
        &UiBuild::LabelledButton("Spin", panel, {290.0f, 520.0f}, {500.0f, 140.0f}, kVideo, "SPIN", 60);
    layout.spin->OnClick.Add(&wheel, &Kestrow::GetRamMoney::getMoney);
    UiBuild::Panel("Icon", layout.spin->GetGameObject(), {20.0f, 25.0f}, {90.0f, 90.0f}, Color::White())
        .SetSprite("video");
    layout.no =
        &UiBuild::LabelledButton("No", panel, {390.0f, 340.0f}, {300.0f, 110.0f}, kNo, "NOTHANKS", 44);
    layout.no->OnClick.Add(&wheel, &Kestrow::GetRamMoney::NoGetMoney);
    // The result covers the spin button's area, and OK below has exactly the rectangle of "no
    // thanks", so these pairs are meant to be shown in turn and not together.
    Engine::Image& result = UiBuild::Panel("Result", panel, {140.0f, 500.0f}, {800.0f, 180.0f}, kGold);
    wheel.jieguo = &result.GetGameObject();
    wheel.Des = &UiBuild::Label("Des", result.GetGameObject(), {0.0f, 0.0f}, {800.0f, 180.0f}, "", 52,
                                Color(0.2f, 0.1f, 0.0f));
    layout.ok = &UiBuild::LabelledButton("Ok", panel, {390.0f, 340.0f}, {300.0f, 110.0f}, kOk, "OK", 56);
    layout.ok->OnClick.Add(&wheel, &Kestrow::GetRamMoney::oK);
    wheel.Ad = layout.spin;
    wheel.No = layout.no;
    wheel.Ok = layout.ok;

    layout.panel = &panel;
    layout.wheel = &wheel;
    return layout;
}

}  // namespace Tilefleet::Content
