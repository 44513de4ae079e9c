/*
 * Assembles the start screen and the widgets that come with play, and stores references to them in
 * the StartScreen component and in the returned layout. Build first makes the hidden in-game
 * widgets, then a root that stays inactive while its components, child widgets and skin shops are
 * added and the component's fields are filled. Only then is the root activated, so the component
 * finds its references set when it wakes. The order of creation on the canvas matters too, as
 * later siblings are drawn over earlier ones.
 */
#include "content/ui/StartScreenBuilder.h"

#include <string>

#include "content/scenes/BaseBuildEntrance.h"
#include "content/ui/SkinShopsBuilder.h"
#include "content/ui/TowerPanelBuilder.h"
#include "content/ui/UiBuild.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/balance/AddTowerPanel.h"
#include "game/ui/LevelDisplayer.h"
#include "game/ui/LoopObj.h"
#include "game/ui/NoticeTimer.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"

namespace Tilefleet::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

const Color kGold(1.0f, 0.78f, 0.19f);
const Color kStart(0.16f, 0.68f, 0.3f);
const Color kPlate(0.12f, 0.2f, 0.36f, 0.9f);
const Color kTowers(0.2f, 0.55f, 0.9f);
const Color kPlaceholder(0.2f, 0.3f, 0.5f, 0.9f);

// A panel with a caption but no Button. Callers that want presses add that component themselves,
// as for FightButton; DailyPanel goes without.
GameObject& Placeholder(const char* name, GameObject& parent, Vector2 corner, Vector2 size,
                        const char* caption) {
    Engine::Image& panel = UiBuild::Panel(name, parent, corner, size, kPlaceholder);
    UiBuild::Label("Label", panel.GetGameObject(), {0.0f, 0.0f}, size, caption, 52);
    return panel.GetGameObject();
}

// One Text serves two users: the input field edits it and the screen holds it as Name. Label takes
// it out of raycasts, so a press lands on the plate, which carries the InputField.
Engine::InputField& NameField(GameObject& root, Voral::UI::StartScreen& screen) {
    Engine::Image& plate = UiBuild::Panel("NameField", root, {240.0f, 1260.0f}, {600.0f, 110.0f}, kPlate);
    Engine::Text& text =
        UiBuild::Label("Text", plate.GetGameObject(), {0.0f, 0.0f}, {600.0f, 110.0f}, "", 60);
    auto& field = plate.GetGameObject().AddComponent<Engine::InputField>();
    field.SetTextComponent(&text);
    field.SetCharacterLimit(16);
    field.OnEndEdit.Add(&screen, &Voral::UI::StartScreen::NameEdit);
    screen.NameInput = &field;
    screen.Name = &text;
    return field;
}

void LevelRow(GameObject& root, Voral::UI::StartScreen& screen) {
    // The two figures flank the bar at equal distance: the left one ends at 80 + 140 = 220, the
    // bar runs from 240 to 840, and the right one starts at 860.
    screen.Clevel = &UiBuild::Label("Clevel", root, {80.0f, 1120.0f}, {140.0f, 110.0f}, "0", 72, kGold);
    screen.Nlevel = &UiBuild::Label("Nlevel", root, {860.0f, 1120.0f}, {140.0f, 110.0f}, "1", 72, kGold);
    auto& progress =
        UiBuild::Box("Progress", root, {240.0f, 1155.0f}, {600.0f, 40.0f}).AddComponent<Engine::Slider>();
    // The bar is there to show progress; left interactable, it could be dragged by the player.
    progress.SetInteractable(false);
    screen.Progress = &progress;
    // The markers share the bar's middle line, as 1140 + 35 and 1155 + 20 both give 1175. They
    // start 20 in from its left end and lie 120 apart, so the third is at x = 500. The array
    // counts from 0 and the object names from 1: Stages[2] is Stage3.
    for (int i = 0; i < Voral::UI::StartScreen::kStageCount; ++i) {
        screen.Stages[i] =
            &UiBuild::Panel("Stage" + std::to_string(i + 1), root,
                            {260.0f + static_cast<float>(i) * 120.0f, 1140.0f}, {70.0f, 70.0f}, kGold)
                 .GetGameObject();
    }
}

}  // namespace

