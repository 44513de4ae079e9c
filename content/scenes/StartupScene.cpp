/*
 * Builds the first screen's canvas and panels and hooks their buttons to the component that
 * handles them. One UserInfo on the canvas is the shared hub: the helpers store panels and the
 * slider in its fields and register its methods as click handlers, while the Layout keeps the
 * controls for the caller. Sheets share one shape, a shade over the whole screen with a sheet as
 * its first child, and SheetButton relies on that order. The notices are built apart from this,
 * each on its own root canvas.
 */
#include "content/scenes/StartupScene.h"

#include <string>

#include "content/ui/LanguageFiles.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/publisher/AgeButton.h"
#include "game/publisher/NetTime.h"
#include "game/publisher/UIAgeTips.h"
#include "game/publisher/UISystemTips.h"
#include "game/publisher/UIUserTips.h"
#include "game/publisher/UserInfo.h"

namespace Tilefleet::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

const Color kBackdrop(0.06f, 0.14f, 0.28f, 1.0f);
const Color kSheet(0.96f, 0.95f, 0.9f, 1.0f);
const Color kInk(0.12f, 0.14f, 0.2f);
const Color kGo(0.16f, 0.68f, 0.3f);
const Color kQuiet(0.45f, 0.5f, 0.58f);
const Color kShade(0.0f, 0.0f, 0.0f, 0.6f);
// The notices stand over every other canvas, in this scene and the next.
constexpr int kNoticeSortingOrder = 100;

// Makes a root object with its own canvas; a higher sorting order is drawn over a lower one.
GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

// A white sheet with a heading and a body of text, on a shaded screen.
GameObject& Sheet(const std::string& name, GameObject& parent, const std::string& heading,
                  const std::string& body, Engine::Text** headingText = nullptr) {
    // The shade spans the full 1080 x 1920 canvas, so it covers what was built before it, around
    // the sheet as well.
    GameObject& shade =
        UiBuild::Panel(name, parent, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kShade).GetGameObject();
    // The sheet has to stay the shade's first child, since SheetButton finds it by index 0. It is
    // centred: 90 + 900 + 90 is 1080 across and 560 + 800 + 560 is 1920 up.
    GameObject& sheet =
        UiBuild::Panel("Sheet", shade, {90.0f, 560.0f}, {900.0f, 800.0f}, kSheet).GetGameObject();
    Engine::Text& title =
        UiBuild::Label("Title", sheet, {40.0f, 660.0f}, {820.0f, 110.0f}, heading, 64, kInk);
    UiBuild::Label("Body", sheet, {60.0f, 220.0f}, {780.0f, 420.0f}, body, 44, kInk,
                   Engine::TextAnchor::UpperLeft);
    // The heading is handed out just to callers that ask for it; the notices do, because their
    // component keeps the title.
    if (headingText != nullptr) {
        *headingText = &title;
    }
    // Returning the shade lets a caller hide or show shade and sheet together.
    return shade;
}

// Takes the shade that Sheet returned, not the sheet itself; the corner is measured within the
// sheet.
Engine::Button& SheetButton(const std::string& name, GameObject& sheetShade, Vector2 corner, Vector2 size,
                            Color color, const std::string& caption) {
    GameObject& sheet = sheetShade.GetTransform().GetChild(0).GetGameObject();
    return UiBuild::LabelledButton(name, sheet, corner, size, color, caption, 52);
}

// Works for a component type with the members instance, title, ui and btnOk; a type that lacks one
// of them fails to compile.
template <class Tips>
Tips* MakeTips(const std::string& name, const std::string& heading, const std::string& body,
               const std::string& okName) {
    GameObject& root = MakeCanvas(name, kNoticeSortingOrder);
    auto& tips = root.AddComponent<Tips>();
    // If instance is empty or names another component, this one is a duplicate. Leaving here means
    // no second panel is built, and the caller gets null instead of a component without its parts.
    if (!tips.instance || tips.instance.Get() != &tips) {
        return nullptr;
    }
    Engine::Text* title = nullptr;
    GameObject& ui = Sheet("Panel", root, heading, body, &title);
    tips.title = title;
    tips.ui = &ui;
    tips.btnOk = &SheetButton(okName, ui, {300.0f, 60.0f}, {300.0f, 120.0f}, kGo, "NOTICE_OK");
    // Hides the panel but leaves the root active, so the component on the root stays active while
    // the notice is out of sight.
    ui.SetActive(false);
    return &tips;
}

