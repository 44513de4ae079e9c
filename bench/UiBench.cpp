/*
 * Builds one scene under an Application, lets it settle, then times single frames of it. Box makes
 * every rectangle below the canvas, so each node starts from the same anchors and pivot, and the
 * content is the one node re-anchored afterwards. The scene is built once per call of the
 * benchmark, outside the measured closure, so its construction is neither timed nor counted. The
 * closure steers the scroll view through its velocity alone and leaves layout and movement to the
 * frame itself.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// A scroll view holding a grid of 50 cards (a sliced panel, an icon and a caption each) in three
// columns, gliding up and down: one frame lays the grid out, fits its content and moves it.
// allocs_per_frame must stay 0 once the grid has been laid out.

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Both anchors sit on one point, so `size` is the full size and `corner` is the offset between the
// matching corners of parent and child.
RectTransform& Box(const char* name, GameObject& parent, Vector2 corner, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    return rect;
}

void Ui_ScrolledCardGrid(benchmark::State& state) {
    Engine::Application app;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& view = Box("Scroll View", canvas, {140.0f, 400.0f}, {800.0f, 1000.0f}).GetGameObject();
    view.AddComponent<Engine::RectMask>();
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    RectTransform& content = Box("Content", view, {0.0f, 0.0f}, {800.0f, 100.0f});
    // The content hangs from the y = 1 edge of the view instead of Box's y = 0, with its pivot on
    // the same edge, so growing in height leaves that edge in place. The position is set again
    // because it is measured from the new anchor.
    content.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 1.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto& grid = content.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({240.0f, 300.0f});
    grid.SetSpacing({20.0f, 20.0f});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // The fitter replaces the height of 100 given above. Fifty cards in three columns make 17
    // rows: 17 * 300 + 16 * 20 = 5420, far more than the view's 1000, so there is room to scroll.
    content.GetGameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    for (int i = 0; i < 50; ++i) {
        // The grid sets each card to its 240 by 300 cell, so 10 by 10 is only a starting size. The
        // icon and caption are placed for the cell: 60 + 120 + 60 = 240 centres the icon.
        GameObject& card = Box("Card", content.GetGameObject(), {0.0f, 0.0f}, {10.0f, 10.0f}).GetGameObject();
        auto& face = card.AddComponent<Engine::Image>();
        face.SetSprite("panel");
        face.SetImageType(Engine::Image::Type::Sliced);
        Box("Icon", card, {60.0f, 90.0f}, {120.0f, 120.0f})
            .GetGameObject()
            .AddComponent<Engine::Image>()
            .SetSprite("gem");
        Box("Caption", card, {0.0f, 10.0f}, {240.0f, 60.0f})
            .GetGameObject()
            .AddComponent<Engine::Text>()
            .SetText("Card " + std::to_string(i));
    }
    // First layout and list growth happen here, before the counting starts.
    app.RunFrames(10);

    int frame = 0;
    AllocationCounter::Measure(state, "allocs_per_frame", [&] {
        // A flick every second, down then up, so the content keeps gliding between its ends.
        if (frame++ % 60 == 0) {
            // `frame` has already been incremented: call 0 sees 1 / 60 = 0 and sends 3000, call 60
            // sees 61 / 60 = 1 and sends -3000.
            scroll.SetVelocity({0.0f, (frame / 60) % 2 == 0 ? 3000.0f : -3000.0f});
        }
        app.RunFrames(1);
    });
    benchmark::DoNotOptimize(content.AnchoredPosition());
}
BENCHMARK(Ui_ScrolledCardGrid)->Name("Ui/ScrolledCardGrid")->Unit(benchmark::kMicrosecond);

}  // namespace