StartScreenLayout StartScreenBuilder::Build(GameObject& canvas, Voral::UI::ScoreMenu* scoreMenu,
                                            GameObject* joystick, Engine::Text* namePlate) {
    StartScreenLayout layout;
    // The widgets the start shows: hidden until then.
    GameObject& inGame = UiBuild::Fill("OnlyInGameUI", canvas);
    inGame.SetActive(false);
    GameObject& fight = Placeholder("FightButton", inGame, {780.0f, 860.0f}, {260.0f, 150.0f}, "FIGHT");
    fight.AddComponent<Engine::Button>();
    GameObject& addTower =
        Placeholder("AddTowerButton", inGame, {40.0f, 860.0f}, {260.0f, 150.0f}, "ADDTOWER");
    addTower.AddComponent<Engine::Button>();
    // Switched off on their own as well as through their parent, so activating OnlyInGameUI does
    // not reveal them; both also need their own SetActive(true).
    fight.SetActive(false);
    addTower.SetActive(false);
    // This hint and the boss caption are children of the canvas, not of OnlyInGameUI, so they can
    // be shown and hidden independently of it.
    Engine::Text& loopHint = UiBuild::Label("Loop", canvas, {0.0f, 640.0f}, {1080.0f, 120.0f}, "SWIPE", 64);
    loopHint.GetGameObject().AddComponent<Voral::UI::LoopObj>();
    loopHint.GetGameObject().SetActive(false);
    Engine::Text& boss = UiBuild::Label("BossText", canvas, {0.0f, 1400.0f}, {1080.0f, 120.0f}, "BOSS", 72,
                                        {1.0f, 0.3f, 0.25f});
    boss.GetGameObject().AddComponent<Voral::UI::NoticeTimer>();
    boss.GetGameObject().SetActive(false);

    GameObject& root = UiBuild::Fill("StartScreen", canvas);
    // Wired before its components first wake.
    root.SetActive(false);
    auto& audio = root.AddComponent<Engine::AudioSource>();
    // Has to be off before the root is activated, since that is when a source set to play on awake
    // would start.
    audio.SetPlayOnAwake(false);
    auto& screen = root.AddComponent<Voral::UI::StartScreen>();
    screen.audio = &audio;
    screen.PurchaseSound = Engine::AudioClip::Create("menu_purchase_coin", 0.5f);
    screen.scoreMenu = scoreMenu;
    screen.Displayer = namePlate;
    screen.Joystick = joystick;
    // The stick comes with play; the colour buttons lie where it will be.
    if (joystick != nullptr) {
        joystick->SetActive(false);
    }

    Engine::Text& level = UiBuild::Label("Level", root, {0.0f, 1390.0f}, {1080.0f, 130.0f}, "", 96);
    level.GetGameObject().AddComponent<Voral::UI::LevelDisplayer>();
    // NameField and LevelRow write straight into the screen's fields as they build, so both calls
    // belong before the activation below.
    layout.name = &NameField(root, screen);
    LevelRow(root, screen);
    // The raft colours on the screen, the decks and the hats behind buttons beside them.
    layout.shops = SkinShopsBuilder::Build(root, canvas, screen);
    // A second list of references to the same buttons in the same order; no new widgets are made.
    for (const Engine::Ref<Engine::Button>& skin : layout.shops.colorButtons) {
        layout.skins.push_back(skin);
    }
    Engine::Button& start =
        UiBuild::LabelledButton("StartButton", root, {240.0f, 620.0f}, {600.0f, 200.0f}, kStart, "START", 88);
    start.OnClick.Add(&screen, &Voral::UI::StartScreen::StartGame);
    // Opens the building screen; the caller binds it.
    Engine::Button& towers = UiBuild::LabelledButton("TowersButton", root, {860.0f, 140.0f}, {200.0f, 110.0f},
                                                     kTowers, "TOWERS", 44);
    GameObject& reset = Placeholder("ResetButton", root, {20.0f, 1560.0f}, {200.0f, 110.0f}, "RESET");
    reset.AddComponent<Engine::Button>();
    Engine::Button& base =
        UiBuild::LabelledButton("BaseButton", root, {20.0f, 140.0f}, {200.0f, 110.0f}, kStart, "BASE", 52);
    // The scene manager is looked up at the press, not while the screen is built. The scene is
    // found by its name, so renaming it means changing this string as well.
    base.OnClick.Add(&screen, [] { Engine::SceneManager::Current().LoadScene("Base Build"); });
    BaseBuildEntrance::Attach(base);
    GameObject& daily = Placeholder("DailyPanel", root, {860.0f, 1560.0f}, {200.0f, 110.0f}, "DAILY");
    layout.wheelButton = &UiBuild::LabelledButton("WheelButton", root, {860.0f, 1430.0f}, {200.0f, 110.0f},
                                                  kGold, "WHEEL", 44);
    layout.giftButton =
        &UiBuild::LabelledButton("GiftButton", root, {20.0f, 1430.0f}, {200.0f, 110.0f}, kTowers, "GIFT", 44);
    // Over everything else on the canvas: the game waits under it.
    GameObject& towerPanel = TowerPanelBuilder::Build(canvas).GetGameObject();

    screen.OnlyInGameUI = &inGame;
    screen.fightButton = &fight;
    screen.AddTowerButton = &addTower;
    screen.TowerPanel = &towerPanel;
    screen.Loop = &loopHint.GetGameObject();
    screen.BossText = &boss.GetGameObject();
    screen.resetButton = &reset;
    screen.startButton = &start.GetGameObject();
    screen.DayilPanel = &daily;
    // This first activation lets the screen, the level caption and the skin managers wake. An
    // assignment to the screen's fields moved below this line would come too late for that.
    root.SetActive(true);

    // The layout is a local value that is handed out on return, so filling it can wait until after
    // the activation.
    layout.screen = &screen;
    layout.start = &start;
    layout.towers = &towers;
    layout.level = &level;
    layout.onlyInGameUI = &inGame;
    layout.fightButton = &fight;
    layout.addTowerButton = &addTower;
    layout.towerPanel = &towerPanel;
    layout.loop = &loopHint.GetGameObject();
    layout.bossText = &boss.GetGameObject();
    layout.resetButton = &reset;
    layout.dailyPanel = &daily;
    return layout;
}

}  // namespace Tilefleet::Content
