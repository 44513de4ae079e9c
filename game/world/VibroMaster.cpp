#include "game/world/VibroMaster.h"

#include "engine/storage/Prefs.h"

namespace Voral::World {

void VibroMaster::UseHaptic(Engine::HapticKind kind) {
    if (Engine::Prefs::GetInt(kVibroKey) != 0) {
        return;
    }
    // Every haptics backend of the engine takes the named kinds, so there is no plain-vibration
    // fallback to choose here.
    Engine::Haptics::Play(kind);
}

void VibroMaster::HapticSelect() const {
    UseHaptic(Engine::HapticKind::Selection);
}

void VibroMaster::HapticBack() const {
    UseHaptic(Engine::HapticKind::Warning);
}

}  // namespace Voral::World
