/*
 * Assembles the HUD in two steps, so that a scene can put its menus on the canvas in between.
 * Begin makes the event system, the canvas, the joystick, the money counter and an inactive
 * InGameUI; Finish adds the controls and panels, wires the Back key and, if there is one, the
 * start screen, then wakes InGameUI. The Layout carries the references from step to step: each
 * helper fills its part, and later helpers read what earlier ones stored. The order of calls in
 * Finish therefore matters, both for those references and for which panel lies on top.
 */
#include "content/ui/GameHud.h"

#include "content/ui/DayRewardBuilder.h"
#include "content/ui/GiftPanelBuilder.h"
#include "content/ui/HelpPanelBuilder.h"
#include "content/ui/MoneyWheelBuilder.h"
#include "content/ui/RewardsDef.h"
#include "content/ui/StartScreenBuilder.h"
#include "content/ui/UiBuild.h"
#include "engine/input/Joystick.h"
#include "engine/platform/Platform.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/GetRamMoney.h"
#include "game/panels/GetzuanshiPanel.h"
#include "game/ui/InGameUI.h"
#include "game/ui/JoystickArea.h"
#include "game/ui/MoneyCounter.h"
#include "game/ui/PRB_CallReciever.h"
#include "game/ui/PRB_Observer.h"
#include "game/ui/PhoneRealButtonsObserver.h"
#include "game/ui/StartScreen.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

constexpr Color kMoneyColor{1.0f, 0.86f, 0.2f, 1.0f};
// In the 1080 x 1920 reference canvas's units.
constexpr float kJoystickAreaShare = 0.45f;
// Ring and handle share one centre at rest, so these sizes leave (320 - 140) / 2 = 90 units of
// ring on every side of the handle.
constexpr float kStickSize = 320.0f;
constexpr float kHandleSize = 140.0f;

// The counter hangs from the top middle of the canvas, 70 units below the edge, and its label
// stretches over the whole backdrop. It is a child of the canvas and not of the InGameUI object,
// so hiding that object leaves it on screen. Neither image nor text takes presses.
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
    // Anchored from the bottom left corner to the full width and 45% of the height, with no size
    // of its own, so it follows the canvas: on the reference canvas it is 0.45 * 1920 = 864 units
    // high.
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
    // The ring, like the knob below, lets presses through, so that they land on the large area
    // behind it, which holds the JoystickArea component.
    ring.SetRaycastTarget(false);
    auto& stick = stickObject.AddComponent<Engine::Joystick>();

    GameObject& handle = GameObject::Create("Handle", &stickObject.GetTransform());
    UiBuild::Widget(handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kHandleSize, kHandleSize},
                    {0.0f, 0.0f});
    auto& knob = handle.AddComponent<Engine::Image>();
    knob.SetSprite("circle");
    knob.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    knob.SetRaycastTarget(false);
    // Comes last because the area needs both the stick and its handle, which exist only now.
    zone.SetStick(stick, &handle);
    return zone;
}

const Color kPlaceholder(0.2f, 0.3f, 0.5f, 0.96f);
const Color kControl(0.12f, 0.2f, 0.36f, 0.9f);
const Color kStar(1.0f, 0.78f, 0.19f);
const Color kYes(0.78f, 0.32f, 0.22f);
const Color kNo(0.2f, 0.62f, 0.36f);
const Color kCover(0.0f, 0.0f, 0.0f, 0.7f);

// A button that the Back key presses while its panel is up.
Engine::Button& BackButton(const char* name, GameObject& parent, Vector2 corner, Vector2 size, Color color,
                           const char* caption) {
    Engine::Button& button = UiBuild::LabelledButton(name, parent, corner, size, color, caption, 60);
    // MakeBackKey looks for this receiver on the button and uses it instead of adding another.
    button.GetGameObject().AddComponent<Voral::UI::PRB_CallReciever>();
    return button;
}

// Both buttons are children of the InGameUI object, so they appear and vanish with it, and their
// presses go to its methods. They mirror each other: each is 220 wide and stands 20 units from its
// side, as 840 + 220 = 1060 of 1080.
void MakeControls(GameObject& hudObject, Voral::UI::InGameUI& hud, GameHud::Layout& layout) {
    layout.settingsButton = &UiBuild::LabelledButton("SettingsButton", hudObject, {20.0f, 1730.0f},
                                                     {220.0f, 120.0f}, kControl, "SETTINGS", 44);
    layout.settingsButton->OnClick.Add(&hud, &Voral::UI::InGameUI::SettingsOpen);
    layout.starButton = &UiBuild::LabelledButton("StarButton", hudObject, {840.0f, 1730.0f}, {220.0f, 120.0f},
                                                 kStar, "STARTIME", 44);
    layout.starButton->OnClick.Add(&hud, &Voral::UI::InGameUI::StarTime);
}

