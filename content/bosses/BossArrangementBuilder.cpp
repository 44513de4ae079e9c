/*
 * Assembles a boss arrangement under a given root: the boss ship, a shield with a health bar above
 * it, a boss camera, and the towers that hold the shield up. The parts are tied together by
 * pointers and events, which sets the order: the shield exists before the towers, because each
 * tower's death event calls into it. A BossContainer on the root then points to the ship and
 * carries the boss's figures. The plain variant makes only the ship and the container.
 */
#include "content/bosses/BossArrangementBuilder.h"

#include <algorithm>
#include <string>

#include "content/bosses/VesselGrowth.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/balance/BossContainer.h"
#include "game/battle/BossBattleLockSpec.h"
#include "game/battle/BossCameraTransition.h"
#include "game/battle/BossHpBar.h"
#include "game/battle/BossPowerShild.h"
#include "game/battle/UnlockerBattle.h"
#include "game/battle/global/ShieldLineUpdate.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/world/DeathEventSystem.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Engine::Vector3;

// Taken from VesselGrowth so that the deck's centre is measured with the same tile size.
constexpr float kTileSpan = VesselGrowth::kTileSpan;
// The bar's thickness, and how far its fill stands proud of its backing.
constexpr float kBarThickness = 0.12f;
// Measured in the bar's scaled space, where 1 is the bar's thickness: 0.6 * 0.12 = 0.072 above the
// middle of the backing.
constexpr float kFillRise = 0.6f;
constexpr float kFillShare = 0.7f;
// Below the player's camera (priority 10), so the boss camera is live only while it is raised.
constexpr int kBossCameraPriority = 0;

GameObject& Shape(GameObject& parent, const char* name, const char* mesh, Engine::Color color) {
    GameObject& part = GameObject::Create(name, &parent.GetTransform());
    part.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
    part.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Engine::Material::Create(name, color));
    return part;
}

Voral::Core::Ship& MakeVessel(GameObject& root, const char* kind, const char* name, Vector3 local,
                              const BossesDef::Vessel& vessel) {
    // Instantiate is given a place in the world, so the local position goes through the root's
    // transform first.
    GameObject& object = GameObject::Instantiate(kind, root.GetTransform().TransformPoint(local),
                                                 Engine::kIdentityRotation, &root.GetTransform());
    object.SetName(name);
    // The tiles are not laid here; the definition is handed to the VesselGrowth component.
    object.AddComponent<VesselGrowth>().Vessel = vessel;
    // The result is dereferenced unchecked, so every template passed as `kind` has to carry a
    // Ship.
    return *object.GetComponent<Voral::Core::Ship>();
}

// The middle of the vessel's tiles, in the ship's own space.
Vector3 DeckCentre(const BossesDef::Vessel& vessel) {
    // The bounds start at 0, so the ship's origin always counts, even when no tile lies there, and
    // a vessel without tiles has its centre at the origin.
    int minX = 0;
    int maxX = 0;
    int minZ = 0;
    int maxZ = 0;
    for (const BossesDef::Tile& tile : vessel.Tiles) {
        minX = std::min(minX, tile.X);
        maxX = std::max(maxX, tile.X);
        minZ = std::min(minZ, tile.Z);
        maxZ = std::max(maxZ, tile.Z);
    }
    // The middle of the extent, not the average of the tiles: X from -1 to 3 gives half of 2, one
    // tile span to the right of the origin, however many tiles each column has.
    return {kTileSpan * 0.5f * static_cast<float>(minX + maxX), 0.0f,
            kTileSpan * 0.5f * static_cast<float>(minZ + maxZ)};
}

GameObject& AddShield(GameObject& boss, Vector3 centre, const BossesDef::Boss& def,
                      const BossesDef::Look& look) {
    GameObject& shield = Shape(boss, "Shield", "Sphere", look.Shield);
    shield.GetTransform().SetLocalPosition(centre);
    // The sphere's lower half is under the sea: above it a dome.
    shield.GetTransform().SetLocalScale(Vector3(2.0f * def.ShieldRadius));
    return shield;
}

// A dark backing and a red fill above the shield; the fill's pivot sits at the bar's left end, so
// scaling it along x empties the bar towards the left.
GameObject& AddHealthBar(GameObject& boss, Vector3 centre, const BossesDef::Boss& def,
                         const BossesDef::Look& look) {
    GameObject& bar = GameObject::Create("HpBar", &boss.GetTransform());
    // Measured from the deck's centre: the radius reaches the top of the dome and BarLift is the
    // gap above it. A radius of 5 and a lift of 1 put the bar at 6.
    bar.GetTransform().SetLocalPosition(centre + Vector3(0.0f, def.ShieldRadius + look.BarLift, 0.0f));
    // The scale is on the parent, so the children are placed in fractions of the bar, and -0.5 is
    // its left end at any BarLength.
    bar.GetTransform().SetLocalScale({look.BarLength, kBarThickness, look.BarWidth});
    Shape(bar, "HpBarBack", "Cube", look.BarBack);
    GameObject& pivot = GameObject::Create("HpBarFill", &bar.GetTransform());
    pivot.GetTransform().SetLocalPosition({-0.5f, kFillRise, 0.0f});
    GameObject& fill = Shape(pivot, "HpBarFillMesh", "Cube", look.BarFill);
    // Undoes the pivot's shift, so the full fill is centred on the backing. With the pivot's x
    // scale at 0.4 the middle of the fill is at -0.5 + 0.5 * 0.4 = -0.3, and it reaches from -0.5
    // to -0.1.
    fill.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    fill.GetTransform().SetLocalScale({1.0f, 1.0f, kFillShare});
    // The pivot is returned rather than the bar or the mesh, since only scaling the pivot keeps
    // the left end in place.
    return pivot;
}

