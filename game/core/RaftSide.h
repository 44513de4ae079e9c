#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/IObjectInitable.h"

namespace Engine {
class Collider;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Voral::Core {

class Raft;

// One edge of a raft tile, on a child object of the raft: a trigger along the edge that notices
// other rafts while the side is live, and the edge's rail mesh. The side captures its offset, its
// trigger and its mesh holders from its object when it is added, so add it last.
class RaftSide : public Engine::Component, public IObjectInitable {
public:
    using RaftReciveCollision = std::function<void(Engine::Vector3 point, RaftSide& side, Raft* otherRaft)>;

    RaftSide();

    // Offset of the edge's centre from the raft's centre, in the raft's local space; a raft
    // connected here is placed at twice this offset.
    Engine::Vector3 LocalPosition;
    Engine::MeshFilter* SideMeshFilter = nullptr;
    Engine::MeshRenderer* SideMeshRenderer = nullptr;
    // Where a live side reports a touch with a raft: the centre of the other collider's bounds, this
    // side and the Raft on the other collider's object (null when it has none). The default, also
    // after Disable, throws "Raft side was not set action on trigger".
    RaftReciveCollision OnConnectingRaft;

    // Live: the object active and the trigger on.
    bool IsInit() const override { return _isInit; }
    void Init() override;
    // Not live: the object and the trigger off, effects off, the report back to its default.
    void Disable() override;
    void TurnOn();
    void TurnOff();
    // Shows or hides every effect object.
    void TurnFX(bool state);

    Engine::Collider* SideCollider() const { return _sideCollider; }
    void SetSideFx(std::vector<Engine::Ref<Engine::GameObject>> effects) { _sideFx = std::move(effects); }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    static void NotSet(Engine::Vector3 point, RaftSide& side, Raft* otherRaft);

    Engine::Collider* _sideCollider = nullptr;
    Engine::Transform* _transform = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> _sideFx;
    bool _isInit = false;
};

}  // namespace Voral::Core
