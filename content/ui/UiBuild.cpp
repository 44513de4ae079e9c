/*
 * Creates the UI objects that the screen builders are put together from, from bare rectangles up
 * to captioned buttons. Box places a child by its bottom-left corner, Panel and Label add an image
 * or a text to a Box, and LabelledButton and Balance combine those.
 */
#include "content/ui/UiBuild.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tilefleet::Content {

Engine::RectTransform& UiBuild::Widget(Engine::GameObject& object, Engine::Vector2 anchorMin,
                                       Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 size,
                                       Engine::Vector2 position) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::GameObject& UiBuild::Box(const std::string& name, Engine::GameObject& parent, Engine::Vector2 corner,
                                 Engine::Vector2 size) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
    // With anchors and pivot at the bottom left, the corner is an offset from the parent's
    // bottom-left corner, y going up, and the size delta is the plain size, whatever the parent's
    // size is.
    Widget(object, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, size, corner);
    return object;
}

Engine::GameObject& UiBuild::Fill(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Anchored to opposite corners, the rectangle is as large as the parent plus the size delta,
    // so a zero delta makes it follow the parent's size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Engine::Image& UiBuild::Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 corner,
                              Engine::Vector2 size, Engine::Color color) {
    auto& image = Box(name, parent, corner, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    // The game's panels are rounded with a soft edge: the atlas's "panel", sliced to any size.
    image.SetSprite("panel");
    // LabelledButton and Balance swap the sprite afterwards but do not set the type themselves.
    image.SetImageType(Engine::Image::Type::Sliced);
    return image;
}

Engine::Text& UiBuild::Balance(const char* name, Engine::GameObject& parent, Engine::Vector2 corner,
                               const char* icon, Engine::Color color) {
    Engine::GameObject& row = Box(name, parent, corner, {300.0f, 80.0f});
    Panel("Icon", row, {0.0f, 0.0f}, {80.0f, 80.0f}, Engine::Color::White()).SetSprite(icon);
    // The figure starts 10 after the icon and fills the rest of the row, 90 + 210 = 300. It alone
    // is returned, for the caller to update.
    return Label("Figure", row, {90.0f, 0.0f}, {210.0f, 80.0f}, "0", 48, color,
                 Engine::TextAnchor::MiddleLeft);
}

Engine::Text& UiBuild::Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 corner,
                             Engine::Vector2 size, const std::string& text, int fontSize, Engine::Color color,
                             Engine::TextAnchor alignment) {
    auto& label = Box(name, parent, corner, size).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // A caption often lies on a button and would otherwise take the presses meant for it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Button& UiBuild::LabelledButton(const std::string& name, Engine::GameObject& parent,
                                        Engine::Vector2 corner, Engine::Vector2 size, Engine::Color color,
                                        const std::string& caption, int fontSize) {
    Engine::Image& face = Panel(name, parent, corner, size, color);
    face.SetSprite("button");
    // Has to stay the first child added to the button, because Caption finds the text by position
    // and not by name.
    Label("Label", face.GetGameObject(), {0.0f, 0.0f}, size, caption, fontSize);
    return face.GetGameObject().AddComponent<Engine::Button>();
}

// Meant for buttons made by LabelledButton: the first child must exist and carry a Text, as no
// other case is handled.
Engine::Text& UiBuild::Caption(const Engine::Button& button) {
    return *button.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<Engine::Text>();
}

}  // namespace Tilefleet::Content
