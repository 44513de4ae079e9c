#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}  // namespace Engine

// Paints one material slot of a bonus scene's renderer in the player's colour, the one stored
// under "ActiveSkin", when it starts; the colour comes from the scene's skin collector (without
// one, or for an index it does not hold, the renderer keeps the material it was made with).
class BonusLevelSkin : public Engine::Component {
public:
    static constexpr const char* kActiveSkinKey = "ActiveSkin";

    Engine::Ref<Engine::Renderer> renderer;
    int mat = 0;

    void Start() override;
};
