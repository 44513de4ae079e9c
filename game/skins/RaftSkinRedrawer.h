#pragma once
#include <memory>

namespace Engine {
class Material;
}
namespace Voral::Core {
class Ship;
}

namespace Voral::Skins {

// Something on a raft tile that wears the ship's raft material: repainted when the ship's skin
// changes, when the ship is disabled (the default material) and when it is enabled again.
class RaftSkinRedrawer {
public:
    virtual ~RaftSkinRedrawer() = default;

    // Takes the raft material of `ship`.
    virtual void AddMaterials(Core::Ship& ship) = 0;
    virtual void SetMaterials(const std::shared_ptr<Engine::Material>& material) = 0;
};

}  // namespace Voral::Skins
