/*
 * Draws the widget trees of the enabled canvases into a Dear ImGui draw list. Paint sets the
 * screen height and scale for a canvas, and PaintTree then walks its objects, parents before
 * children, handing each to PaintWidget, which draws picture, default look or dimming, and text in
 * that order. ToGui, used for each box, relies on those two per-canvas values, so they must be set
 * before the walk. NeedGlyphs makes a similar walk earlier in the frame, so that the atlas holds
 * the characters before the texts are drawn.
 */
#include "engine/gui/WidgetPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/gl/Bitmap.h"
#include "engine/gui/FontAtlas.h"
#include "engine/gui/GuiTextures.h"
#include "engine/gui/TextLayout.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

constexpr Color kLookFace{0.22f, 0.44f, 0.78f, 1.0f};
constexpr Color kLookTrack{0.12f, 0.14f, 0.20f, 0.85f};
constexpr Color kLookMark{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kDimmedAlpha = 0.45f;

// Clamps after applying alpha, so colours outside 0 to 1 cannot spill over when packed into bytes.
ImU32 ToGuiColor(Color color, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
               std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a * alpha, 0.0f, 1.0f)));
}

// Looks for the words anywhere in the name, in any case. Taking unsigned char keeps tolower
// defined for bytes above 0x7F, as in UTF-8 names.
bool IsRoundSprite(const std::string& sprite) {
    std::string lower(sprite);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("circle") != std::string::npos || lower.find("round") != std::string::npos;
}

// A pie from the top, clockwise, in slices of at most a quarter so each is convex.
void Pie(ImDrawList& list, ImVec2 center, float radius, float fill, ImU32 color) {
    // With y pointing down, angles grow clockwise and minus a quarter turn is the top. A fill of
    // 0.6 is 3.77 radians, drawn as slices of 1.57, 1.57 and 0.63; the small tolerance in the loop
    // avoids a last sliver made by rounding.
    const float start = -Mathf::PI * 0.5f;
    const float total = 2.0f * Mathf::PI * std::clamp(fill, 0.0f, 1.0f);
    for (float done = 0.0f; done < total - 1e-4f; done += Mathf::PI * 0.5f) {
        const float to = std::min(done + Mathf::PI * 0.5f, total);
        list.PathLineTo(center);
        list.PathArcTo(center, radius, start + done, start + to, 12);
        list.PathFillConvex(color);
    }
}

// The share of the free space that goes to the left of and above the text: 0 puts it at the left
// or top, 0.5 in the middle, 1 at the right or bottom.
ImVec2 Anchor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
            return {0.0f, 0.0f};
        case TextAnchor::UpperCenter:
            return {0.5f, 0.0f};
        case TextAnchor::UpperRight:
            return {1.0f, 0.0f};
        case TextAnchor::MiddleLeft:
            return {0.0f, 0.5f};
        case TextAnchor::MiddleCenter:
            return {0.5f, 0.5f};
        case TextAnchor::MiddleRight:
            return {1.0f, 0.5f};
        case TextAnchor::LowerLeft:
            return {0.0f, 1.0f};
        case TextAnchor::LowerCenter:
            return {0.5f, 1.0f};
        case TextAnchor::LowerRight:
            return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

// An inactive object ends its whole branch, as in PaintTree, so hidden texts do not enlarge the
// font.
template <class Visit>
void ForEachVisibleText(const GameObject& object, Visit visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->IsVisible()) {
        visit(*text);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForEachVisibleText(object.GetChild(i), visit);
    }
}

}  // namespace

WidgetPainter::WidgetPainter(FontAtlas& fonts, GuiTextures& textures, Vector2 display, float pixelsPerPoint)
    : _fonts(fonts), _textures(textures), _display(display), _pixelsPerPoint(pixelsPerPoint) {}

// Static because it has to run before the fonts are built, when this frame's painter does not
// exist yet.
void WidgetPainter::NeedGlyphs(FontAtlas& fonts) {
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        ForEachVisibleText(canvas->GetGameObject(),
                           [&fonts](const Text& text) { fonts.Need(text.PlainText()); });
    }
}

// Turns a rectangle in screen pixels with y up into points with y down, so the rectangle's upper
// edge becomes the smaller y. On a 1080x1920 screen shown at 540x960 points, a rectangle at (100,
// 200) of size 300x80 gets left 50, top 820, right 200 and bottom 860.
WidgetPainter::Box WidgetPainter::ToGui(const Rectangle& rect) const {
    return {rect.x * _pointsPerPixel.x, (_screenHeight - rect.y - rect.height) * _pointsPerPixel.y,
            (rect.x + rect.width) * _pointsPerPixel.x, (_screenHeight - rect.y) * _pointsPerPixel.y};
}

