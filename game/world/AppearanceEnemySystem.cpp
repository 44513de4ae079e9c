/*
 * Gives a warning haptic and plays the sounder's shot 0 once, when the object starts; without a
 * Sounder it throws before doing either.
 */
#include "game/world/AppearanceEnemySystem.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/world/Sounder.h"
#include "game/world/VibroMaster.h"

namespace Voral::World {

void AppearanceEnemySystem::Start() {
    _sounder = GetComponent<Sounder>();
    if (_sounder == nullptr) {
        throw std::logic_error("AppearanceEnemySystem on '" + GetGameObject().Name() + "' needs a Sounder");
    }
    VibroMaster::UseHaptic(Engine::HapticKind::Warning);
    _sounder->Shot(0);
}

}  // namespace Voral::World
