#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class CameraTargetGroup;
class VirtualCamera;
}  // namespace Engine

namespace Voral::BossModule {

// Shows the boss as it arrives: on its first frame it fills the target group the boss camera
// frames, then raises the boss camera above the camera that is live for three seconds and hands
// the view back.
class BossCameraTransition : public Engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;
    // The room a ship needs around it in the framing.
    static constexpr float kShipRadius = 5.0f;

    Engine::Ref<Engine::VirtualCamera> _bossVirtualCamera;
    // The camera live when the boss arrived; the view goes back to it.
    Engine::Ref<Engine::VirtualCamera> _playerVirtualCamera;
    Engine::Ref<Engine::CameraTargetGroup> _group;
    // Frame every child of this object's parent; else this object alone.
    bool _useAutoGrouping = true;

    void Start() override;

private:
    void FillGroup(Engine::CameraTargetGroup& group);
    Engine::Routine ShowBoss();
};

}  // namespace Voral::BossModule
