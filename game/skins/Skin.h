#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Voral::Skins {

// One raft colour or raft mesh button of a shop.
struct Skin {
    Engine::Ref<Engine::Button> Button;
    Engine::Color color = Engine::Color::White();
    // Shown on buttons; nothing is paid.
    int Cost = 0;
    // Shown on the selected button, and on a locked one.
    Engine::Ref<Engine::GameObject> Selekted;
    Engine::Ref<Engine::GameObject> Locked;

    void Show(bool selected, bool locked) const;
};

}  // namespace Voral::Skins
