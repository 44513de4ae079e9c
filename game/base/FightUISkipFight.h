#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

// The base's fight screen: the fight plays for two seconds, then the win menu offers its rewards.
class FightUISkipFight : public Engine::Component {
public:
    static constexpr float kFightSeconds = 2.0f;

    Engine::Ref<Engine::GameObject> _fightMenu;
    Engine::Ref<Engine::GameObject> _winMenu;

    void OnEnable() override;

private:
    Engine::Routine ShowWin();
};