void AddBossCamera(Voral::Core::Ship& ship, const BossesDef::Look& look) {
    GameObject& holder = GameObject::Create("BossCamera", &ship.GetTransform());
    auto& group = holder.AddComponent<Engine::CameraTargetGroup>();
    auto& camera = holder.AddComponent<Engine::VirtualCamera>();
    camera.SetPriority(kBossCameraPriority);
    // The holder carries both the camera and the target group and is a child of the ship, so it
    // travels with the boss.
    camera.SetFollow(&holder.GetTransform());
    camera.SetLookAt(&holder.GetTransform());
    camera.SetFollowOffset(look.CameraOffset);
    camera.SetFieldOfView(look.CameraFieldOfView);
    // Sits on the ship itself, while the camera and the group it points to sit on the holder.
    auto& transition = ship.GetGameObject().AddComponent<Voral::BossModule::BossCameraTransition>();
    transition._bossVirtualCamera = &camera;
    transition._group = &group;
    // The boss itself, with room around it.
    transition._useAutoGrouping = false;
}

// A beam from the tower to the boss that follows both and goes out when the tower has sunk.
void AddBeam(Voral::Core::Ship& tower, Voral::Core::Ship& boss, Voral::World::DeathEventSystem& fate,
             const BossesDef::Look& look) {
    GameObject& beam = GameObject::Create("ShieldBeam", &tower.GetTransform());
    auto& line = beam.AddComponent<Engine::LineRenderer>();
    line.SetWidth(look.BeamWidth);
    line.SetColor(look.Beam);
    auto& follow = beam.AddComponent<ShieldLineUpdate>();
    follow.Target = &boss.GetGameObject();
    follow.lineRenderer = &line;
    // The handler runs long after this function has returned, so it captures this Ref by value.
    // The same Ref is given to the event as the listener.
    const Engine::Ref<GameObject> shown = &beam;
    fate.OnDeathEvent.Add(shown, [shown] { shown->SetActive(false); });
}

void AddTower(GameObject& root, Voral::Core::Ship& boss, Voral::BossModule::BossPowerShild& shield,
              const BossesDef::Tower& def, int index, const BossesDef::Look& look) {
    const std::string name = "ShieldTower" + std::to_string(index + 1);
    // `def` is passed twice: for its position, and as the vessel to grow.
    Voral::Core::Ship& tower = MakeVessel(root, "Vessels/Enemy", name.c_str(), def.Position, def);
    auto& fate = tower.GetGameObject().AddComponent<Voral::World::DeathEventSystem>();
    fate._delay = look.TowerFallDelay;
    // Every tower reports its fall to the one shield. Build sets PowerTowerCount from the same
    // list it makes the towers from, so the count matches the number of handlers.
    fate.OnDeathEvent.Add(&shield, &Voral::BossModule::BossPowerShild::Unlock);
    // Needs `fate` to exist already, because the beam adds its own handler to the same event.
    AddBeam(tower, boss, fate, look);
}

Voral::Balance::BossContainer& AddContainer(GameObject& root, Voral::Core::Ship& boss) {
    auto& container = root.AddComponent<Voral::Balance::BossContainer>();
    // The container is on the root, not on the ship, and finds the boss through this pointer.
    container.BossShip = &boss;
    return container;
}
}  // namespace

void BossArrangementBuilder::Build(GameObject& root, const BossesDef::Boss& def,
                                   const BossesDef::Look& look) {
    Voral::Core::Ship& boss = MakeVessel(root, "Vessels/Boss", "Boss", Vector3(0.0f), def.Ship);
    // Last in its list, after the battle system it locks; the ship is made when the arrangement is.
    boss.AddSystemToSave(Voral::Core::ShipSystemRegistry::TypeOf<Voral::BossModule::BossBattleLockSpec>());
    boss.GetGameObject().AddComponent<Voral::BossModule::UnlockerBattle>();

    // In the ship's own space, and used for both the shield and the bar, so they stay over the
    // middle of the deck even when the tiles lie to one side of the origin.
    const Vector3 centre = DeckCentre(def.Ship);
    auto& shield = boss.GetGameObject().AddComponent<Voral::BossModule::BossPowerShild>();
    shield.PowerTowerCount = static_cast<int>(def.Towers.size());
    shield._shild = &AddShield(boss.GetGameObject(), centre, def, look);
    // Without towers no death event would ever call Unlock, so the shield object starts switched
    // off.
    shield._shild->SetActive(!def.Towers.empty());
    boss.GetGameObject().AddComponent<Voral::BossModule::BossHpBar>()._barRect =
        &AddHealthBar(boss.GetGameObject(), centre, def, look);
    AddBossCamera(boss, look);

    // The towers come after the shield is set up, as each keeps its address in an event handler.
    for (std::size_t i = 0; i < def.Towers.size(); ++i) {
        AddTower(root, boss, shield, def.Towers[i], static_cast<int>(i), look);
    }
    Voral::Balance::BossContainer& container = AddContainer(root, boss);
    container.Size = def.Size;
    container.HpMod = def.HpMod;
    container.DpMod = def.DpMod;
}

// Passes an empty vessel, so no tiles are added by definition, and leaves the container's size and
// modifiers at their defaults. There is no shield, health bar, boss camera or battle lock.
void BossArrangementBuilder::BuildPlain(GameObject& root) {
    Voral::Core::Ship& boss = MakeVessel(root, "Vessels/Boss", "Boss", Vector3(0.0f), BossesDef::Vessel{});
    AddContainer(root, boss);
}

}  // namespace Tilefleet::Content
