#include "game/world/ShipDisplayer.h"

#include <cmath>
#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"

namespace Voral::Utility {

namespace {
constexpr float kDegreesPerRadian = 57.2f;
constexpr float kMetresPerViewport = 10.0f;
constexpr std::uint32_t kNameSeed = 4096;

// Names come from a generator of their own: a plate added to a ship must not change how a seeded
// game plays.
Engine::RandomGenerator& NameDigits() {
    static Engine::RandomGenerator digits(kNameSeed);
    return digits;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetNumber(const Engine::Ref<Engine::Text>& text, float value) {
    if (text) {
        text->SetText(std::to_string(Engine::Mathf::RoundToInt(value)));
    }
}
}  // namespace

void ShipDisplayer::SetName(const std::string& name) {
    if (_nameText) {
        _nameText->SetText(name);
    }
}

void ShipDisplayer::SetRandomName() {
    std::string name = "玩家";
    for (int i = 0; i < 4; ++i) {
        name += std::to_string(NameDigits().Range(0, 9));
    }
    SetName(name);
}

void ShipDisplayer::Awake() {
    SetRandomName();
}

void ShipDisplayer::Start() {
    Core::Ship* ship = GetComponentInParent<Core::Ship>();
    OnClearCheckEvent.Add(this, &ShipDisplayer::ClearCheck);
    if (ship == nullptr) {
        throw std::logic_error("ShipDisplayer on '" + GetGameObject().Name() + "' found no Ship above it");
    }
    ship->AddSystem(*this);
}

void ShipDisplayer::Init(Core::SystemConsumer& ship) {
    _isInit = true;
    _ship = dynamic_cast<Core::Ship*>(&ship);
    _midPoint = Engine::Vector3(0.0f);
    if (_ship) {
        for (const Engine::Ref<Core::Raft>& raft : _ship->Rafts) {
            if (raft) {
                _midPoint += raft->GetTransform().LocalPosition();
            }
        }
    }
    _camera = Engine::Camera::Main();
    GetTransform().SetParent(&CanvasPlace(), false);
    UpdateTarget();
    GetTransform().SetLocalPosition(_pointOnCamera);
    GetTransform().SetLocalScale(Engine::Vector3(kPlateScale));
}

Engine::Transform& ShipDisplayer::CanvasPlace() {
    if (!_canvasPlace) {
        _canvasPlace = Engine::GameObject::FindWithTag(kHolderTag);
    }
    if (!_canvasPlace) {
        throw std::logic_error("No object that hold ship text. Add object in canvas with tag -HolderStats-");
    }
    return _canvasPlace->GetTransform();
}

void ShipDisplayer::FixedUpdate() {
    if (!UpdateTarget()) {
        GetGameObject().SetActive(false);
        return;
    }
    const float share = std::min(1.0f, kFollowRate * Engine::Time::FixedDeltaTime());
    Engine::Transform& plate = GetTransform();
    plate.SetLocalPosition(Engine::Mathf::Lerp(plate.LocalPosition(), _pointOnCamera, share));
}

Engine::Vector3 ShipDisplayer::Anchor() const {
    const Core::Ship* ship = _ship.Get();
    if (ship == nullptr || ship->Rafts.empty()) {
        return Engine::Vector3(0.0f);
    }
    return _midPoint / static_cast<float>(ship->Rafts.size());
}

bool ShipDisplayer::UpdateTarget() {
    const Core::Ship* ship = _ship.Get();
    if (ship == nullptr) {
        return false;
    }
    Engine::Vector3 p(0.0f);
    if (const Engine::Camera* camera = _camera.Get()) {
        const Engine::Vector3 v = camera->WorldToViewportPoint(ship->WorldPosition() + Anchor());
        p = Engine::Vector3(v.x - 0.5f, v.y - 0.5f, 0.0f);
    }
    if (std::fabs(p.y) > 0.5f || std::fabs(p.x) > 0.5f) {
        ShowFar();
    } else {
        p.y += kCloseLift;
        ShowClose();
    }
    _rawPoint = p;
    _pointOnCamera =
        Engine::Vector3(Engine::Mathf::Clamp(p.x, -MaxOffsetX, MaxOffsetX) * kCanvasWidth,
                        Engine::Mathf::Clamp(p.y, -MaxOffsetY, MaxOffsetY) * kCanvasHeight, 0.0f);
    return true;
}

// Reads the offset of the step before, as the plate has always done: the arrow and the distance
// trail the ship by one step.
void ShipDisplayer::ShowFar() {
    SetShown(_statsObject, false);
    SetShown(_distanceObject, _needShowFarInfo);
    if (!_needShowFarInfo) {
        return;
    }
    const float length = std::sqrt(_rawPoint.x * _rawPoint.x + _rawPoint.y * _rawPoint.y);
    if (_distanceText) {
        _distanceText->SetText(std::to_string(Engine::Mathf::RoundToInt(length * kMetresPerViewport)) + "m");
    }
    if (_distanceRect) {
        const float degrees = std::atan2(_rawPoint.y, _rawPoint.x) * kDegreesPerRadian;
        _distanceRect->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, degrees));
    }
}

void ShipDisplayer::ShowClose() {
    SetShown(_statsObject, true);
    SetShown(_distanceObject, false);
    SetNumber(_healtyText, HealtyData);
    SetNumber(_damageText, DamageData);
}

// The new raft grows the sum: the one it touched is counted already.
void ShipDisplayer::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    _midPoint += otherRaft.GetTransform().LocalPosition();
}

void ShipDisplayer::DisableShip() {
    GetGameObject().SetActive(false);
}

void ShipDisplayer::EnableShip() {
    GetGameObject().SetActive(true);
}

void ShipDisplayer::ClearCheck() {
    const Core::Ship* ship = _ship.Get();
    if (ship == nullptr || !ship->GetGameObject().ActiveInHierarchy()) {
        Engine::Object::Destroy(&GetGameObject());
    }
}

// A plate cleared away while its ship stays must not be told of the ship's events any more.
void ShipDisplayer::OnDestroy() {
    OnClearCheckEvent.Remove(this, &ShipDisplayer::ClearCheck);
    if (Core::Ship* ship = _ship.Get()) {
        ship->RemoveSystem(*this);
    }
}

}  // namespace Voral::Utility
