#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"

namespace Engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace Engine
namespace Voral::Core {
class Ship;
}

namespace Voral::Utility {

// A ship's name plate: its name, health and damage drawn on the HUD above the ship, following it
// through the main camera. When the ship is off screen the plate sticks to the screen's edge and
// shows, instead of the numbers, an arrow towards the ship and how far it is. The plate sits
// below its ship when made, joins the ship above it on its first frame and then moves onto the
// HUD's plate holder (the object tagged "HolderStats").
class ShipDisplayer : public Engine::Component,
                      public Core::IDisableSystem,
                      public Core::IEnableSystem,
                      public Core::IConnectNonInitRaftSystem {
public:
    static constexpr const char* kHolderTag = "HolderStats";
    // How far from the screen's centre the plate may go, in viewport units.
    static constexpr float MaxOffsetX = 0.35f;
    static constexpr float MaxOffsetY = 0.4f;
    // How far above the ship the close view floats, in viewport units.
    static constexpr float kCloseLift = 0.16f;
    // The reference canvas the plate is placed on.
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;
    // The share of the way to its target the plate moves per second.
    static constexpr float kFollowRate = 8.0f;
    static constexpr float kPlateScale = 2.0f;

    // Raised when a stage starts: every plate whose ship is gone or inactive destroys itself.
    static inline Engine::Event<> OnClearCheckEvent;

    Engine::Ref<Engine::GameObject> _statsObject;
    Engine::Ref<Engine::GameObject> _distanceObject;
    bool _needShowFarInfo = true;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _healtyText;
    Engine::Ref<Engine::Text> _damageText;
    Engine::Ref<Engine::Text> _distanceText;
    // The arrow of the far view, turned towards the ship.
    Engine::Ref<Engine::GameObject> _distanceRect;
    // Written by the ship's combat statistics every physics step.
    float DamageData = 0.0f;
    float HealtyData = 0.0f;

    void SetName(const std::string& name);
    // "玩家" and four digits, each 0 to 8, from the plates' own random sequence.
    void SetRandomName();

    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    // Takes the main camera and the plate holder, then places the plate at once. Throws
    // std::logic_error when the scene has no plate holder.
    void Init(Core::SystemConsumer& ship) override;
    void DisableShip() override;
    void EnableShip() override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;

    // Where the plate is heading on the holder, and the ship's offset from the screen's centre
    // as of the last update.
    Engine::Vector3 PointOnCamera() const { return _pointOnCamera; }
    Engine::Vector3 RawPoint() const { return _rawPoint; }
    // The ship's deck centre, in the ship's own space.
    Engine::Vector3 Anchor() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // Aims the plate at the ship's place on screen; false once the ship is gone.
    bool UpdateTarget();
    void ShowFar();
    void ShowClose();
    void ClearCheck();
    static Engine::Transform& CanvasPlace();

    // Dead once its scene is gone, so the next scene's plates find their own holder.
    static inline Engine::Ref<Engine::GameObject> _canvasPlace;

    bool _isInit = false;
    Engine::Ref<Core::Ship> _ship;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 _pointOnCamera{0.0f};
    Engine::Vector3 _rawPoint{0.0f};
    // The sum of the rafts' local positions, divided by their count for the anchor.
    Engine::Vector3 _midPoint{0.0f};
};

}  // namespace Voral::Utility