void UserPanel(GameObject& canvas, Orix::UserInfo& info, StartupScene::Layout& layout) {
    GameObject& panel = UiBuild::Fill("UserPanel", canvas);
    info.UserPanel = &panel;
    GameObject& slider = UiBuild::Box("SliderObj", panel, {190.0f, 300.0f}, {700.0f, 50.0f});
    auto& bar = slider.AddComponent<Engine::Slider>();
    // The bar shows progress, so the player must not be able to drag it.
    bar.SetInteractable(false);
    info.sliderObj = &slider;
    info.slider = &bar;
    info.sliderText = &UiBuild::Label("SliderText", panel, {190.0f, 360.0f}, {700.0f, 70.0f}, "LOADING_SEA", 44);
    Engine::Button& age = UiBuild::LabelledButton("AgeButton", panel, {840.0f, 1760.0f}, {200.0f, 120.0f},
                                                  kQuiet, "AGE_BUTTON", 48);
    // The handler component sits on the button's own object and therefore goes away together with
    // it.
    age.OnClick.Add(&age.GetGameObject().AddComponent<Orix::AgeButton>(), &Orix::AgeButton::OnClick);
    layout.age = &age;
    GameObject& clock = UiBuild::Box("NetTime", panel, {190.0f, 200.0f}, {700.0f, 60.0f});
    clock.AddComponent<Orix::NetTime>().textTime =
        &UiBuild::Label("Text", clock, {0.0f, 0.0f}, {700.0f, 60.0f}, "", 36, kQuiet);
}

// Both panels are left active here, unlike the notices, which MakeTips hides.
void ConsentPanels(GameObject& canvas, Orix::UserInfo& info, StartupScene::Layout& layout) {
    GameObject& privacy = Sheet("PrivacyPanel", canvas, "PRIVACY_TITLE", "PRIVACY_TEXT");
    layout.accept =
        &SheetButton("PrivacyAccept", privacy, {480.0f, 60.0f}, {360.0f, 120.0f}, kGo, "PRIVACY_ACCEPT");
    // Quit covers 60 to 420 and accept 480 to 840, side by side with a gap of 60; the terms button
    // above them spans the same 60 to 840.
    layout.quit =
        &SheetButton("PrivacyQuit", privacy, {60.0f, 60.0f}, {360.0f, 120.0f}, kQuiet, "PRIVACY_QUIT");
    layout.terms =
        &SheetButton("PrivacyTerms", privacy, {60.0f, 200.0f}, {780.0f, 90.0f}, kQuiet, "PRIVACY_TERMS");
    layout.accept->OnClick.Add(&info, &Orix::UserInfo::UserAccect);
    layout.quit->OnClick.Add(&info, &Orix::UserInfo::Quit);
    layout.terms->OnClick.Add(&info, &Orix::UserInfo::OpenUrl);
    info.privacyPanel = &privacy;

    GameObject& permissions = Sheet("Permissions", canvas, "PERMISSIONS_TITLE", "PERMISSIONS_TEXT");
    layout.permissionsOk =
        &SheetButton("PermissionsOk", permissions, {300.0f, 60.0f}, {300.0f, 120.0f}, kGo, "NOTICE_OK");
    layout.permissionsOk->OnClick.Add(&info, &Orix::UserInfo::PermissionsButton);
    info.Permissions = &permissions;
}

}  // namespace

StartupScene::Layout StartupScene::Build() {
    GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvas = MakeCanvas("StartupCanvas", 0);
    // Made before the other children so that it lies behind them.
    UiBuild::Panel("Backdrop", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop);
    Layout layout;
    // Must exist before the panels, because the helpers write into its fields and bind its
    // methods.
    auto& info = canvas.AddComponent<Orix::UserInfo>();
    layout.userInfo = &info;
    UserPanel(canvas, info, layout);
    GameObject& health = Sheet("HealthNotice", canvas, "HEALTH_TITLE", "HEALTH_TEXT");
    info.jiankangImage = &health;
    ConsentPanels(canvas, info, layout);

    layout.ageTips = MakeTips<Orix::UIAgeTips>("UIAgeTips", "AGE_TITLE", "AGE_TEXT", "AgeTipsOk");
    layout.systemTips =
        MakeTips<Orix::UISystemTips>("UISystemTips", "SYSTEM_TITLE", "SYSTEM_TEXT", "SystemTipsOk");
    layout.userTips = MakeTips<Orix::UIUserTips>("UIUserTips", "USER_TITLE", "", "UserTipsOk");
    LanguageFiles::AddManager(GameObject::Create("Localization"));
    return layout;
}

}  // namespace Tilefleet::Content
