#pragma once
#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"

namespace Voral::World {

// The game's one way to the haptics motor: every pulse goes through UseHaptic, so the player's
// "Vibro" setting (non-zero: vibration off) is honoured everywhere.
class VibroMaster : public Engine::Component {
public:
    static constexpr const char* kVibroKey = "Vibro";

    // A pulse of `kind`, unless vibration is switched off in the settings.
    static void UseHaptic(Engine::HapticKind kind);

    // For interface buttons: a selection pulse, and a warning pulse for going back.
    void HapticSelect() const;
    void HapticBack() const;
};

}  // namespace Voral::World
