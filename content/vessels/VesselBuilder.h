#pragma once

namespace Engine {
class GameObject;
}

namespace Tilefleet::Content {

struct VesselDef;

// Makes a vessel out of an object: a rigid-body root with its Ship, its steering, one raft tile
// at its centre and its starting crew.
class VesselBuilder {
public:
    static void Build(Engine::GameObject& root, const VesselDef& def);
};

}  // namespace Tilefleet::Content
