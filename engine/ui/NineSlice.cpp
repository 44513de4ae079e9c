/*
 * Cuts a target rectangle and a sprite's picture area at the same borders into a three by three
 * grid and pairs the cells. Only the target's borders are scaled and shrunk, so a shrunken corner
 * still shows its full piece of the picture, just smaller.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>

#include "engine/gl/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {

// The two borders along one axis, in target units, shrunk together to fit `span`.
std::array<float, 2> Fit(float low, float high, float span) {
    const float total = low + high;
    // Borders of 40 and 40 in a span of 60 shrink by 0.75 to 30 each. A negative span counts as 0,
    // and a zero total is not divided by.
    const float shrink = total > span && total > 0.0f ? std::max(span, 0.0f) / total : 1.0f;
    return {low * shrink, high * shrink};
}

}  // namespace

std::array<NineSlice::Piece, 9> NineSlice::Lay(const Rectangle& target, const Sprite& sprite,
                                               float unitsPerPixel) {
    const SpriteBorder& border = sprite.border;
    const auto [left, right] = Fit(border.left * unitsPerPixel, border.right * unitsPerPixel, target.width);
    const auto [bottom, top] = Fit(border.bottom * unitsPerPixel, border.top * unitsPerPixel, target.height);
    const float xs[] = {target.x, target.x + left, target.x + target.width - right, target.x + target.width};
    const float ys[] = {target.y, target.y + bottom, target.y + target.height - top,
                        target.y + target.height};

    // Without a picture the divisor is 1, which leaves the uv values in pixels.
    const float pictureWidth = sprite.picture != nullptr ? static_cast<float>(sprite.picture->width) : 1.0f;
    const float pictureHeight = sprite.picture != nullptr ? static_cast<float>(sprite.picture->height) : 1.0f;
    const Rectangle& r = sprite.rect;
    const float us[] = {r.x, r.x + border.left, r.x + r.width - border.right, r.x + r.width};
    // Picture rows from the top, matching ys from the bottom.
    const float vs[] = {r.y + r.height, r.y + r.height - border.bottom, r.y + border.top, r.y};

    std::array<Piece, 9> pieces{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Piece& piece = pieces[static_cast<std::size_t>(row * 3 + column)];
            piece.target = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // `vs` falls while `ys` rises, so row + 1 is the top edge: with r.y 0, height 100 and
            // bottom border 10, row 0 starts at 90 and is 10 high.
            piece.uv = {us[column] / pictureWidth, vs[row + 1] / pictureHeight,
                        (us[column + 1] - us[column]) / pictureWidth,
                        (vs[row] - vs[row + 1]) / pictureHeight};
        }
    }
    return pieces;
}

}  // namespace Engine
