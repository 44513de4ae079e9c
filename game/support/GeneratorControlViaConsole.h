#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::Balance {
class Generator;
}

namespace Voral::Console {

// The stage generator's console commands: the boss, four helping units, the start help.
class GeneratorControlViaConsole : public Engine::Component {
public:
    Engine::Ref<Balance::Generator> _generator;

    void Start() override;
};

}  // namespace Voral::Console
