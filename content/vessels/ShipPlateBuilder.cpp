/*
 * Builds a ship's plate as a tree of widgets and gives the displayer references to the parts it
 * works on. Build keeps the plate inactive while the name, Stats and Distance are made and wired,
 * then switches it on. Stats and Distance take up the same strip at the bottom of the plate, so
 * one has to be hidden while the other shows.
 */
#include "content/vessels/ShipPlateBuilder.h"

#include "content/ui/UiBuild.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/world/ShipDisplayer.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// In the plate's own units; the plate is drawn twice this size.
constexpr Vector2 kPlateSize{200.0f, 76.0f};
constexpr float kNameHeight = 30.0f;
// The strip takes heights 0 to 40 and the name, after a gap of 2, takes 42 to 72, inside the
// plate's 76. Raising either one uses up the 4 left over.
constexpr float kStripHeight = 40.0f;
constexpr int kNameFont = 24;
constexpr int kNumberFont = 28;
constexpr Color kStrip{0.05f, 0.1f, 0.18f, 0.6f};
constexpr Color kHealty{0.35f, 0.9f, 0.4f, 1.0f};
constexpr Color kDamage{1.0f, 0.42f, 0.3f, 1.0f};
constexpr Color kArrow{1.0f, 0.8f, 0.25f, 1.0f};

Engine::Image& Dot(GameObject& parent, const char* name, Vector2 corner, Color color) {
    Engine::Image& dot = UiBuild::Panel(name, parent, corner, {22.0f, 22.0f}, color);
    dot.SetSprite("circle");
    // The plate's images and texts all turn this off, so that a press goes through them to what
    // lies behind.
    dot.SetRaycastTarget(false);
    return dot;
}

Engine::Text& Number(GameObject& parent, const char* name, Vector2 corner, Color color) {
    Engine::Text& text = UiBuild::Label(name, parent, corner, {64.0f, kStripHeight}, "0", kNumberFont, color,
                                        Engine::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    return text;
}

// Health and damage side by side, each after a dot of its colour.
GameObject& Stats(GameObject& plate, Voral::Utility::ShipDisplayer& displayer) {
    Engine::Image& strip = UiBuild::Panel("Stats", plate, {0.0f, 0.0f}, {kPlateSize.x, kStripHeight}, kStrip);
    strip.SetRaycastTarget(false);
    GameObject& stats = strip.GetGameObject();
    // Across the strip: dot 14 to 36, number 42 to 106, dot 108 to 130, number 136 to 200, which
    // ends exactly at the plate's width. A dot at height 9 is centred, as 9 + 22 + 9 = 40.
    Dot(stats, "HealtyIcon", {14.0f, 9.0f}, kHealty);
    displayer._healtyText = &Number(stats, "Healty", {42.0f, 0.0f}, kHealty);
    Dot(stats, "DamageIcon", {108.0f, 9.0f}, kDamage);
    displayer._damageText = &Number(stats, "Damage", {136.0f, 0.0f}, kDamage);
    return stats;
}

// The arrow turns about the centre of its square to point at the ship.
GameObject& Distance(GameObject& plate, Voral::Utility::ShipDisplayer& displayer) {
    GameObject& distance = UiBuild::Box("Distance", plate, {0.0f, 0.0f}, {kPlateSize.x, kStripHeight});
    GameObject& arrow = UiBuild::Box("Arrow", distance, {16.0f, 2.0f}, {36.0f, 36.0f});
    // In the 36-unit square the head spans 10 to 36 across and 14 to 22 up, so it is centred in
    // height and touches the right edge: unturned, it points right.
    Engine::Image& head = UiBuild::Panel("Head", arrow, {10.0f, 14.0f}, {26.0f, 8.0f}, kArrow);
    head.SetRaycastTarget(false);
    displayer._distanceRect = &arrow;
    Engine::Text& text = UiBuild::Label("DistanceText", distance, {60.0f, 0.0f}, {130.0f, kStripHeight}, "0m",
                                        kNumberFont, kArrow, Engine::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    displayer._distanceText = &text;
    // The plate starts in the near view, with Stats showing.
    distance.SetActive(false);
    return distance;
}
}  // namespace

Voral::Utility::ShipDisplayer& ShipPlateBuilder::Build(GameObject& shipRoot, bool needShowFarInfo) {
    GameObject& plate = GameObject::Create("ShipPlate", &shipRoot.GetTransform());
    UiBuild::Widget(plate, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kPlateSize, {0.0f, 0.0f});
    // Its first wake draws a name, which needs the name text.
    plate.SetActive(false);
    auto& displayer = plate.AddComponent<Voral::Utility::ShipDisplayer>();
    Engine::Text& name = UiBuild::Label("Name", plate, {0.0f, kStripHeight + 2.0f},
                                        {kPlateSize.x, kNameHeight}, "", kNameFont);
    name.SetRaycastTarget(false);
    displayer._nameText = &name;
    displayer._statsObject = &Stats(plate, displayer);
    displayer._distanceObject = &Distance(plate, displayer);
    displayer._needShowFarInfo = needShowFarInfo;
    // The displayer wakes here and not at AddComponent, so its fields have to be set above this
    // line.
    plate.SetActive(true);
    return displayer;
}

}  // namespace Tilefleet::Content
