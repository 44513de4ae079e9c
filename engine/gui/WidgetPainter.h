#pragma once
#include "engine/math/Vector.h"
#include "engine/ui/Rectangle.h"

struct ImDrawList;

namespace Engine {

class Canvas;
class FontAtlas;
class GameObject;
class GuiTextures;
class Image;
class Text;

// Draws the enabled canvases' widget trees with Dear ImGui, canvases in sorting order and each
// tree in hierarchy order (later over earlier): images as their pictures tinted by their colour
// (sliced ones in nine pieces), or as coloured rectangles when they have none (round for sprites
// named "circle" or "round"); filled images show their fill amount, as a pie for such round
// colours, else from the left. What lies below a rectangle mask is clipped to it. Texts with their colour
// runs, line breaks and alignment, and a look of their own for buttons, toggles, sliders and joysticks that
// carry no graphic. A button that cannot be pressed is dimmed. Canvas groups fade what lies below them.
class WidgetPainter {
public:
    // `display`: the size Dear ImGui draws on, in its points; `pixelsPerPoint`: the framebuffer's
    // pixels per point. Each canvas is stretched over the display from its own screen size.
    WidgetPainter(FontAtlas& fonts, GuiTextures& textures, Vector2 display, float pixelsPerPoint);

    // Makes sure the fonts will hold every character the visible texts show.
    static void NeedGlyphs(FontAtlas& fonts);
    void Paint(ImDrawList& list);

private:
    struct Box {
        float left;
        float top;
        float right;
        float bottom;
    };

    Box ToGui(const Rectangle& rect) const;
    void PaintTree(ImDrawList& list, const GameObject& object, float canvasScale);
    void PaintWidget(ImDrawList& list, const GameObject& object, float canvasScale);
    void PaintImage(ImDrawList& list, const Image& image, const Box& box, float canvasScale);
    void PaintDefaultLook(ImDrawList& list, const GameObject& object, const Box& box, float alpha);
    void PaintText(ImDrawList& list, const Text& text, const Box& box, float canvasScale);

    FontAtlas& _fonts;
    GuiTextures& _textures;
    Vector2 _display;
    float _pixelsPerPoint;
    // Of the canvas being painted.
    float _screenHeight = 1.0f;
    Vector2 _pointsPerPixel{1.0f};
};

}  // namespace Engine
