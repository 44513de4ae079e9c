/*
 * Scrolls a masked view with simulated touches and checks where its content ends up and which
 * buttons get clicked. A base fixture builds the view, the content and two buttons that record
 * their clicks. Tests move the content either directly or through touch events spread over
 * application frames, since the scroll view and the event system react as frames run. Derived
 * fixtures vary the content's height or the movement type, to look at gliding, at both ends of the
 * travel and at the line between a tap and a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

using Engine::Button;
using Engine::EventSystem;
using Engine::GameObject;
using Engine::InputInjector;
using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::Vector2;

namespace {

// A vertical scroll view 400 x 600 with its lower-left corner at (100, 100) on the reference
// screen (a canvas unit is a pixel), its content 400 wide and `contentHeight` tall hanging from the
// viewport's top, and a button in the content's first row and one 1000 units down.
class ScrollView : public testing::Test, protected Tests::UiFixture {
protected:
    // The member initialisers have already made the viewport and its ScrollRect when this body
    // runs; the content can only be made here, as a child of that viewport.
    explicit ScrollView(float contentHeight = 1500.0f) {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        viewport.AddComponent<Engine::Image>();
        viewport.AddComponent<Engine::RectMask>();
        scroll.SetHorizontal(false);
        GameObject& object = GameObject::Create("Content", &viewport.GetTransform());
        content = &object.AddComponent<RectTransform>();
        // Anchor and pivot both sit at the top left, so position 0 puts the content's top on the
        // viewport's top. A positive y lifts the content and brings lower rows into view.
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({400.0f, contentHeight});
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll.SetContent(content);
        MakeButton("top", 50.0f);
        MakeButton("deep", 1000.0f);
    }

    // `down` is the distance from the content's top to the button's top, negated because y grows
    // upwards. "top" covers 50 to 150 below the content's top, "deep" 1000 to 1100.
    void MakeButton(const char* name, float down) {
        GameObject& object = GameObject::Create(name, &content->GetGameObject().GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetSizeDelta({200.0f, 100.0f});
        rect.SetAnchoredPosition({100.0f, -down});
        object.AddComponent<Engine::Image>();
        // The lambda keeps the pointer, not a copy of the text, so `name` has to outlive the
        // button. The callers pass string literals.
        object.AddComponent<Button>().OnClick.Add([this, name] { clicks.emplace_back(name); });
    }

    float Scrolled() const { return content->AnchoredPosition().y; }

    // A finger drag from `from` by `step` per frame for `frames` frames, then lifted.
    void Drag(Vector2 from, Vector2 step, int frames) {
        // Press, moves and release each get a frame of their own, so the event system sees them as
        // separate steps. Positions are worked out from the start point, so the finger ends at
        // exactly `from` + `step` x `frames`.
        InputInjector::BeginTouch(0, from);
        app.RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            InputInjector::MoveTouch(0, from + step * static_cast<float>(i));
            app.RunFrames(1);
        }
        InputInjector::EndTouch(0);
        app.RunFrames(1);
    }

    GameObject& viewport = Widget("Scroll View", {100.0f, 100.0f}, {400.0f, 600.0f});
    ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
    // The middles of the buttons on the screen before any scrolling.
    const Vector2 topButton{300.0f, 700.0f - 100.0f};
    // 700 is the viewport's top edge, 100 + 600. This button's middle comes out at y = -350, below
    // the screen.
    const Vector2 deepButton{300.0f, 700.0f - 1050.0f};
};

TEST_F(ScrollView, WhatLiesOutsideTheViewportIsNotPressableUntilScrolledIn) {
    EXPECT_EQ(EventSystem::Click(deepButton), nullptr) << "off the screen";
    // Scrolled 450 up, "deep" spans 50 to 150 on the screen: its lower half lies below the
    // viewport's bottom edge at 100.
    content->SetAnchoredPosition({0.0f, 450.0f});
    // This point is on the button but under the viewport's edge, and the raycast finds nothing at
    // all there. The point at 125 is inside both, so it alone produces a click.
    EXPECT_EQ(EventSystem::RaycastTopmost({300.0f, 75.0f}), nullptr);
    EXPECT_EQ(EventSystem::Click({300.0f, 75.0f}), nullptr);
    EXPECT_NE(EventSystem::Click({300.0f, 125.0f}), nullptr);
    EXPECT_EQ(clicks, std::vector<std::string>{"deep"});
}

TEST_F(ScrollView, AButtonTappedInPlaceIsClickedButDraggedItScrollsTheContentInstead) {
    // Three steps of 2 units make 6, which is below the drag threshold.
    Drag(topButton, Vector2(0.0f, 2.0f), 3);
    EXPECT_EQ(clicks, std::vector<std::string>{"top"}) << "moving less than the threshold still clicks";
    // The position and any leftover velocity are cleared, so the second drag is measured from
    // zero.
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetVelocity(Vector2(0.0f));

    scroll.SetInertia(false);
    // Ten steps of 30 make 300, and the content must show all of it: the distance spent on passing
    // the drag threshold isn't lost.
    Drag(topButton, Vector2(0.0f, 30.0f), 10);
    EXPECT_EQ(clicks.size(), 1u) << "a drag is no click";
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-3f) << "the content follows the finger";
    app.RunSeconds(1.0);
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-3f) << "without inertia it stays where it was let go";
    EXPECT_EQ(scroll.GetComponent<RectTransform>()->Size(), Vector2(400.0f, 600.0f));
}

// Content 20000 tall in a 600 viewport leaves 19400 units of travel, so the glide ends by slowing
// down and not by reaching the end.
class TallScrollView : public ScrollView {
protected:
    TallScrollView() : ScrollView(20000.0f) {}
};

TEST_F(TallScrollView, LetGoTheContentGlidesOnSlowerAndSlowerThenStops) {
    Drag(topButton, Vector2(0.0f, 40.0f), 6);
    const float released = Scrolled();
    EXPECT_GT(scroll.Velocity().y, 1000.0f) << "40 units a frame";
    std::vector<float> steps;
    float last = released;
    // Four quarter-second samples of the distance covered: each must be positive and smaller than
    // the one before.
    for (int i = 0; i < 4; ++i) {
        app.RunSeconds(0.25);
        steps.push_back(Scrolled() - last);
        last = Scrolled();
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0.0f) << i;
        if (i > 0) {
            EXPECT_LT(steps[i], steps[i - 1]) << "slower and slower";
        }
    }
    app.RunSeconds(8.0);
    // The velocity must become exactly zero, not just small; otherwise the position could still
    // creep in the half second that follows.
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f));
    const float stopped = Scrolled();
    app.RunSeconds(0.5);
    EXPECT_EQ(Scrolled(), stopped);
}

// One movement type with the range allowed while the finger holds the content and the place where
// it rests afterwards. Values are negative because the content is pulled down from its start.
struct EndCase {
    ScrollRect::MovementType movement;
    const char* what;
    // Where the content is while held 200 units past its top end, and after letting go.
    float heldLow;
    float heldHigh;
    float settled;
};

class ScrollEnds : public ScrollView, public testing::WithParamInterface<EndCase> {};

// The finger moves down 10 x 20 = 200 units and is still on the screen when the held position is
// checked, before any springing back. Inertia is off, so what happens after the release comes from
// the movement type alone.
TEST_P(ScrollEnds, PulledPastItsEndTheContentSpringsBackStopsOrGoesOn) {
    const EndCase& c = GetParam();
    scroll.SetMovement(c.movement);
    scroll.SetInertia(false);
    InputInjector::BeginTouch(0, topButton);
    app.RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        InputInjector::MoveTouch(0, topButton - Vector2(0.0f, 20.0f * static_cast<float>(i)));
        app.RunFrames(1);
    }
    EXPECT_GE(Scrolled(), c.heldLow) << c.what;
    EXPECT_LE(Scrolled(), c.heldHigh) << c.what;
    InputInjector::EndTouch(0);
    app.RunSeconds(1.0);
    EXPECT_NEAR(Scrolled(), c.settled, 0.5f) << c.what;
    EXPECT_TRUE(clicks.empty());
}

// The elastic case accepts a range: at least 20 units of the pull must show, but not the full 200.
// In the other two the bounds are equal, which demands an exact position.
INSTANTIATE_TEST_SUITE_P(Movements, ScrollEnds,
                         testing::Values(
                             // A rubber band: part of the pull shows, then it goes back.
                             EndCase{ScrollRect::MovementType::Elastic, "elastic", -199.0f, -20.0f, 0.0f},
                             EndCase{ScrollRect::MovementType::Clamped, "clamped", 0.0f, 0.0f, 0.0f},
                             EndCase{ScrollRect::MovementType::Unrestricted, "unrestricted", -200.0f, -200.0f,
                                     -200.0f}));

TEST_F(ScrollView, ClampedContentStopsAtItsFarEndToo) {
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    // The finger asks for 12 x 100 = 1200 units, but only 1500 - 600 = 900 are available. The
    // content must stop there, and stay there after the release.
    Drag(topButton, Vector2(0.0f, 100.0f), 12);
    EXPECT_NEAR(Scrolled(), 900.0f, 1e-3f) << "1500 tall in 600";
    app.RunSeconds(1.0);
    EXPECT_NEAR(Scrolled(), 900.0f, 1e-3f);
}

}  // namespace
