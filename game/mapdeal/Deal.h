#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Voral::MapDeal {

class MapDealObject;

// An offer the stage may float on the sea: how likely it is placed, what is placed, and what the
// player touched last. The deal generator places it and raises DealEvent when the player's ship
// bumps into a placed object.
class Deal : public Engine::Component {
public:
    // Cleared for good when a skin deal has nothing left to offer.
    bool Active = true;
    float DealChance = 0.0f;
    std::string DealObjectTemplate;
    Engine::Event<MapDealObject&> DealEvent;
    Engine::Ref<Engine::GameObject> DealObject;
    int DealObjectCount = 1;

    // A copy of DealObjectTemplate under `parent`; null when there is nothing to place.
    virtual Engine::GameObject* InstantiateObject(Engine::Transform& parent);
};

}  // namespace Voral::MapDeal
