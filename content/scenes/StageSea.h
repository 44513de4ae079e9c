#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Voral::Balance {
class BossGenerator;
class GameDealGenerator;
class Generator;
}  // namespace Voral::Balance

namespace Tilefleet::Content {

struct LevelsData;

// The sea of the game scene: the stage generator with its modules (loose rafts, drowners, chests,
// gem chests, barrels, enemy ships, map deals, in that order) and the levels' data, the boss generator, the
// outline of the sea as the generator's first child, and in the HUD canvas the caller gives the
// boss countdown bar and the stage number. Builds into the active scene; no stage is started.
class StageSea {
public:
    struct Layout {
        Engine::Ref<Voral::Balance::Generator> generator;
        Engine::Ref<Voral::Balance::BossGenerator> bossGenerator;
        // The bar's fill; its parent is the panel hidden when the boss is called.
        Engine::Ref<Engine::RectTransform> bossTimer;
        Engine::Ref<Engine::Text> stageText;
        Engine::Ref<Engine::GameObject> zoneMask;
        // Places the map deals; the caller gives it the scene's deals.
        Engine::Ref<Voral::Balance::GameDealGenerator> dealGenerator;
    };

    static Layout Build(Engine::GameObject& hudCanvas);
    static Layout Build(Engine::GameObject& hudCanvas, const LevelsData& data);
};

}  // namespace Tilefleet::Content
