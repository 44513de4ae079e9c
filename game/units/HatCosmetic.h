#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Voral::Units {

// One hat shown out of several on an infantry model; the first hat is never hidden.
class HatCosmetic : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> hats;

    // Hides every hat but the first, then shows hat `id`; an id outside the list is logged as an error.
    void SetHat(int id);
};

}  // namespace Voral::Units
