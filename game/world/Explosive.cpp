#include "game/world/Explosive.h"

#include "engine/platform/Haptics.h"

namespace Voral::World {

void Explosive::Deactivate() {
    Deactivator::Deactivate();
    Engine::Haptics::Play(Engine::HapticKind::Failure);
}

}  // namespace Voral::World
