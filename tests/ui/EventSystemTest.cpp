/*
 * Presses points on a canvas and checks which button, if any, runs its click listeners. The first
 * group of tests calls the static Click directly, which finds the topmost widget under a point and
 * offers it the press. The later group adds an EventSystem component and injects touches or mouse
 * input, so the click comes out of running frames. Both collect button names in one shared list,
 * whose order and length show who was clicked and how often.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"

using Engine::Button;
using Engine::CanvasGroup;
using Engine::EventSystem;
using Engine::GameObject;
using Engine::InputInjector;
using Engine::Vector2;

namespace {

// The names of clicked buttons gather here in order. Buttons are 200 by 100, so one with its
// corner at (100, 100) covers x from 100 to 300 and y from 100 to 200.
class Presses : public testing::Test, protected Tests::UiFixture {
protected:
    Button& MakeButton(const char* name, Vector2 corner, GameObject* parent = nullptr) {
        GameObject& object = Widget(name, corner, {200.0f, 100.0f}, parent);
        object.AddComponent<Engine::Image>();
        Button& button = object.AddComponent<Button>();
        // The listener keeps the bare name pointer, so the name must outlive the button; string
        // literals do.
        button.OnClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(Presses, APressOnAButtonRunsItsClickListenersAndAPressBesideItDoesNot) {
    MakeButton("play", {100.0f, 100.0f});
    EXPECT_NE(EventSystem::Click({150.0f, 150.0f}), nullptr);
    // x = 350 is 50 past the button's right edge, so nothing takes the press and the result is
    // null.
    EXPECT_EQ(EventSystem::Click({350.0f, 150.0f}), nullptr);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
}

TEST_F(Presses, TheWidgetDrawnLastIsOnTopAndTakesThePress) {
    MakeButton("below", {100.0f, 100.0f});
    MakeButton("above", {150.0f, 120.0f});
    // (200, 150) lies in both buttons, while (120, 110) lies left of and outside the second one,
    // so only the lower button can take it.
    EventSystem::Click({200.0f, 150.0f});
    EventSystem::Click({120.0f, 110.0f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(Presses, AChildIsDrawnOverItsParentAndAPressOnItsLabelReachesTheButton) {
    Button& button = MakeButton("button", {100.0f, 100.0f});
    GameObject& label = Widget("label", {10.0f, 10.0f}, {50.0f, 50.0f}, &button.GetGameObject());
    label.AddComponent<Engine::Image>();
    // The raycast reports the label itself. The label has no Button, so the click is passed up to
    // its parent.
    EXPECT_EQ(EventSystem::RaycastTopmost({120.0f, 120.0f}), &label);
    EventSystem::Click({120.0f, 120.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(Presses, ANonInteractableButtonIgnoresPressesButStillShieldsWhatLiesBelow) {
    MakeButton("below", {100.0f, 100.0f});
    Button& above = MakeButton("above", {100.0f, 100.0f});
    above.SetInteractable(false);
    // The upper button is still the widget that is hit. It refuses the press, and the search does
    // not go on to the button below.
    EXPECT_EQ(EventSystem::Click({150.0f, 150.0f}), nullptr);
    EXPECT_FALSE(above.Press());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Presses, APlainImageOverAButtonBlocksItUnlessItIsNoRaycastTarget) {
    MakeButton("button", {100.0f, 100.0f});
    // The cover is made later and so lies on top. An Image stops presses by default even with
    // nothing to click on it.
    auto& cover = Widget("cover", {0.0f, 0.0f}, {1080.0f, 1920.0f}).AddComponent<Engine::Image>();
    EventSystem::Click({150.0f, 150.0f});
    EXPECT_TRUE(clicks.empty());
    cover.SetRaycastTarget(false);
    EventSystem::Click({150.0f, 150.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(Presses, AGroupThatDoesNotBlockLetsPressesThroughToTheButtonBelow) {
    MakeButton("below", {100.0f, 100.0f});
    GameObject& overlay = Widget("overlay", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    MakeButton("above", {100.0f, 100.0f}, &overlay);
    auto& group = overlay.AddComponent<CanvasGroup>();
    // The setting reaches the children: the button inside the overlay is interactable, but the
    // raycast passes it over.
    group.SetBlocksRaycasts(false);
    EventSystem::Click({150.0f, 150.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
}

TEST_F(Presses, ABlockingGroupThatIsNotInteractableStopsPressesOnEverythingInIt) {
    MakeButton("below", {100.0f, 100.0f});
    GameObject& overlay = Widget("overlay", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Button& inside = MakeButton("inside", {100.0f, 100.0f}, &overlay);
    // The group still blocks, so the press lands on the inner button, is refused there and does
    // not reach the one below.
    overlay.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(inside.IsInteractable());
    EventSystem::Click({150.0f, 150.0f});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Presses, GroupsNestUnlessOneIgnoresItsParents) {
    GameObject& outer = Widget("outer", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    GameObject& inner = Widget("inner", {0.0f, 0.0f}, {1080.0f, 1920.0f}, &outer);
    Button& button = MakeButton("button", {100.0f, 100.0f}, &inner);
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    outerGroup.SetInteractable(false);
    innerGroup.SetAlpha(0.5f);
    auto* image = button.GetComponent<Engine::Image>();
    // Alphas of nested groups multiply: 0.5 times 0.5 is 0.25. Interactability needs the consent
    // of both groups, so the outer one alone switches the button off.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
    EXPECT_FALSE(button.IsInteractable());

    // Cut off from its parents, the inner group counts alone, leaving 0.5 and an interactable
    // button.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f);
    EXPECT_TRUE(button.IsInteractable());
    // The outer group is still set to non-interactable when the inner one inherits again, so only
    // its being disabled can explain the result.
    outerGroup.SetEnabled(false);
    innerGroup.SetIgnoreParentGroups(false);
    EXPECT_TRUE(button.IsInteractable()) << "a disabled group has no effect";
}

TEST_F(Presses, InactiveWidgetsAndCanvasesTakeNoPresses) {
    Button& button = MakeButton("button", {100.0f, 100.0f});
    button.GetGameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Click({150.0f, 150.0f}), nullptr);
    // Made active again, so that the next null can only come from the disabled canvas.
    button.GetGameObject().SetActive(true);
    canvas.SetEnabled(false);
    EXPECT_EQ(EventSystem::Click({150.0f, 150.0f}), nullptr);
}

TEST_F(Presses, ACanvasWithAHigherSortingOrderIsOnTop) {
    GameObject& popupObject = GameObject::Create("Popup");
    popupObject.AddComponent<Engine::Canvas>().SetSortingOrder(5);
    MakeButton("popup", {100.0f, 100.0f}, &popupObject);
    canvas.SetSortingOrder(1);
    // The fixture's button is made last, so creation order would favour it; the popup wins only
    // through sorting order 5 against 1.
    MakeButton("hud", {100.0f, 100.0f});
    EventSystem::Click({150.0f, 150.0f});
    EXPECT_EQ(clicks, std::vector<std::string>{"popup"});
}

// Injected input becomes clicks only with an EventSystem component in the scene to handle it frame
// by frame.
class FramePresses : public Presses {
protected:
    FramePresses() { GameObject::Create("EventSystem").AddComponent<EventSystem>(); }
};

TEST_F(FramePresses, ATapOnTheScreenClicksTheButtonOnceWhenTheFingerLifts) {
    MakeButton("play", {100.0f, 100.0f});
    InputInjector::Tap({150.0f, 150.0f});
    app.RunFrames(1);
    EXPECT_TRUE(clicks.empty()) << "the finger is still down";
    // The finger lifts within these frames, and those left over would reveal a second click from
    // the same tap.
    app.RunFrames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
}

TEST_F(FramePresses, ReleasingAwayFromTheButtonIsNoClick) {
    MakeButton("play", {100.0f, 100.0f});
    InputInjector::BeginTouch(0, {150.0f, 150.0f});
    // The press must be seen on the button in a frame of its own before the finger moves away, or
    // the test would not cover a release elsewhere.
    app.RunFrames(1);
    InputInjector::MoveTouch(0, {600.0f, 600.0f});
    InputInjector::EndTouch(0);
    app.RunFrames(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FramePresses, TheMouseClicksWhenNoFingerIsDown) {
    Engine::Input::SetSimulateMouseWithTouches(false);
    MakeButton("play", {100.0f, 100.0f});
    InputInjector::MoveMouse({150.0f, 150.0f});
    InputInjector::PressMouseButton(0);
    InputInjector::ReleaseMouseButton(0);
    app.RunFrames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
    // The mouse still rests on the button after its release, so the pointer counts as over a
    // widget.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(FramePresses, AButtonMadeNonInteractableWhilePressedDoesNotClick) {
    Button& button = MakeButton("play", {100.0f, 100.0f});
    InputInjector::BeginTouch(0, {150.0f, 150.0f});
    app.RunFrames(1);
    // The press began while the button was interactable, so its state has to be checked again at
    // the release.
    button.SetInteractable(false);
    InputInjector::EndTouch(0);
    app.RunFrames(1);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
