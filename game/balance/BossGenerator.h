#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Voral::Core {
class Ship;
}
namespace Voral::World {
class Node;
}

namespace Voral::Balance {

class BossContainer;
class Generator;

// Brings the stage's boss when its countdown ends: a generated one, built like an enemy ship but
// bigger and with the stage's extra rafts, or the hand-made arrangement the stage names. The
// stage is won when the boss dies.
class BossGenerator : public Engine::Component {
public:
    // Raised where the start screen shows its boss notice, and when the boss has died.
    static inline Engine::Event<> OnBossCalled;
    static inline Engine::Event<> OnBossDefeated;

    // The generated boss's ship template.
    std::string _bossTemplate = "Vessels/Boss";

    void GenerateBoss(Generator& generator);
    // The generated boss at the node, built under the stage (`generator`) so that the next stage
    // clears it; `name` is not used.
    Core::Ship& CreateShip(int debrisSize, const std::string& name, const World::Node& node,
                           const std::string& spawnObject, Generator& generator);
    // The arrangement of template `bossShip` at `position`, pulled in from the sea's edge by its
    // radius, under `parent`; what stood where it lands is moved aside. Returns its boss ship, or
    // null when the arrangement has none.
    Core::Ship* CreateUniqueBoss(const std::string& bossShip, Engine::Vector3 position, float areaSize,
                                 Engine::Transform* parent);
    // The boss of the running stage, while it lives.
    const Engine::Ref<Core::Ship>& Boss() const { return _boss; }

private:
    Core::Ship* MakeBoss(Generator& generator, const World::Node& node);
    // Moves every loose thing (a raft or a unit on no ship, a pick-up) within `size` of where the
    // arrangement lands out to that distance, straight away from it.
    static void MoveLooseAside(Engine::Vector3 position, float size, const BossContainer& arrangement);
    static bool IsLoose(const Engine::GameObject& object);
    void ListenForDeath(Core::Ship& boss);
    void OnBossDeath();

    Engine::Ref<Core::Ship> _boss;
};

}  // namespace Voral::Balance
