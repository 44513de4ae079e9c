/*
 * Puts together the world the skin tests run in. Prepare sets up the simulated SDK, the bridge,
 * the unlock data and the skin collector; Build calls it and then adds the player's ship, the
 * score menu and the start screen that dresses that ship. The other helpers inspect or extend the
 * ship, so Skin and Bolt need `player` to be set first.
 */
#include "tests/skins/SkinKit.h"

#include "content/balance/BuildingsData.h"
#include "content/skins/SkinCollectorBuilder.h"
#include "engine/log/LogCapture.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "game/balance/UnlockableEntities.h"
#include "game/core/ConnectSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/StartScreen.h"

namespace Tests {

SkinWorld::~SkinWorld() {
    // The time scale is global, so a test that ends while paused would otherwise stop time for the
    // next one.
    Engine::Time::SetTimeScale(1.0f);
}

void SkinWorld::Prepare(double rewardSeconds) {
    // Written first, because the options for the SDK are read from the current settings just
    // below.
    SetPublisherSetting("simulatedSdk.rewardSeconds", rewardSeconds);
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    CreateBridge();
    Engine::GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(
            Tilefleet::Content::BuildingsData::Authored().Progression);
    collector = &Tilefleet::Content::SkinCollectorBuilder::Build();
}

void SkinWorld::Build(double rewardSeconds) {
    Prepare(rewardSeconds);
    player = Engine::GameObject::Instantiate("Vessels/Player").GetComponent<Voral::Core::Ship>();
    result = Tilefleet::Content::ScoreMenuBuilder::Build(canvasObject);
    start = Tilefleet::Content::StartScreenBuilder::Build(canvasObject, result.menu.Get(), nullptr, nullptr);
    start.screen->Player = player;
    Frames(2);
}

Voral::Skins::SkinSystem& SkinWorld::Skin() const {
    return Voral::Skins::ShipSkin::GetSkin(*player);
}

std::shared_ptr<Engine::Material> SkinWorld::Rails(const Voral::Core::Raft& raft) {
    std::shared_ptr<Engine::Material> first;
    // The callback may be handed null renderers, which are passed over. The first real one wins,
    // and the result is null if there is none.
    raft.ActionWithBorderRenderer([&](Engine::MeshRenderer* renderer) {
        if (renderer != nullptr && !first) {
            first = renderer->SharedMaterial();
        }
    });
    return first;
}

Voral::Core::Raft& SkinWorld::Bolt() {
    Voral::Core::Raft& last = *player->Rafts.back();
    auto& loose = *Engine::GameObject::Instantiate("Rafts/LooseRaft",
                                                   last.WorldPosition() + Engine::Vector3(2.2f, 0, 0))
                       .GetComponent<Voral::Core::Raft>();
    // Connected by a direct call, so no collision has to be waited for.
    player->GetSystem<Voral::Core::ConnectSystem>().RaftConnect(last, loose);
    return loose;
}

int SkinWorld::Requests(const Engine::LogCapture& log, const char* method) {
    // Counts only what was logged while the capture was open, so open it before the action under
    // test.
    return log.Count(std::string("SimulatedPublisherSdk: ") + method);
}

}  // namespace Tests
