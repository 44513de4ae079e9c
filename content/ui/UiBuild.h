#pragma once
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tilefleet::Content {

// The widgets the menus are made of, each placed by its lower-left corner inside its parent, in
// units of the 1080 x 1920 reference canvas.
class UiBuild {
public:
    UiBuild() = delete;

    // A rectangle transform on `object` with these anchors, pivot, size and anchored position.
    static Engine::RectTransform& Widget(Engine::GameObject& object, Engine::Vector2 anchorMin,
                                         Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                                         Engine::Vector2 size, Engine::Vector2 position);
    static Engine::GameObject& Box(const std::string& name, Engine::GameObject& parent,
                                   Engine::Vector2 corner, Engine::Vector2 size);
    // A box that fills its parent.
    static Engine::GameObject& Fill(const std::string& name, Engine::GameObject& parent);
    static Engine::Image& Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 corner,
                                Engine::Vector2 size, Engine::Color color);
    // A balance on a card: an icon from the atlas and its figure beside it, in `color`.
    static Engine::Text& Balance(const char* name, Engine::GameObject& parent, Engine::Vector2 corner,
                                 const char* icon, Engine::Color color);
    static Engine::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 corner,
                               Engine::Vector2 size, const std::string& text, int fontSize,
                               Engine::Color color = Engine::Color::White(),
                               Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    // A coloured button with a centred caption (its child "Label").
    static Engine::Button& LabelledButton(const std::string& name, Engine::GameObject& parent,
                                          Engine::Vector2 corner, Engine::Vector2 size, Engine::Color color,
                                          const std::string& caption, int fontSize);
    // The caption of a button made by LabelledButton.
    static Engine::Text& Caption(const Engine::Button& button);
};

}  // namespace Tilefleet::Content