// The quit question, and the button the Back key presses when no panel is up: it asks.
void MakeQuitQuestion(GameObject& canvas, GameHud::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("QuitPanel", canvas, {140.0f, 760.0f}, {800.0f, 420.0f}, kPlaceholder);
    GameObject& panel = board.GetGameObject();
    UiBuild::Label("Label", panel, {40.0f, 220.0f}, {720.0f, 160.0f}, "QUITASK", 64);
    layout.quitYes =
        &UiBuild::LabelledButton("YesButton", panel, {60.0f, 50.0f}, {320.0f, 120.0f}, kYes, "YES", 60);
    layout.quitYes->OnClick.Add(&panel, [] { Engine::Platform::Quit(); });
    // The Back key answers the question with "no": this button is the first in MakeBackKey's list,
    // so pressing Back again closes the question and does not quit.
    layout.quitNo = &BackButton("NoButton", panel, {420.0f, 50.0f}, {320.0f, 120.0f}, kNo, "NO");
    layout.quitNo->OnClick.Add(&panel, [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    layout.quitPanel = &panel;
}

// Relies on the builder having put a button of this name directly under the panel, not inside its
// card. The fight, daily and gift builders do so; renaming or moving that button there breaks the
// lookup here.
Engine::Ref<Engine::Button> Close(const Engine::Ref<GameObject>& panel) {
    return panel->GetTransform().Find("CloseButton")->GetGameObject().GetComponent<Engine::Button>();
}

// Receivers of the Back key, the topmost panel first; the last one asks whether to quit.
void MakeBackKey(GameObject& canvas, GameHud::Layout& layout) {
    // A button without image or caption: nothing can be seen of it, and it exists to give the Back
    // key something to press.
    GameObject& asker = GameObject::Create("QuitAsker", &canvas.GetTransform());
    Engine::Button& ask = asker.AddComponent<Engine::Button>();
    GameObject& panel = *layout.quitPanel;
    ask.OnClick.Add(&panel, [&panel] { panel.SetActive(true); });
    auto& askReceiver = asker.AddComponent<Voral::UI::PRB_CallReciever>();

    auto& observer = GameObject::Create("PRB_Observer").AddComponent<Voral::UI::PRB_Observer>();
    // The order of this list is the order of precedence, so a new panel's close button belongs at
    // the place that matches how high the panel lies.
    for (const Engine::Ref<Engine::Button>& close :
         {layout.quitNo, layout.settings.close, Close(layout.giftPanel), Close(layout.fightPanel),
          Close(layout.dayRewardPanel)}) {
        // A button made by BackButton, such as the quit question's "no", already has its receiver;
        // the others get one here.
        auto* receiver = close->GetComponent<Voral::UI::PRB_CallReciever>();
        observer.OnEscapePressed.emplace_back(
            receiver != nullptr ? receiver
                                : &close->GetGameObject().AddComponent<Voral::UI::PRB_CallReciever>());
    }
    // The wheel's "no thanks", while it is there to press.
    observer.OnEscapePressed.emplace_back(
        &layout.wheel->No->GetGameObject().AddComponent<Voral::UI::PRB_CallReciever>());
    // Has to stay at the end. The other buttons go out of sight with their panels, but nothing
    // here hides the asker, so placed earlier it would stand before panels that may be open.
    observer.OnEscapePressed.emplace_back(&askReceiver);
    layout.backKey = &observer;
    // On the desktop Escape is the Back key only, and quitting asks first.
    GameObject::Create("PhoneRealButtonsObserver")
        .AddComponent<Voral::UI::PhoneRealButtonsObserver>()
        ._quitQuestion = layout.quitPanel;
}

void Opens(const Engine::Ref<Engine::Button>& button, const Engine::Ref<GameObject>& panel) {
    // The handler keeps its own copy of the Ref. The parameter refers to a field of the caller's
    // Layout, which may be gone by the time the button is pressed.
    button->OnClick.Add(panel.Get(), [panel] { panel->SetActive(true); });
}

// Reads the daily, wheel and gift panels from the layout, so it can run only after they are built.
// The fight, tower and daily buttons go through InGameUI, while the wheel and gift buttons switch
// their panels on directly.
void BindStartScreen(Voral::UI::InGameUI& hud, const StartScreenLayout& start,
                     const GameHud::Layout& layout) {
    hud.startButton = &start.start->GetGameObject();
    hud.TowerPanel = start.towerPanel;
    start.start->OnClick.Add(&hud, &Voral::UI::InGameUI::StartGame);
    start.fightButton->GetComponent<Engine::Button>()->OnClick.Add(&hud,
                                                                   &Voral::UI::InGameUI::showFightPanel);
    start.addTowerButton->GetComponent<Engine::Button>()->OnClick.Add(
        &hud, &Voral::UI::InGameUI::showAddTowerPanel);
    // The daily panel of the start screen is given its Button here, unlike the fight and tower
    // buttons, which are expected to have theirs already.
    start.dailyPanel->AddComponent<Engine::Button>().OnClick.Add(&hud,
                                                                 &Voral::UI::InGameUI::showDayRewardPanel);
    // The daily panel goes with the start screen when play begins.
    start.screen->DayilPanel = layout.dayRewardPanel;
    Opens(start.wheelButton, layout.wheelPanel);
    Opens(start.giftButton, layout.giftPanel);
}

// Covers the whole reference canvas and starts hidden; InGameUI receives it as its
// AdsLoadingObject. The label is centred in height: 900 + 120 / 2 = 960, half of 1920.
GameObject& LoadingCover(GameObject& canvas) {
    Engine::Image& cover = UiBuild::Panel("AdsLoading", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kCover);
    UiBuild::Label("Label", cover.GetGameObject(), {0.0f, 900.0f}, {1080.0f, 120.0f}, "LOADING", 72);
    cover.GetGameObject().SetActive(false);
    return cover.GetGameObject();
}

}  // namespace

GameHud::Layout GameHud::Build() {
    Layout layout = Begin();
    // Without a start screen BindStartScreen is skipped and the daily panel is made hidden.
    Finish(layout, nullptr);
    return layout;
}

GameHud::Layout GameHud::Begin() {
    GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // Only the canvas, the joystick and the InGameUI references are set on return; the rest of the
    // layout stays empty until Finish, so callers must not use it before.
    Layout layout;
    layout.canvas = &canvas;
    layout.joystick = &MakeJoystick(canvas);
    // Woken in Finish, once its switches are on the canvas.
    GameObject& hudObject = UiBuild::Fill("InGameUI", canvas);
    hudObject.SetActive(false);
    auto& hud = hudObject.AddComponent<Voral::UI::InGameUI>();
    hud.MoneyText = &MakeMoneyText(canvas);
    hudObject.AddComponent<Voral::UI::MoneyCounter>();
    layout.hud = &hud;
    return layout;
}

void GameHud::Finish(Layout& layout, const StartScreenLayout* start) {
    GameObject& canvas = *layout.canvas;
    Voral::UI::InGameUI& hud = *layout.hud;
    MakeControls(hud.GetGameObject(), hud, layout);
    const RewardsDef rewards = RewardsDef::Authored();
    const HelpPanelBuilder::Layout help = HelpPanelBuilder::Build(canvas);
    layout.fightPanel = help.panel;
    layout.help = help.help;
    // With a start screen the daily panel is switched on inside this call, so it wakes before
    // InGameUI does.
    const DayRewardBuilder::Layout days = DayRewardBuilder::Build(canvas, rewards, start != nullptr);
    layout.dayRewardPanel = days.panel;
    layout.dayReward = days.reward;
    layout.days = days.days;
    const MoneyWheelBuilder::Layout wheel = MoneyWheelBuilder::Build(canvas, rewards);
    layout.wheelPanel = wheel.panel;
    layout.wheel = wheel.wheel;
    layout.giftPanel = GiftPanelBuilder::Build(canvas, rewards, Kestrow::GetzuanshiPanel::kMoneyType).panel;
    layout.settings = SettingsPanelBuilder::Build(canvas, hud);
    MakeQuitQuestion(canvas, layout);
    layout.loadingCover = &LoadingCover(canvas);
    // Must follow the quit question, the settings and every panel above, since it takes their
    // buttons from the layout.
    MakeBackKey(canvas, layout);
    hud.fightPanel = layout.fightPanel;
    hud.DayRewardPanel = layout.dayRewardPanel;
    hud.AdsLoadingObject = layout.loadingCover;
    if (start != nullptr) {
        BindStartScreen(hud, *start, layout);
    }
    // InGameUI and MoneyCounter wake here for the first time, so the fields they may need, such as
    // the panels and the start button, have to be assigned above this line.
    hud.GetGameObject().SetActive(true);
}

}  // namespace Tilefleet::Content
