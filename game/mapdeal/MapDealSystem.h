#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::MapDeal {

class Deal;

// The scene's deals: every Deal on its own object, in component order, collected on creation (so
// it joins its object after the deals).
class MapDealSystem : public Engine::Component {
public:
    std::vector<Engine::Ref<Deal>> Deals;

    void Awake() override;
};

}  // namespace Voral::MapDeal
