#pragma once
#include "content/bosses/BossesDef.h"

namespace Engine {
class GameObject;
}

namespace Tilefleet::Content {

// Makes a hand-made boss arrangement out of an object: the arrangement's BossContainer on it, the
// boss ship below it (a boss vessel grown to its tiles, locked for battle, shielded by its towers,
// with a health bar and a camera that shows it on arrival), and the shield towers, each a small
// enemy ship with a beam to the boss whose sinking takes one power from the shield.
class BossArrangementBuilder {
public:
    static void Build(Engine::GameObject& root, const BossesDef::Boss& boss, const BossesDef::Look& look);
    // A generated-looking stand-in for an arrangement the data does not describe: a bare boss vessel
    // in a container, open for battle.
    static void BuildPlain(Engine::GameObject& root);
};

}  // namespace Tilefleet::Content