void WidgetPainter::Paint(ImDrawList& list) {
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        const Vector2 screen = canvas->ScreenSize();
        _screenHeight = screen.y;
        _pointsPerPixel = _display / screen;
        PaintTree(list, canvas->GetGameObject(), canvas->ScaleFactor());
    }
}

void WidgetPainter::PaintTree(ImDrawList& list, const GameObject& object, float canvasScale) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The object is painted before its clip is pushed, so a mask cuts its descendants but not its
    // own widget.
    PaintWidget(list, object, canvasScale);
    const RectMask* mask = RectMask::On(object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const bool clips = mask != nullptr && rect != nullptr;
    if (clips) {
        const Box box = ToGui(rect->ScreenRect());
        // The last argument intersects this box with the clip already in force, so a nested mask
        // can only narrow what shows. The pop below must match it, or the clip would leak into
        // siblings.
        list.PushClipRect(ImVec2(box.left, box.top), ImVec2(box.right, box.bottom), true);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        PaintTree(list, object.GetChild(i), canvasScale);
    }
    if (clips) {
        list.PopClipRect();
    }
}

void WidgetPainter::PaintWidget(ImDrawList& list, const GameObject& object, float canvasScale) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Box box = ToGui(rect->ScreenRect());
    const ImVec2 min(box.left, box.top);
    const ImVec2 max(box.right, box.bottom);
    if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->IsVisible()) {
        PaintImage(list, *image, box, canvasScale);
    }
    const float groupAlpha = CanvasGroup::AlphaFor(object);
    // The default look is for objects without any Graphic. One that has a Graphic keeps its own
    // appearance, and a button there that cannot be pressed is darkened with translucent black
    // instead, beneath its own text and its children.
    if (object.GetComponent<Graphic>() == nullptr) {
        PaintDefaultLook(list, object, box, groupAlpha);
    } else if (const Button* button = object.GetComponent<Button>();
               button != nullptr && !button->IsInteractable()) {
        list.AddRectFilled(min, max, ToGuiColor(Color::Black(), kDimmedAlpha * groupAlpha));
    }
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->IsVisible()) {
        PaintText(list, *text, box, canvasScale);
    }
}

void WidgetPainter::PaintImage(ImDrawList& list, const Image& image, const Box& box, float canvasScale) {
    const ImVec2 min(box.left, box.top);
    const ImVec2 max(box.right, box.bottom);
    const ImU32 color = ToGuiColor(image.GetColor().WithAlpha(image.EffectiveAlpha()));
    const bool filled = image.ImageType() == Image::Type::Filled;
    const Sprite* sprite = image.Resolved();
    // Without a picture the image is still shown as a flat shape in its colour, so the layout
    // stays visible.
    if (sprite == nullptr || sprite->picture == nullptr) {
        const bool round = IsRoundSprite(image.Sprite());
        // Half the shorter side turns a square into a circle and a longer box into a capsule.
        const float rounding = round ? std::min(max.x - min.x, max.y - min.y) * 0.5f : 0.0f;
        if (filled && round) {
            Pie(list, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), rounding, image.FillAmount(),
                color);
        } else if (filled) {
            list.AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * image.FillAmount(), max.y), color);
        } else {
            list.AddRectFilled(min, max, color, rounding);
        }
        return;
    }
    void* texture = _textures.Of(*sprite->picture);
    const Vector2 picture(static_cast<float>(sprite->picture->width),
                          static_cast<float>(sprite->picture->height));
    // The sprite is a part of its picture, given as fractions: a sprite 64 wide at x 64 in a
    // picture 256 wide runs from 0.25 to 0.5.
    const ImVec2 uv0(sprite->rect.x / picture.x, sprite->rect.y / picture.y);
    const ImVec2 uv1((sprite->rect.x + sprite->rect.width) / picture.x,
                     (sprite->rect.y + sprite->rect.height) / picture.y);
    if (image.ImageType() == Image::Type::Sliced && !sprite->border.Empty()) {
        // Laid out with y up (the negated Dear ImGui y), as NineSlice counts rows from the bottom.
        const Rectangle target{box.left, -box.bottom, box.right - box.left, box.bottom - box.top};
        const float pointsPerPixel = image.BorderScale() * canvasScale * _pointsPerPixel.y;
        for (const NineSlice::Piece& piece : NineSlice::Lay(target, *sprite, pointsPerPixel)) {
            // Pieces with no width or height have nothing to show.
            if (piece.target.width <= 0.0f || piece.target.height <= 0.0f) {
                continue;
            }
            // Negates y back: a bottom piece at y -860 with height 10 covers 850 to 860 on the
            // display.
            list.AddImage(texture, ImVec2(piece.target.x, -piece.target.y - piece.target.height),
                          ImVec2(piece.target.x + piece.target.width, -piece.target.y),
                          ImVec2(piece.uv.x, piece.uv.y),
                          ImVec2(piece.uv.x + piece.uv.width, piece.uv.y + piece.uv.height), color);
        }
    } else if (filled) {
        const float fill = image.FillAmount();
        // Box and texture are cut by the same share, so the picture is uncovered from the left
        // rather than squeezed.
        list.AddImage(texture, min, ImVec2(min.x + (max.x - min.x) * fill, max.y), uv0,
                      ImVec2(uv0.x + (uv1.x - uv0.x) * fill, uv1.y), color);
    } else {
        list.AddImage(texture, min, max, uv0, uv1, color);
    }
}

