/*
 * Checks where row, column and grid groups place their children and how large a size fitter makes
 * the group. Each test adds a component to one group widget, gives it children, runs a frame and
 * then compares corners or sizes with numbers worked out by hand. Row, column and grid placement
 * run over tables of cases, while the fitter tests stand alone. Results are read only after a
 * frame has run with the setup in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

using Engine::ContentSizeFitter;
using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// A group's rectangle 400 x 300 with its lower-left corner at (100, 100); children are placed by
// the group, so the tests read their top-left corners in the group's frame (x right, y down).
class LayoutGroups : public testing::Test, protected Tests::UiFixture {
protected:
    GameObject& group = Widget("group", {100.0f, 100.0f}, {400.0f, 300.0f});

    RectTransform& Child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject& object = Widget("child", {0.0f, 0.0f}, size, &group);
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetPivot(pivot);
        children.push_back(&rect);
        return rect;
    }
    // Screen y grows upwards, so the child's top edge is subtracted from the group's, 100 + 300 =
    // 400. A child 100 x 50 at screen (110, 320) has its top at 370 and reads as (10, 30). The
    // constants hold only while the group keeps its left and top edges and the canvas scale is 1.
    static Vector2 TopLeftOf(const RectTransform& child) {
        const Engine::Rectangle screen = child.ScreenRect();
        return {screen.x - 100.0f, 400.0f - (screen.y + screen.height)};
    }
    // Compares in creation order. The sizes are checked first because the loop indexes both
    // vectors; a failed ASSERT leaves only this helper, not the calling test.
    void ExpectPlaces(const std::vector<Vector2>& expected, const char* what) {
        ASSERT_EQ(expected.size(), children.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Vector2 at = TopLeftOf(*children[i]);
            EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << what << ", child " << i;
            EXPECT_NEAR(at.y, expected[i].y, 1e-3f) << what << ", child " << i;
        }
    }

    // Not owning, and filled by Child alone: a widget made straight through Widget is not listed
    // and so not checked.
    std::vector<RectTransform*> children;
};

// One row or column case; expected holds the corners of the active children only, in creation
// order.
struct LineCase {
    const char* what;
    bool vertical;
    TextAnchor alignment;
    std::vector<Vector2> expected;
};

// LayoutGroups already brings testing::Test, so only the parameter interface is added;
// TestWithParam would inherit the test base a second time.
class LinearLayouts : public LayoutGroups, public testing::WithParamInterface<LineCase> {};

// Children 100 x 50, 60 x 80 and (inactive, skipped) 10 x 10, then 40 x 40; padding left 10,
// right 20, top 30, bottom 40; spacing 5. Inner rectangle: 370 x 230 from (10, 30).
TEST_P(LinearLayouts, ChildrenFollowOneAnotherWithSpacingInsideThePadding) {
    const LineCase& c = GetParam();
    Engine::LinearLayoutGroup* layout = nullptr;
    if (c.vertical) {
        layout = &group.AddComponent<Engine::VerticalLayoutGroup>();
    } else {
        layout = &group.AddComponent<Engine::HorizontalLayoutGroup>();
    }
    layout->SetPadding({10.0f, 20.0f, 30.0f, 40.0f});
    layout->SetSpacing(5.0f);
    layout->SetChildAlignment(c.alignment);
    Child({100.0f, 50.0f});
    Child({60.0f, 80.0f}, {0.0f, 1.0f});  // the pivot does not move the corner
    // Sits between the second and third child, so counting it would push the third along a row or
    // column by 10 + 5.
    Widget("hidden", {0.0f, 0.0f}, {10.0f, 10.0f}, &group).SetActive(false);
    Child({40.0f, 40.0f});
    app.RunFrames(1);
    ExpectPlaces(c.expected, c.what);
}

// Alignment moves the line as a whole along its direction, but each child by its own size across
// it. In the middle centre row, 370 - 210 leaves 160, so the line starts at 10 + 80 = 90; across,
// the child 50 high sits at 30 + (230 - 50) / 2 = 120 and the one 80 high at 105. In the lower
// centre column, 230 - 180 leaves 50, so the first child starts at 30 + 50 = 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearLayouts,
    testing::Values(
        // A row is 100 + 5 + 60 + 5 + 40 = 210 wide, 80 high.
        LineCase{"row, upper left", false, TextAnchor::UpperLeft, {{10, 30}, {115, 30}, {180, 30}}},
        LineCase{"row, middle centre", false, TextAnchor::MiddleCenter, {{90, 120}, {195, 105}, {260, 125}}},
        LineCase{"row, lower right", false, TextAnchor::LowerRight, {{170, 210}, {275, 180}, {340, 220}}},
        // A column is 50 + 5 + 80 + 5 + 40 = 180 high, 100 wide.
        LineCase{"column, upper left", true, TextAnchor::UpperLeft, {{10, 30}, {10, 85}, {10, 170}}},
        LineCase{
            "column, lower centre", true, TextAnchor::LowerCenter, {{145, 80}, {165, 135}, {175, 220}}}));

TEST_F(LayoutGroups, AColumnCanStretchItsChildrenAcrossAndAFitterMakesItAsTallAsThey) {
    auto& column = group.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding({10.0f, 10.0f, 20.0f, 20.0f});
    column.SetSpacing(10.0f);
    // Across a column is its width: each child gets 400 - 10 - 10 = 380 and keeps its own height.
    column.SetStretchAcross(true);
    auto& fitter = group.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& group_rect = *group.GetComponent<RectTransform>();
    group_rect.SetPivot({0.0f, 1.0f});  // grows downwards from its top
    Child({50.0f, 100.0f});
    Child({70.0f, 60.0f});
    app.RunFrames(1);
    EXPECT_EQ(group_rect.Size(), Vector2(400.0f, 20.0f + 100.0f + 10.0f + 60.0f + 20.0f));
    EXPECT_EQ(children[0]->Size(), Vector2(380.0f, 100.0f));
    EXPECT_EQ(children[1]->Size(), Vector2(380.0f, 60.0f));

    // Hiding the second child removes its 60 and also the spacing of 10 before it, so the height
    // goes from 210 to 140.
    children[1]->GetGameObject().SetActive(false);
    app.RunFrames(1);
    EXPECT_EQ(group_rect.Size().y, 20.0f + 100.0f + 20.0f) << "an inactive child takes no room";
}

TEST_F(LayoutGroups, AFitterWithoutAGroupTakesTheBoxAroundTheChildren) {
    auto& fitter = group.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Widget("a", {10.0f, 20.0f}, {50.0f, 30.0f}, &group);
    Widget("b", {100.0f, 0.0f}, {40.0f, 200.0f}, &group);
    app.RunFrames(1);
    // Child a covers x 10 to 60 and b 100 to 140, so the box runs from 10 to 140: the gap between
    // them counts, the 10 before a does not.
    EXPECT_EQ(group.GetComponent<RectTransform>()->Size(), Vector2(130.0f, 300.0f)) << "only the width fits";
}

// One grid case; count is the number of columns under FixedColumnCount, and the Flexible cases
// pass 0 because their columns follow from the width.
struct GridCase {
    const char* what;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Constraint constraint;
    int count;
    TextAnchor alignment;
    std::vector<Vector2> expected;
};

class GridLayouts : public LayoutGroups, public testing::WithParamInterface<GridCase> {};

// Five children in 100 x 60 cells, spacing 10 x 20, padding 5 on every side: 390 x 290 inside,
// room for three columns.
TEST_P(GridLayouts, ChildrenFillCellsRowByRowFromTheStartCorner) {
    // Three columns take 3 * 100 + 2 * 10 = 320 of the 390 inside; a fourth would need 430. Under
    // Flexible the five children therefore fill two rows, the second only partly.
    const GridCase& c = GetParam();
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100.0f, 60.0f});
    grid.SetSpacing({10.0f, 20.0f});
    grid.SetPadding({5.0f, 5.0f, 5.0f, 5.0f});
    grid.SetStartCorner(c.corner);
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(c.count);
    grid.SetChildAlignment(c.alignment);
    for (int i = 0; i < 5; ++i) {
        Child({30.0f, 30.0f});
    }
    app.RunFrames(1);
    ExpectPlaces(c.expected, c.what);
    for (const RectTransform* child : children) {
        EXPECT_EQ(child->Size(), Vector2(100.0f, 60.0f)) << c.what << ": every child takes the cell's size";
    }
}

using Corner = GridLayoutGroup::Corner;
using Constraint = GridLayoutGroup::Constraint;

// The start corner sets the order in which cells fill, while the alignment places the whole block.
// Cells step by 110 across and 80 down, so a start at the upper right of three columns puts the
// first child at x 5 + 2 * 110 = 225. Two columns make three rows, and a start at the lower right
// puts it at x 115, y 5 + 2 * 80 = 165. The centred block begins at 5 + (390 - 210) / 2 = 95 and 5
// + (290 - 220) / 2 = 40.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayouts,
                         testing::Values(GridCase{"flexible, upper left",
                                                  Corner::UpperLeft,
                                                  Constraint::Flexible,
                                                  0,
                                                  TextAnchor::UpperLeft,
                                                  {{5, 5}, {115, 5}, {225, 5}, {5, 85}, {115, 85}}},
                                         GridCase{"flexible, upper right",
                                                  Corner::UpperRight,
                                                  Constraint::Flexible,
                                                  0,
                                                  TextAnchor::UpperLeft,
                                                  {{225, 5}, {115, 5}, {5, 5}, {225, 85}, {115, 85}}},
                                         GridCase{"flexible, lower left",
                                                  Corner::LowerLeft,
                                                  Constraint::Flexible,
                                                  0,
                                                  TextAnchor::UpperLeft,
                                                  {{5, 85}, {115, 85}, {225, 85}, {5, 5}, {115, 5}}},
                                         GridCase{"two fixed columns, lower right",
                                                  Corner::LowerRight,
                                                  Constraint::FixedColumnCount,
                                                  2,
                                                  TextAnchor::UpperLeft,
                                                  {{115, 165}, {5, 165}, {115, 85}, {5, 85}, {115, 5}}},
                                         // A 210 x 220 block centred in 390 x 290.
                                         GridCase{"two fixed columns, centred",
                                                  Corner::UpperLeft,
                                                  Constraint::FixedColumnCount,
                                                  2,
                                                  TextAnchor::MiddleCenter,
                                                  {{95, 40}, {205, 40}, {95, 120}, {205, 120}, {95, 200}}}));

TEST_F(LayoutGroups, AGridsPreferredSizeHoldsItsRowsAndAFitterGrowsItToThem) {
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100.0f, 60.0f});
    grid.SetSpacing({10.0f, 20.0f});
    grid.SetPadding({5.0f, 5.0f, 5.0f, 5.0f});
    grid.SetConstraint(Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    group.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Seven children in three columns need three rows, the last holding a single child.
    for (int i = 0; i < 7; ++i) {
        Child({30.0f, 30.0f});
    }
    app.RunFrames(1);
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.PreferredSize(), Vector2(5 + 3 * 100 + 2 * 10 + 5, 5 + 3 * 60 + 2 * 20 + 5));
    // Only the preferred height is applied, 5 + 180 + 40 + 5 = 230; the preferred width of 330 is
    // not fitted.
    EXPECT_EQ(group.GetComponent<RectTransform>()->Size().y, 230.0f);
}

}  // namespace
