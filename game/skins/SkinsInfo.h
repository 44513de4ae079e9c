#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Voral::Skins {

// The raft meshes a deck can show; the first is the default deck.
struct SkinsInfo {
    std::vector<std::shared_ptr<const Engine::Mesh>> skinmesh;
};

}  // namespace Voral::Skins
