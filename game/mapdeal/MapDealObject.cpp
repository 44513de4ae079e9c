/*
 * Raises OnPlayerTook when the object that was hit carries the player's name.
 */
#include "game/mapdeal/MapDealObject.h"

#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Voral::MapDeal {

void MapDealObject::OnCollisionEnter(Engine::Collision& collision) {
    // The body's object is preferred because a hit raft has its own name; a collider without a
    // body is judged by its own object.
    const Engine::GameObject* other =
        collision.rigidbody != nullptr ? &collision.rigidbody->GetGameObject() : collision.gameObject;
    if (other == nullptr || other->Name() != kPlayerName) {
        return;
    }
    OnPlayerTook.Raise();
    Engine::Log::Info("碰到了玩家");
}

}  // namespace Voral::MapDeal
