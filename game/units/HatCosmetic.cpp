#include "game/units/HatCosmetic.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Voral::Units {

void HatCosmetic::SetHat(int id) {
    for (std::size_t i = 1; i < hats.size(); ++i) {
        if (hats[i]) {
            hats[i]->SetActive(false);
        }
    }
    if (id < 0 || static_cast<std::size_t>(id) >= hats.size()) {
        // Saved skin data may name a hat this model lacks.
        Engine::Log::Error("HatCosmetic: no hat " + std::to_string(id));
        return;
    }
    if (hats[static_cast<std::size_t>(id)]) {
        hats[static_cast<std::size_t>(id)]->SetActive(true);
    }
}

}  // namespace Voral::Units
