#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

// Paints one material slot of a bonus scene's renderer in the player's colour, the one stored
// under "ActiveSkin", when it starts.
class BonusLevelSkin : public Engine::Component {
public:
    static constexpr const char* kActiveSkinKey = "ActiveSkin";

    // The colour material of a skin index. Wired to the skins' colour table where the game is put
    // together; unset, the renderer keeps the material it was made with.
    static inline std::function<std::shared_ptr<Engine::Material>(int skin)> ColorOf;

    Engine::Ref<Engine::Renderer> renderer;
    int mat = 0;

    void Start() override;
};
