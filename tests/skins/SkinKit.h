#pragma once
#include <memory>
#include <string>

#include "content/ui/ScoreMenuBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/publisher/PublisherFixture.h"

namespace Engine {
class LogCapture;
class Material;
}  // namespace Engine
namespace Voral::Core {
class Raft;
class Ship;
}  // namespace Voral::Core
namespace Voral::Skins {
class SkinCollector;
class SkinSystem;
}  // namespace Voral::Skins

namespace Tests {

// The skins as the level scene has them: the collector from data/skins.json, the player's ship
// built from its vessel data, and the start screen with its shops dressing that ship, with the
// SDK bridge and the simulated SDK (videos of `rewardSeconds`, watched).
class SkinWorld : public PublisherFixture {
protected:
    ~SkinWorld() override;

    // Everything but the ship, for tests that build their own first.
    void Prepare(double rewardSeconds = 1.0);
    void Build(double rewardSeconds = 1.0);

    Voral::Skins::SkinSystem& Skin() const;
    // The material of the raft's first rail.
    static std::shared_ptr<Engine::Material> Rails(const Voral::Core::Raft& raft);
    // A loose raft bolted onto the player's last raft.
    Voral::Core::Raft& Bolt();
    static int Requests(const Engine::LogCapture& log, const char* method);
    // Waits out the simulated video.
    void WatchVideo() { Seconds(2.0); }

    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Voral::Skins::SkinCollector* collector = nullptr;
    Voral::Core::Ship* player = nullptr;
    Tilefleet::Content::ScoreMenuLayout result;
    Tilefleet::Content::StartScreenLayout start;
};

}  // namespace Tests
