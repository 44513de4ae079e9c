/*
 * Walks the loaded scenes' text objects, inactive ones included, and passes their strings to the
 * GUI layer's glyph preparation after the ten digits.
 */
#include "app/SceneGlyphs.h"

#include "engine/gui/GuiLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tilefleet {

void SceneGlyphs::PrepareLoaded() {
    Engine::GuiLayer::PrepareGlyphs("0123456789");
    for (const Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>(true)) {
        Engine::GuiLayer::PrepareGlyphs(text->GetText());
    }
}

}  // namespace Tilefleet
