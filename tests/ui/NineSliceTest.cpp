#include <gtest/gtest.h>

#include "engine/gl/Bitmap.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/Sprite.h"

using Engine::NineSlice;
using Engine::Rectangle;

namespace {

struct SliceCase {
    const char* what;
    Rectangle target;
    float unitsPerPixel;
    // The widths of the left, middle and right columns and the heights of the bottom, middle and
    // top rows.
    float columns[3];
    float rows[3];
};

class NineSliceGeometry : public testing::TestWithParam<SliceCase> {};

// A 100 x 80 picture holding a 40 x 40 sprite at (20, 10) with borders left 10, bottom 6,
// right 8, top 4.
Engine::Sprite SpriteOfPicture(const Engine::Bitmap& picture) {
    Engine::Sprite sprite;
    sprite.rect = {20.0f, 10.0f, 40.0f, 40.0f};
    sprite.border = {10.0f, 6.0f, 8.0f, 4.0f};
    sprite.picture = &picture;
    return sprite;
}

TEST_P(NineSliceGeometry, CornersKeepTheirBorderAndTheMiddleStretches) {
    const SliceCase& c = GetParam();
    const Engine::Bitmap picture(100, 80);
    const auto pieces = NineSlice::Lay(c.target, SpriteOfPicture(picture), c.unitsPerPixel);
    float y = c.target.y;
    for (int row = 0; row < 3; ++row) {
        float x = c.target.x;
        for (int column = 0; column < 3; ++column) {
            const Rectangle& piece = pieces[static_cast<std::size_t>(row * 3 + column)].target;
            EXPECT_NEAR(piece.x, x, 1e-4f) << c.what << " row " << row << " column " << column;
            EXPECT_NEAR(piece.y, y, 1e-4f) << c.what << " row " << row << " column " << column;
            EXPECT_NEAR(piece.width, c.columns[column], 1e-4f) << c.what << " column " << column;
            EXPECT_NEAR(piece.height, c.rows[row], 1e-4f) << c.what << " row " << row;
            x += piece.width;
        }
        y += c.rows[row];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NineSliceGeometry,
    testing::Values(SliceCase{"larger than the sprite", {0, 0, 200, 100}, 1.0f, {10, 182, 8}, {6, 90, 4}},
                    SliceCase{"at its own size", {5, 7, 40, 40}, 1.0f, {10, 22, 8}, {6, 30, 4}},
                    SliceCase{"borders scaled", {0, 0, 200, 100}, 2.0f, {20, 164, 16}, {12, 80, 8}},
                    // 18 units of border in 9: both halve, nothing is left for the middle.
                    SliceCase{"narrower than its borders", {0, 0, 9, 100}, 1.0f, {5, 0, 4}, {6, 90, 4}},
                    SliceCase{"flat", {0, 0, 100, 5}, 1.0f, {10, 82, 8}, {3, 0, 2}}));

TEST(NineSlice, EachPieceShowsItsPartOfTheSpriteNoMatterTheSize) {
    const Engine::Bitmap picture(100, 80);
    const Engine::Sprite sprite = SpriteOfPicture(picture);
    const auto pieces = NineSlice::Lay({0, 0, 300, 300}, sprite, 1.0f);
    // Bottom-left corner: picture columns 20..30, rows 44..50 (rows count from the top).
    EXPECT_EQ(pieces[0].uv, (Rectangle{0.2f, 44.0f / 80.0f, 0.1f, 6.0f / 80.0f}));
    // Middle: columns 30..52, rows 14..44.
    const Rectangle& middle = pieces[4].uv;
    EXPECT_NEAR(middle.x, 0.30f, 1e-6f);
    EXPECT_NEAR(middle.width, 0.22f, 1e-6f);
    EXPECT_NEAR(middle.y, 14.0f / 80.0f, 1e-6f);
    EXPECT_NEAR(middle.height, 30.0f / 80.0f, 1e-6f);
    // Top-right corner: columns 52..60, rows 10..14.
    EXPECT_EQ(pieces[8].uv, (Rectangle{0.52f, 10.0f / 80.0f, 0.08f, 4.0f / 80.0f}));
}

}  // namespace
