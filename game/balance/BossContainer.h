#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Balance {

// A hand-made boss arrangement: the boss ship with whatever stands around it (shield towers, their
// beams, the health bar, the boss camera). On its first frame it makes its ships stronger: the
// boss alone when the boss sits on the arrangement's own object, else every ship below it.
class BossContainer : public Engine::Component {
public:
    // The boss of the arrangement; the stage is won when it dies.
    Engine::Ref<Core::Ship> BossShip;
    // Radius of the arrangement around its centre, in world units.
    float Size = 10.0f;
    // Added to the health and damage modifiers of each ship of the arrangement.
    float HpMod = 0.0f;
    float DpMod = 0.0f;

    void Start() override;

private:
    void Strengthen(Core::Ship& ship) const;
};

}  // namespace Voral::Balance
