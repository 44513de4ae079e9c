/*
 * Puts together the objects that a staged sea runs on and links them to each other. The shorter
 * Build fetches the authored levels and hands them to the longer one, which puts the generator and
 * its modules on one object, makes the boss generator on another, and adds a bar and a label to
 * the caller's canvas. The Layout is filled first and the generator's links are then taken from
 * it, so caller and generator refer to the same objects.
 */
#include "content/scenes/StageSea.h"

#include "content/balance/LevelsData.h"
#include "content/ui/UiBuild.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/ChestGenerator.h"
#include "game/balance/DrownerGenerator.h"
#include "game/balance/EnemyGenerator.h"
#include "game/balance/ExplosiveGenerator.h"
#include "game/balance/GameDealGenerator.h"
#include "game/balance/GemChestGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/RaftGenerator.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The outline is drawn for a sea of GameArea 5; the generator scales it to each stage.
constexpr float kMaskHalfSide = 5.0f;
constexpr float kMaskWidth = 0.15f;
constexpr Engine::Color kMaskColor{1.0f, 1.0f, 1.0f, 0.5f};
// The HUD, in the 1080 x 1920 reference canvas's units.
constexpr Vector2 kBarSize{600.0f, 36.0f};
// Negative offsets run down from the canvas's top edge. The bar covers 250 to 286 below it, and
// the stage text's box starts at 310, which leaves a gap of 24.
constexpr float kBarTop = -250.0f;
constexpr float kStageTextTop = -310.0f;
constexpr int kStageTextSize = 64;

GameObject& MakeZoneMask(GameObject& generator) {
    GameObject& mask = GameObject::Create("ZoneMask", &generator.GetTransform());
    auto& outline = mask.AddComponent<Engine::LineRenderer>();
    // The points are local, so the outline follows its object's scale: at scale 2 the corner at 5
    // lies at 10. World-space points would ignore the scaling.
    outline.SetUseWorldSpace(false);
    // Four corners are enough, because the loop draws the closing side from the last one to the
    // first.
    outline.SetLoop(true);
    outline.SetPositions({{-kMaskHalfSide, 0.0f, -kMaskHalfSide},
                          {kMaskHalfSide, 0.0f, -kMaskHalfSide},
                          {kMaskHalfSide, 0.0f, kMaskHalfSide},
                          {-kMaskHalfSide, 0.0f, kMaskHalfSide}});
    outline.SetWidth(kMaskWidth);
    outline.SetColor(kMaskColor);
    return mask;
}

// A dark bar with a fill that shrinks towards its left end.
Engine::RectTransform& MakeBossTimer(GameObject& canvas) {
    GameObject& panel = GameObject::Create("BossTimer", &canvas.GetTransform());
    UiBuild::Widget(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, kBarSize, {0.0f, kBarTop});
    auto& back = panel.AddComponent<Engine::Image>();
    back.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    // Neither the panel nor its fill takes touches, so the bar does not block what lies beneath
    // it.
    back.SetRaycastTarget(false);
    GameObject& fill = GameObject::Create("Fill", &panel.GetTransform());
    // Anchor and pivot are both the middle of the panel's left edge, so a change of width moves
    // just the right end: 300 of the 600 units fills the left half.
    auto& rect = UiBuild::Widget(fill, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, kBarSize, {0.0f, 0.0f});
    auto& bar = fill.AddComponent<Engine::Image>();
    bar.SetColor({0.9f, 0.2f, 0.15f, 1.0f});
    bar.SetRaycastTarget(false);
    // Returns the fill and not the panel; to hide the whole bar, go through its parent.
    return rect;
}

Engine::Text& MakeStageText(GameObject& canvas) {
    GameObject& label = GameObject::Create("StageText", &canvas.GetTransform());
    UiBuild::Widget(label, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {400.0f, 90.0f}, {0.0f, kStageTextTop});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(kStageTextSize);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.SetText("1/5");
    return text;
}
}  // namespace

StageSea::Layout StageSea::Build(GameObject& hudCanvas) {
    return Build(hudCanvas, LevelsData::Authored());
}

StageSea::Layout StageSea::Build(GameObject& hudCanvas, const LevelsData& data) {
    GameObject& object = GameObject::Create("Generator");
    // The outline comes first: it is the child that survives every stage's clean-up.
    GameObject& mask = MakeZoneMask(object);
    auto& generator = object.AddComponent<Voral::Balance::Generator>();
    generator.Levels = data.Levels;
    object.AddComponent<Voral::Balance::RaftGenerator>();
    object.AddComponent<Voral::Balance::DrownerGenerator>();
    object.AddComponent<Voral::Balance::ChestGenerator>();
    object.AddComponent<Voral::Balance::GemChestGenerator>();
    object.AddComponent<Voral::Balance::ExplosiveGenerator>();
    object.AddComponent<Voral::Balance::EnemyGenerator>()._enemyTemplate = "Vessels/RoamingEnemy";
    auto& deals = object.AddComponent<Voral::Balance::GameDealGenerator>();

    // The boss generator gets an object of its own, so it is not among the generator's children.
    auto& boss = GameObject::Create("BossGenerator").AddComponent<Voral::Balance::BossGenerator>();
    boss._bossTemplate = "Vessels/StageBoss";

    Layout layout;
    layout.generator = &generator;
    layout.bossGenerator = &boss;
    layout.zoneMask = &mask;
    layout.dealGenerator = &deals;
    layout.bossTimer = &MakeBossTimer(hudCanvas);
    layout.stageText = &MakeStageText(hudCanvas);
    // The links come last, once the objects they point to have been made.
    generator.bossGenerator = layout.bossGenerator;
    generator.zoneMask = layout.zoneMask;
    generator.bossTimer = layout.bossTimer;
    generator.StageText = layout.stageText;
    return layout;
}

}  // namespace Tilefleet::Content
