#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/IGeneratorComponent.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Balance {

// Places the stage's enemy ships out of sight, each assembled raft by raft with a few drowners
// beside it, and made stronger as the levels go on.
class EnemyGenerator : public Engine::Component, public IGeneratorComponent {
public:
    // A ship template with its systems.
    std::string _enemyTemplate = "Vessels/Enemy";

    void Generate(Generator& generator) override;
    // The ships made for the running stage.
    const std::vector<Engine::Ref<Core::Ship>>& Enemes() const { return _enemes; }

private:
    std::vector<Engine::Ref<Core::Ship>> _enemes;
};

}  // namespace Voral::Balance
