/*
 * Assembles the raft bonus stage: progression, HUD, ship, camera rig, sea and two panels, made in
 * that order and then wired together with events. The start button runs the level's StartGame and
 * hides its panel; a defeated boss calls the win state, the level's onWin opens the result menu,
 * and the menu's exit event goes back to the level's CloseWinMenu. A lost ship takes another way,
 * from its death event to the lose state. The layout collects references to the parts as they are
 * made.
 */
#include "content/scenes/NewBonusScene.h"

#include "content/balance/BuildingsData.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneDef.h"
#include "content/scenes/StageSea.h"
#include "content/ui/GameHud.h"
#include "content/ui/LanguageFiles.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/UnlockableEntities.h"
#include "game/bonus/BonusLevel.h"
#include "game/bonus/BonusLevelScoreMenu.h"
#include "game/core/Ship.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/ExplosivePool.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Voral::Balance::BonusLevel;

const Color kPanelColor{0.12f, 0.2f, 0.36f, 0.94f};
const Color kGoColor{0.2f, 0.62f, 0.36f, 1.0f};
const Color kVideoColor{0.93f, 0.55f, 0.12f, 1.0f};
const Color kCoinColor{1.0f, 0.86f, 0.2f, 1.0f};

// The player template has to carry a Ship, since the component found on it is dereferenced
// directly.
Voral::Core::Ship& MakePlayer(const LevelSceneDef& def) {
    GameObject& root = GameObject::Instantiate("Vessels/Player");
    // A beaten ship sinks for a moment before the game scene comes back.
    auto& death = root.AddComponent<Voral::World::DeathEventSystem>();
    death._delay = def.LoseMenuSeconds;
    death.OnDeathEvent.Add(&root, [] { BonusLevel::CallLoseState(); });
    return *root.GetComponent<Voral::Core::Ship>();
}

// Children are placed in the board's own coordinates, which centre them across its width of 800:
// the start button begins at 200 and is 400 wide, so its middle is at 400.
void MakeStartPanel(GameObject& canvas, BonusLevel& level, NewBonusScene::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("RaftBonusStartPanel", canvas, {140.0f, 900.0f}, {800.0f, 460.0f}, kPanelColor);
    GameObject& panel = board.GetGameObject();
    UiBuild::Label("Title", panel, {0.0f, 320.0f}, {800.0f, 110.0f}, "BONUS_STAGE", 72);
    Engine::Button& start = UiBuild::LabelledButton(NewBonusScene::kStartButton, panel, {200.0f, 60.0f},
                                                    {400.0f, 180.0f}, kGoColor, "START", 72);
    start.OnClick.Add(&level, &BonusLevel::StartGame);
    // The capture refers to the panel object in the scene, not to this function's local name, so
    // the click may come long after the function returns.
    start.OnClick.Add(&panel, [&panel] { panel.SetActive(false); });
    layout.startPanel = &panel;
    layout.start = &start;
}

// The rows stack upwards without overlapping: decline covers 50 to 160, triple 200 to 350, the
// money 400 to 540 and the title 560 to 670, inside a board 700 high. A taller row needs the ones
// above it moved.
void MakeResultPanel(GameObject& canvas, Voral::UI::BonusLevelScoreMenu& menu,
                     NewBonusScene::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("RaftBonusResultPanel", canvas, {140.0f, 700.0f}, {800.0f, 700.0f}, kPanelColor);
    GameObject& panel = board.GetGameObject();
    UiBuild::Label("Title", panel, {0.0f, 560.0f}, {800.0f, 110.0f}, "BONUS_EARNED", 72);
    menu._bonusMoney =
        &UiBuild::Label("BonusMoney", panel, {0.0f, 400.0f}, {800.0f, 140.0f}, "0", 110, kCoinColor);
    Engine::Button& triple = UiBuild::LabelledButton(NewBonusScene::kTripleButton, panel, {150.0f, 200.0f},
                                                     {500.0f, 150.0f}, kVideoColor, "x3", 72);
    Engine::Button& decline = UiBuild::LabelledButton(NewBonusScene::kDeclineButton, panel, {250.0f, 50.0f},
                                                      {300.0f, 110.0f}, kGoColor, "BONUS_NOTHANKS", 44);
    triple.OnClick.Add(&menu, &Voral::UI::BonusLevelScoreMenu::OnUseBonus);
    decline.OnClick.Add(&menu, &Voral::UI::BonusLevelScoreMenu::OnUseNextTime);
    // Hidden until the win: _menu gives the panel to the menu component, whose OpenMenu is bound
    // to onWin in Build.
    panel.SetActive(false);
    menu._menu = &panel;
    layout.resultPanel = &panel;
    layout.triple = &triple;
    layout.decline = &decline;
}
}  // namespace

NewBonusScene::Layout NewBonusScene::Build(const LevelSceneDef& def) {
    // Before any ship: the buildings on rafts read their levels from the scene's progression.
    GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(BuildingsData::Authored().Progression);
    GameObject::Create("TumoSDKManager").AddComponent<Orix::TumoSDKManager>();
    GameHud::Layout hud = GameHud::Begin();
    GameObject& canvas = *hud.canvas;

    Layout layout;
    GameObject& flow = GameObject::Create("BonusLevel");
    auto& level = flow.AddComponent<BonusLevel>();
    layout.level = &level;
    Voral::Core::Ship& player = MakePlayer(def);
    layout.player = &player;
    level.player = &player;
    GameObject::Create("ExplosivePool").AddComponent<Voral::World::ExplosivePool>();
    // Needs the finished ship, whose position and raft group place and aim the rig. The returned
    // references are dropped because this layout has no camera members; the objects stay in the
    // scene.
    LevelScene::MakeCameras(def, player);
    const StageSea::Layout sea = StageSea::Build(canvas);
    sea.generator->player = &player;
    level.generator = sea.generator;
    layout.generator = sea.generator;

    auto& menu = flow.AddComponent<Voral::UI::BonusLevelScoreMenu>();
    layout.menu = &menu;
    MakeStartPanel(canvas, level, layout);
    MakeResultPanel(canvas, menu, layout);
    // The scene's bindings: the boss's death wins the stage (no level manager here), the win shows
    // the result panel, and leaving it goes back to the game.
    Voral::Balance::BossGenerator::OnBossDefeated.Add(&level, [] { BonusLevel::CallWinState(); });
    level.onWin.Add(&menu, &Voral::UI::BonusLevelScoreMenu::OpenMenu);
    menu._eventToExit.Add(&level, &BonusLevel::CloseWinMenu);
    // No start screen is passed: this scene has its own start panel instead.
    GameHud::Finish(hud, nullptr);
    LanguageFiles::AddManager(GameObject::Create("Localization"));
    return layout;
}

}  // namespace Tilefleet::Content