// Draws plain shapes for the first control found, in the order button, toggle, slider, joystick;
// an object with none of these gets nothing. All measures derive from the box, so the look scales
// with it.
void WidgetPainter::PaintDefaultLook(ImDrawList& list, const GameObject& object, const Box& box,
                                     float alpha) {
    const ImVec2 min(box.left, box.top);
    const ImVec2 max(box.right, box.bottom);
    const ImVec2 center((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    if (const Button* button = object.GetComponent<Button>()) {
        const float shade = button->IsInteractable() ? 1.0f : kDimmedAlpha;
        list.AddRectFilled(min, max, ToGuiColor(kLookFace * Color(shade, shade, shade, 1.0f), alpha),
                           height * 0.2f);
    } else if (const Toggle* toggle = object.GetComponent<Toggle>()) {
        // The check box is a square at the box's upper left: in a box of 200x40 its side is 40,
        // and the rest stays free.
        const float side = std::min(width, height);
        const ImVec2 boxMax(min.x + side, min.y + side);
        list.AddRectFilled(min, boxMax, ToGuiColor(kLookTrack, alpha), side * 0.15f);
        if (toggle->IsOn()) {
            const ImVec2 points[] = {ImVec2(min.x + side * 0.2f, min.y + side * 0.55f),
                                     ImVec2(min.x + side * 0.42f, min.y + side * 0.78f),
                                     ImVec2(min.x + side * 0.82f, min.y + side * 0.25f)};
            list.AddPolyline(points, 3, ToGuiColor(kLookMark, alpha), 0, side * 0.12f);
        }
    } else if (const Slider* slider = object.GetComponent<Slider>()) {
        const Slider::Direction direction = slider->GetDirection();
        const bool horizontal =
            direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
        const bool reversed =
            direction == Slider::Direction::RightToLeft || direction == Slider::Direction::BottomToTop;
        // The knob's place as a share from the left or top. Y points down, so BottomToTop counts
        // as reversed: at a value of 0.25 in a box 200 high, t is 0.75 and the knob sits 150 below
        // the top.
        const float t = reversed ? 1.0f - slider->NormalizedValue() : slider->NormalizedValue();
        const float thickness = (horizontal ? height : width) * 0.3f;
        const ImVec2 trackMin = horizontal ? ImVec2(min.x, center.y - thickness * 0.5f)
                                           : ImVec2(center.x - thickness * 0.5f, min.y);
        const ImVec2 trackMax = horizontal ? ImVec2(max.x, center.y + thickness * 0.5f)
                                           : ImVec2(center.x + thickness * 0.5f, max.y);
        list.AddRectFilled(trackMin, trackMax, ToGuiColor(kLookTrack, alpha), thickness * 0.5f);
        const ImVec2 knob =
            horizontal ? ImVec2(min.x + width * t, center.y) : ImVec2(center.x, min.y + height * t);
        const ImVec2 fillMin =
            horizontal ? (reversed ? knob : trackMin) : (reversed ? trackMin : ImVec2(trackMin.x, knob.y));
        const ImVec2 fillMax = horizontal ? (reversed ? trackMax : ImVec2(knob.x, trackMax.y))
                                          : (reversed ? ImVec2(trackMax.x, knob.y) : trackMax);
        list.AddRectFilled(fillMin, fillMax, ToGuiColor(kLookFace, alpha), thickness * 0.5f);
        list.AddCircleFilled(knob, thickness, ToGuiColor(kLookMark, alpha), 20);
    } else if (const Joystick* joystick = object.GetComponent<Joystick>()) {
        const float radius = std::min(width, height) * 0.5f;
        list.AddCircle(center, radius, ToGuiColor(kLookMark, 0.5f * alpha), 40,
                       std::max(2.0f, radius * 0.04f));
        const Vector2 direction = joystick->Direction();
        const float reach = radius * joystick->HandleRange();
        // The joystick's y points up and the display's down, hence the minus: a direction of (0,
        // 1) moves the knob above the centre.
        const ImVec2 knob(center.x + direction.x * reach, center.y - direction.y * reach);
        list.AddCircleFilled(knob, radius * 0.35f, ToGuiColor(kLookMark, 0.7f * alpha), 30);
    }
}

void WidgetPainter::PaintText(ImDrawList& list, const Text& text, const Box& box, float canvasScale) {
    // The text's runs, sized for this canvas, in one list for every text of every frame.
    static std::vector<TextRun> runs;
    // Copied because the sizes are changed below; the text's own runs stay in canvas units. Being
    // static, the list keeps its storage between calls.
    runs.assign(text.Runs().begin(), text.Runs().end());
    if (runs.empty()) {
        return;
    }
    // Sizes are canvas units; laid out and drawn in Dear ImGui's points.
    const float pointsPerUnit = canvasScale * _pointsPerPixel.y;
    for (TextRun& run : runs) {
        // Size 0 means the base size to TextLayout, so it is kept, while a tiny size that rounds
        // to 0 is raised to 1 so as not to be mistaken for it. A size of 30 at 0.5 points per unit
        // becomes 15.
        run.size =
            run.size > 0
                ? std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * pointsPerUnit)))
                : 0;
    }
    // Fonts are picked by their size in real pixels, to stay sharp on dense displays, though all
    // positions are in points. Measuring and drawing both go through here, so the widths used for
    // line breaks match the glyphs drawn.
    auto fontFor = [&](float points) { return _fonts.Pick(points * _pixelsPerPoint); };
    const TextLayout::Measure measure = [&](std::string_view piece, float points) {
        // No width limit and no wrapping here, as TextLayout alone decides where lines break.
        return fontFor(points)
            ->CalcTextSizeA(points, FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size())
            .x;
    };
    const float width = box.right - box.left;
    const float height = box.bottom - box.top;
    // A box with no width sets no limit, so its text breaks only at newlines.
    const TextLayout layout =
        TextLayout::Lay(runs, static_cast<float>(text.FontSize()) * pointsPerUnit, width, measure);
    const ImVec2 anchor = Anchor(text.Alignment());
    // A text taller than its box makes the difference negative: anchored in the middle it spills
    // out equally above and below, anchored at the top only below.
    const float top = box.top + (height - layout.Height()) * anchor.y;
    const float alpha = CanvasGroup::AlphaFor(text.GetGameObject());
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        const TextLayout::Line& line = layout.Lines()[static_cast<std::size_t>(piece.line)];
        // Each line is aligned by its own width: a line of 200 centred in a box of 300 starts 50
        // from the left.
        const float x = box.left + (width - line.width) * anchor.x + piece.x;
        // Texts of different sizes on one line share its bottom.
        const float y = top + layout.LineTop(piece.line) + line.height -
                        piece.size * TextLayout::kLineSpacing +
                        piece.size * (TextLayout::kLineSpacing - 1.0f) * 0.5f;
        const ImU32 color = ToGuiColor(piece.color, alpha);
        ImFont* font = fontFor(piece.size);
        const char* begin = piece.text.data();
        const char* end = begin + piece.text.size();
        list.AddText(font, piece.size, ImVec2(x, y), color, begin, end);
        // Bold is the same text drawn again slightly to the right: 2 points at size 48, and at
        // least 1 so that it shows on small text. The layout's widths do not count this shift.
        if (piece.bold) {
            list.AddText(font, piece.size, ImVec2(x + std::max(1.0f, piece.size / 24.0f), y), color, begin,
                         end);
        }
    }
}

}  // namespace Engine
