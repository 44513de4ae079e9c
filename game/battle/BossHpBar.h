#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace Voral::Battle {
class CountStats;
}
namespace Voral::Core {
class Ship;
}

namespace Voral::BossModule {

// The boss's health as a bar: every frame the bar's transform is scaled along x to the share of
// the fullest health seen, which starts at the health on the first frame and only grows.
class BossHpBar : public Engine::Component {
public:
    // The part of the bar that shrinks, pivoting on its left end.
    Engine::Ref<Engine::GameObject> _barRect;
    float _startHp = 1.0f;

    // Takes the statistics of the ship on this object; without them the bar stays as it is.
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Core::Ship> _ship;
    // A system of `_ship`, which owns it: valid while `_ship` exists.
    Battle::CountStats* _stats = nullptr;
};

}  // namespace Voral::BossModule
