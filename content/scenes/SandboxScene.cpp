#include "content/scenes/SandboxScene.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

#include "content/balance/BuildingsData.h"
#include "content/scenes/SandboxDef.h"
#include "content/ui/GameHud.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/balance/GenericAI.h"
#include "game/balance/UnlockableEntities.h"
#include "game/balance/UnlockedBuildingsAdder.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"
#include "game/ui/JoystickArea.h"
#include "game/units/StartUnitsToShip.h"
#include "game/units/Unit.h"
#include "game/world/CameraLook.h"
#include "game/world/ExplosivePool.h"
#include "game/world/LostShipRestart.h"
#include "game/world/MoneyDebris.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr int kPlacementAttempts = 40;
// How far apart the centres of two placed things keep: a pick-up or swimmer, a raft tile, a ship
// with room to turn.
constexpr float kSmallSpacing = 2.5f;
constexpr float kShipSpacing = 6.0f;
constexpr Color kChestColor{0.93f, 0.7f, 0.18f, 1.0f};
constexpr Color kBarrelColor{0.75f, 0.14f, 0.1f, 1.0f};

// Draws placement numbers from the data's own seed, or from the engine's generator.
class Draws {
public:
    explicit Draws(std::optional<int> seed) {
        if (seed) {
            _own.emplace(static_cast<std::uint32_t>(*seed));
        }
    }
    float Value() { return _own ? _own->Value() : Engine::Random::Value(); }

private:
    std::optional<Engine::RandomGenerator> _own;
};

// Points in rings around the player's ship that keep clear of each other.
class Placer {
public:
    explicit Placer(std::optional<int> seed) : _draws(seed) {}

    // A point of the ring that keeps `spacing` from everything placed so far when one is found in
    // a few tries; the last try otherwise, which still lies in the ring and so clear of the ship.
    Vector3 Place(const SandboxRing& ring, float spacing) {
        Vector3 point(0.0f);
        for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
            point = InRing(ring);
            if (IsFree(point, spacing)) {
                break;
            }
        }
        _placed.push_back({point, spacing});
        return point;
    }

private:
    struct Placed {
        Vector3 point;
        float spacing;
    };

    // Uniform over the ring's area.
    Vector3 InRing(const SandboxRing& ring) {
        const float angle = _draws.Value() * 2.0f * std::numbers::pi_v<float>;
        const float inner = ring.MinRadius * ring.MinRadius;
        const float outer = ring.MaxRadius * ring.MaxRadius;
        const float radius = std::sqrt(inner + _draws.Value() * (outer - inner));
        return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    }
    bool IsFree(Vector3 point, float spacing) const {
        for (const Placed& other : _placed) {
            const float apart = std::max(spacing, other.spacing);
            if (glm::distance(point, other.point) < apart) {
                return false;
            }
        }
        return true;
    }

    Draws _draws;
    std::vector<Placed> _placed;
};

void Paint(GameObject& object, Color color) {
    if (auto* renderer = object.GetComponent<Engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(Engine::Material::Create(object.Name(), color));
    }
}

// The template, or nothing after naming the data member that asked for it.
bool KnownTemplate(const std::string& name, const char* member) {
    if (Engine::TemplateLibrary::Has(name)) {
        return true;
    }
    Engine::Log::Error(std::string(SandboxDef::kFile) + ": " + member + " names no template '" + name +
                       "'; none is placed");
    return false;
}

std::vector<Engine::Ref<GameObject>> PlaceMany(Placer& placer, const SandboxRing& ring, float spacing,
                                               const std::function<GameObject&(Vector3)>& make) {
    std::vector<Engine::Ref<GameObject>> made;
    for (int i = 0; i < ring.Count; ++i) {
        made.emplace_back(&make(placer.Place(ring, spacing)));
    }
    return made;
}

// The sandbox's ships wear its own rails' colours on wooden decks, rafts bolted on later too.
void Wear(Voral::Core::Ship& ship, Engine::Color rails) {
    Voral::Skins::ShipSkin::GetSkin(ship).Wear(
        Engine::Material::Create("ShipRails", rails),
        Engine::Material::Create("ShipDeck", Voral::Skins::SkinSystem::kWood));
}

Voral::Core::Ship& MakePlayer(const SandboxDef& def) {
    GameObject& root = GameObject::Instantiate("Vessels/Player");
    Voral::Core::Ship& ship = *root.GetComponent<Voral::Core::Ship>();
    Wear(ship, def.PlayerRails);
    return ship;
}

