#pragma once
#include "engine/scene/Component.h"

namespace Voral::BossModule {

// A switch the arrangement binds to whatever should open its boss for battle: Unlock lifts the
// battle lock of the ship on the same object.
class UnlockerBattle : public Engine::Component {
public:
    // Throws "No such system in ship" when the ship carries no battle lock.
    void Unlock();
};

}  // namespace Voral::BossModule
