#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Voral::Skins {
class HatUnitSkinManager;
class RaftColorSkinManager;
class RaftMeshSkinManager;
}  // namespace Voral::Skins
namespace Voral::UI {
class StartScreen;
}

namespace Tilefleet::Content {

struct SkinsData;

// What the caller wires and the tests press of the three skin shops.
struct SkinShopsLayout {
    Engine::Ref<Voral::Skins::RaftColorSkinManager> colors;
    Engine::Ref<Voral::Skins::RaftMeshSkinManager> meshes;
    Engine::Ref<Voral::Skins::HatUnitSkinManager> hats;
    // Index = skin id.
    std::vector<Engine::Ref<Engine::Button>> colorButtons;
    std::vector<Engine::Ref<Engine::Button>> meshButtons;
    std::vector<Engine::Ref<Engine::Button>> hatButtons;
    // Open the deck and hat panels, which lie over the whole canvas.
    Engine::Ref<Engine::Button> openMeshes;
    Engine::Ref<Engine::Button> openHats;
    Engine::Ref<Engine::GameObject> meshPanel;
    Engine::Ref<Engine::GameObject> hatPanel;
};

// The skin shops of the start screen, from data/skins.json: a row of raft colour buttons on the
// screen itself (`root`), and two buttons that open the deck and hat panels on `canvas`. The
// shops live on `root`, so they are ready on the screen's first frame, and dress the screen's
// Player ship. Call before the screen's object is first activated.
class SkinShopsBuilder {
public:
    SkinShopsBuilder() = delete;
    static SkinShopsLayout Build(Engine::GameObject& root, Engine::GameObject& canvas,
                                 Voral::UI::StartScreen& screen);
    static SkinShopsLayout Build(Engine::GameObject& root, Engine::GameObject& canvas,
                                 Voral::UI::StartScreen& screen, const SkinsData& data);
};

}  // namespace Tilefleet::Content