Voral::Core::Ship& MakeEnemy(const SandboxDef& def, Vector3 at, bool withCrew) {
    GameObject& root = GameObject::Instantiate("Vessels/Enemy", at);
    Wear(*root.GetComponent<Voral::Core::Ship>(), def.EnemyRails);
    root.AddComponent<Voral::AI::GenericAI>();
    if (withCrew && def.EnemyCrew > 0) {
        for (int i = 0; i < def.EnemyCrew; ++i) {
            GameObject::Instantiate(def.EnemyCrewUnit, at + Vector3(0.0f, 0.5f, 0.0f),
                                    Engine::kIdentityRotation, &root.GetTransform());
        }
        // The crew boards on the ship's first frame, as a vessel's authored crew does.
        if (root.GetComponent<Voral::Units::StartUnitsToShip>() == nullptr) {
            root.AddComponent<Voral::Units::StartUnitsToShip>();
        }
    }
    return *root.GetComponent<Voral::Core::Ship>();
}

GameObject& MakeLooseRaft(const SandboxDef& def, Vector3 at) {
    GameObject& raft = GameObject::Instantiate("Rafts/LooseRaft", at);
    Voral::Skins::SkinSystem::PaintTile(
        *raft.GetComponent<Voral::Core::Raft>(), Engine::Material::Create("LooseRails", def.LooseRails),
        Engine::Material::Create("LooseDeck", Voral::Skins::SkinSystem::kWood));
    return raft;
}

// The player's unlocked buildings arrive as rafts in rings around the ship, which bolts them on;
// the adder rides on the ship so that they come wherever it has sailed meanwhile.
Voral::Balance::UnlockedBuildingsAdder& MakeBuildingsAdder(Voral::Core::Ship& player) {
    GameObject& object = GameObject::Create("UnlockedBuildingsAdder", &player.GetTransform());
    auto& adder = object.AddComponent<Voral::Balance::UnlockedBuildingsAdder>();
    adder._spawnEffect = &GameObject::Instantiate("Effects/Explosion");
    return adder;
}

Engine::Camera& MakeCamera(const SandboxDef& def, GameObject& target) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag(Engine::Camera::kMainCameraTag);
    object.GetTransform().SetPosition(target.GetTransform().Position() + def.LookOffset);
    object.GetTransform().SetEulerAngles(def.LookAngle);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(def.FieldOfView);
    auto& look = object.AddComponent<Voral::World::CameraLook>();
    look.lookTarget = &target;
    look.lookOffset = def.LookOffset;
    look.angle = def.LookAngle;
    return camera;
}

}  // namespace

SandboxScene::Layout SandboxScene::Build(const SandboxDef& def) {
    // What a stage start does before its ships may move.
    Voral::Core::MovementSystem::GlobalLock = false;
    Voral::Core::MovementSystem::AreaSize = def.AreaSize;
    Voral::Units::Unit::MaxAreaSize = def.AreaSize;

    // Before any ship: the buildings on rafts read their levels from the scene's progression.
    GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(BuildingsData::Authored().Progression);

    Layout layout;
    Voral::Core::Ship& player = MakePlayer(def);
    layout.player = &player;
    layout.buildings = &MakeBuildingsAdder(player);
    auto& restart = GameObject::Create("Restart").AddComponent<Voral::World::LostShipRestart>();
    restart.delaySeconds = def.RestartSeconds;
    restart.Watch(player);

    Placer placer(def.LayoutSeed);
    layout.looseRafts = PlaceMany(placer, def.LooseRafts, kSmallSpacing,
                                  [&](Vector3 at) -> GameObject& { return MakeLooseRaft(def, at); });
    if (KnownTemplate(def.SwimmerUnit, "swimmerUnit")) {
        layout.swimmers = PlaceMany(placer, def.Swimmers, kSmallSpacing, [&](Vector3 at) -> GameObject& {
            return GameObject::Instantiate(def.SwimmerUnit, at);
        });
    }
    layout.chests = PlaceMany(placer, def.Chests, kSmallSpacing, [&](Vector3 at) -> GameObject& {
        GameObject& chest = GameObject::Instantiate("World/Chest", at);
        if (auto* money = chest.GetComponent<Voral::World::MoneyDebris>()) {
            money->count = def.ChestMoney;
        }
        Paint(chest, kChestColor);
        return chest;
    });
    layout.barrels = PlaceMany(placer, def.Barrels, kSmallSpacing, [&](Vector3 at) -> GameObject& {
        GameObject& barrel = GameObject::Instantiate("World/ExplosiveBarrel", at);
        Paint(barrel, kBarrelColor);
        return barrel;
    });
    const bool enemyCrew = KnownTemplate(def.EnemyCrewUnit, "enemyCrewUnit");
    for (int i = 0; i < def.Enemies.Count; ++i) {
        layout.enemies.emplace_back(&MakeEnemy(def, placer.Place(def.Enemies, kShipSpacing), enemyCrew));
    }

    GameObject::Create("ExplosivePool").AddComponent<Voral::World::ExplosivePool>();
    layout.camera = &MakeCamera(def, player.GetGameObject());
    const GameHud::Layout hud = GameHud::Build();
    layout.hud = hud.hud;
    layout.joystick = hud.joystick;
    return layout;
}

}  // namespace Tilefleet::Content
