#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// The level caption on its object's text: "关卡" and the level the player sees ("LevelsVaule").
class LevelDisplayer : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Voral::UI
