#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Voral::Skins {

// One material slot of a renderer that takes the ship's raft material.
struct SkinMaterialPointer {
    Engine::Ref<Engine::Renderer> Renderer;
    int MaterialToRedraw = 0;
};

}  // namespace Voral::Skins
