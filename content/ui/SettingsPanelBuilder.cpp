/*
 * Puts together a board of three switches and four buttons, connects their events to the HUD and
 * leaves the board inactive. Build makes the rows with SwitchRow and the buttons with BoardButton,
 * then stores the board, the switches and the no-ads button in both the HUD's fields and the
 * returned layout, so the two refer to the same widgets.
 */
#include "content/ui/SettingsPanelBuilder.h"

#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ui/InGameUI.h"
#include "game/ui/PRB_CallReciever.h"
#include "game/ui/VibrationUI.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Voral::UI::InGameUI;

const Color kBoard(0.1f, 0.17f, 0.3f, 0.96f);
const Color kRow(0.16f, 0.26f, 0.44f);
const Color kSwitchOff(0.3f, 0.32f, 0.36f);
const Color kSwitchOn(0.2f, 0.75f, 0.35f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kLink(0.25f, 0.5f, 0.85f);
const Color kClose(0.78f, 0.32f, 0.22f);
// In the 1080 x 1920 reference canvas's units, inside the board.
constexpr Vector2 kBoardCorner{90.0f, 420.0f};
// Centred across the 1080-wide canvas: 90 + 900 + 90.
constexpr Vector2 kBoardSize{900.0f, 1120.0f};
constexpr Vector2 kRowSize{780.0f, 130.0f};
constexpr Vector2 kSwitchSize{200.0f, 100.0f};
constexpr float kFirstRowY = 790.0f;
// Leaves 30 between rows that are 130 high. The three rows sit at y 790, 630 and 470, and the
// lowest clears the top of the no-ads button at 420.
constexpr float kRowStep = 160.0f;

// A row with its caption on the left and the switch on the right; the switch's green mark shows
// while it is on.
Engine::Toggle& SwitchRow(const char* name, GameObject& board, float y, const char* caption) {
    Engine::Image& row = UiBuild::Panel(name, board, {60.0f, y}, kRowSize, kRow);
    UiBuild::Label("Label", row.GetGameObject(), {30.0f, 0.0f}, {500.0f, kRowSize.y}, caption, 60,
                   Color::White(), Engine::TextAnchor::MiddleLeft);
    // Centred in the row's height, (130 - 100) / 2 = 15, and ending 30 short of its right edge,
    // 550 + 200 of 780, to match the caption's indent on the left.
    Engine::Image& track =
        UiBuild::Panel("Switch", row.GetGameObject(), {550.0f, 15.0f}, kSwitchSize, kSwitchOff);
    Engine::Image& mark =
        UiBuild::Panel("Checkmark", track.GetGameObject(), {0.0f, 0.0f}, kSwitchSize, kSwitchOn);
    // The mark and its knob cover the track, which carries the Toggle. They are taken out of
    // raycasts so that a press lands on the track.
    mark.SetRaycastTarget(false);
    UiBuild::Panel("Knob", mark.GetGameObject(), {110.0f, 10.0f}, {80.0f, 80.0f}, Color::White())
        .SetRaycastTarget(false);
    auto& toggle = track.GetGameObject().AddComponent<Engine::Toggle>();
    toggle.SetCheckmark(&mark);
    return toggle;
}

// The OnVibration listener is added here, before the caller gets the button back and adds its own
// action, so a button made this way needs nothing more than that action.
Engine::Button& BoardButton(const char* name, GameObject& board, Vector2 corner, Vector2 size, Color color,
                            const char* caption) {
    Engine::Button& button = UiBuild::LabelledButton(name, board, corner, size, color, caption, 54);
    auto& tick = button.GetGameObject().AddComponent<Voral::UI::VibrationUI>();
    button.OnClick.Add(&tick, &Voral::UI::VibrationUI::OnVibration);
    return button;
}
}  // namespace

SettingsPanelBuilder::Layout SettingsPanelBuilder::Build(GameObject& canvas, InGameUI& hud) {
    Layout layout;
    Engine::Image& board = UiBuild::Panel("SettingsMenu", canvas, kBoardCorner, kBoardSize, kBoard);
    GameObject& root = board.GetGameObject();
    UiBuild::Label("Title", root, {0.0f, 960.0f}, {kBoardSize.x, 130.0f}, "SETTINGS", 80, kGold);
    layout.sound = &SwitchRow("Sound", root, kFirstRowY, "SOUND");
    layout.vibro = &SwitchRow("Vibro", root, kFirstRowY - kRowStep, "VIBRO");
    layout.water = &SwitchRow("Water", root, kFirstRowY - 2.0f * kRowStep, "WATER");
    // The three HUD methods take no argument, so the lambdas exist to drop the toggle's new value.
    layout.sound->OnValueChanged.Add(&hud, [&hud](bool) { hud.SoundChange(); });
    layout.vibro->OnValueChanged.Add(&hud, [&hud](bool) { hud.VibroChange(); });
    layout.water->OnValueChanged.Add(&hud, [&hud](bool) { hud.BeauityWater(); });

    layout.noAds = &BoardButton("AdsButton", root, {60.0f, 300.0f}, {780.0f, 120.0f}, kGold, "NOADS");
    layout.noAds->OnClick.Add(&hud, &InGameUI::NoAds);
    Engine::Button& terms =
        BoardButton("TermsButton", root, {60.0f, 170.0f}, {380.0f, 100.0f}, kLink, "USERTERMS");
    // OpenUrl and openUrl are two separate methods that differ only in the case of the first
    // letter. Mixing them up still compiles, but crosses the actions of the terms and privacy
    // buttons.
    terms.OnClick.Add(&hud, &InGameUI::OpenUrl);
    Engine::Button& privacy =
        BoardButton("PrivacyButton", root, {460.0f, 170.0f}, {380.0f, 100.0f}, kLink, "PRIVACY");
    privacy.OnClick.Add(&hud, &InGameUI::openUrl);
    layout.close = &BoardButton("CloseButton", root, {240.0f, 30.0f}, {420.0f, 110.0f}, kClose, "CLOSE");
    layout.close->OnClick.Add(&hud, &InGameUI::SettingsClose);
    layout.close->GetGameObject().AddComponent<Voral::UI::PRB_CallReciever>();

    hud.SettingsMenu = &root;
    hud.Sound = layout.sound;
    hud.Vibro = layout.vibro;
    hud.WaterToggle = layout.water;
    hud.AdsButton = layout.noAds;
    root.SetActive(false);
    layout.panel = &root;
    return layout;
}

}  // namespace Tilefleet::Content
