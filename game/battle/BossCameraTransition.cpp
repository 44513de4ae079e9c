#include "game/battle/BossCameraTransition.h"

#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "game/core/Ship.h"

namespace Voral::BossModule {

namespace {
bool CarriesShip(const Engine::Transform& transform) {
    return transform.GetGameObject().GetComponent<Core::Ship>() != nullptr;
}
}  // namespace

void BossCameraTransition::Start() {
    if (Engine::CameraTargetGroup* group = _group.Get()) {
        FillGroup(*group);
    }
    Engine::VirtualCamera* boss = _bossVirtualCamera.Get();
    Engine::VirtualCamera* live = Engine::VirtualCamera::Live();
    // The boss camera itself is no player camera: with nothing else live there is nobody to hand
    // the view back to.
    if (boss == nullptr || live == nullptr || live == boss) {
        return;
    }
    _playerVirtualCamera = live;
    StartRoutine(ShowBoss());
}

void BossCameraTransition::FillGroup(Engine::CameraTargetGroup& group) {
    if (!_useAutoGrouping) {
        const bool ship = CarriesShip(GetTransform());
        group.AddMember(GetTransform(), ship ? 1.0f : 0.0f, ship ? kShipRadius : 0.0f);
        return;
    }
    const Engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) {
        return;
    }
    const float weight = CarriesShip(*parent) ? 1.0f : 0.0f;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::Transform& child = parent->GetChild(i);
        group.AddMember(child, weight, CarriesShip(child) ? kShipRadius : 0.0f);
    }
}

Engine::Routine BossCameraTransition::ShowBoss() {
    Engine::VirtualCamera* boss = _bossVirtualCamera.Get();
    int playerPriority = _playerVirtualCamera->Priority();
    boss->SetPriority(playerPriority + 1);
    co_await Engine::WaitForSeconds{kShowSeconds};
    boss = _bossVirtualCamera.Get();
    if (boss == nullptr) {
        co_return;
    }
    // A player camera gone meanwhile leaves the boss camera where the player's would have taken over.
    if (const Engine::VirtualCamera* player = _playerVirtualCamera.Get()) {
        playerPriority = player->Priority();
    }
    boss->SetPriority(boss->Priority() - playerPriority + 1);
}

}  // namespace Voral::BossModule
