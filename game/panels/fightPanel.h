#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/panels/GamePause.h"

namespace Engine {
class GameObject;
}
namespace Voral::Balance {
class Generator;
}

namespace Kestrow {

// The help panel during play, shown when the player has been idle: a rewarded video brings two
// loose rafts and two swimmers to the player's ship. The game waits under it, and the idle offer
// counts as answered.
class fightPanel : public Engine::Component {
public:
    Engine::Ref<Voral::Balance::Generator> generator;
    // The player's ship's object: the help comes to where it is.
    Engine::Ref<Engine::GameObject> player;

    void OnEnable() override;
    void OnDisable() override;

    void GetReward();
    void NoThanck();

private:
    void Close();

    GamePause _pause;
};

}  // namespace Kestrow
