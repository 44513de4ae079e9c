#pragma once
#include "engine/core/Application.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tests {

// A widget under `parent` placed by its lower-left corner, in canvas units.
inline Engine::GameObject& CornerWidget(const char* name, Engine::Vector2 corner, Engine::Vector2 size,
                                        Engine::GameObject& parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    return object;
}

// A canvas on the reference 1080 x 1920 screen, and widgets placed on it by their lower-left
// corner in canvas units.
class UiFixture {
protected:
    Engine::GameObject& Widget(const char* name, Engine::Vector2 corner, Engine::Vector2 size,
                               Engine::GameObject* parent = nullptr) {
        return CornerWidget(name, corner, size, parent != nullptr ? *parent : canvasObject);
    }

    Engine::Application app;
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
};

}  // namespace Tests
