/*
 * Builds a bonus level in which a tower holds off swimmers. Templates for swimmers, rockets and
 * blasts are registered at program start and referred to by name afterwards. Build makes the level
 * and upgrade systems first, then passes them to helpers that store the camera poses, towers, bars
 * and panels in their fields and record what the caller needs in the Layout. From then on control
 * enters through the buttons: start, upgrade and the two payouts each call a method of one of
 * those systems.
 */
#include "content/scenes/TurretBonusScene.h"

#include <string>

#include "content/scenes/BonusDef.h"
#include "content/skins/SkinCollectorBuilder.h"
#include "content/ui/GameHud.h"
#include "content/ui/LanguageFiles.h"
#include "content/ui/UiBuild.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusHitter.h"
#include "game/bonus/BonusLevelSkin.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/bonus/BonusTurretController.h"
#include "game/bonus/BonusUpgradeSystem.h"
#include "game/bonus/Rocket.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/JoystickArea.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Several of these colours serve more than one part: the gun is in the ruin's grey, the rocket's
// shell in the tower's red, the blast in the video button's orange and the hit effect in the
// swimmers bar's red. Changing one changes each place that uses it.
const Color kTowerColor{0.86f, 0.2f, 0.16f, 1.0f};
const Color kRuinColor{0.2f, 0.2f, 0.22f, 1.0f};
const Color kCoinColor{1.0f, 0.86f, 0.2f, 1.0f};
const Color kLaserColor{1.0f, 0.15f, 0.1f, 0.8f};
const Color kPanelColor{0.12f, 0.2f, 0.36f, 0.94f};
const Color kGoColor{0.2f, 0.62f, 0.36f, 1.0f};
const Color kVideoColor{0.93f, 0.55f, 0.12f, 1.0f};
const Color kSwimmersBar{0.9f, 0.2f, 0.15f, 1.0f};
const Color kLifeBar{0.25f, 0.8f, 0.3f, 1.0f};
const Vector3 kFigureSize(0.5f, 1.0f, 0.5f);
constexpr float kCoinHeight = 1.3f;
constexpr float kLaserWidth = 0.06f;
// Sideways distance of each rocket pad from the head's centre; the pads sit at -0.6 and 0.6, so
// 1.2 apart.
constexpr float kRocketLaunchSide = 0.6f;
// Together with the lifetime below this sets the visible reach of the bullets: 30 units a second
// for 0.5 seconds is 15 units.
constexpr float kBulletSpeed = 30.0f;
constexpr float kBulletSeconds = 0.5f;
// The tower's body, for the swimmers that reach it.
const Vector3 kTowerBody(1.6f, 4.0f, 1.6f);
// In the 1080 x 1920 reference canvas's units.
constexpr Vector2 kBarSize{800.0f, 40.0f};

// The condition holds while the parameter is set; the threshold of 0 plays no part in the If and
// IfNot modes.
Engine::AnimatorCondition If(const char* parameter) {
    return Engine::AnimatorCondition{parameter, Engine::AnimatorCondition::Mode::If, 0.0f};
}
Engine::AnimatorCondition IfNot(const char* parameter) {
    return Engine::AnimatorCondition{parameter, Engine::AnimatorCondition::Mode::IfNot, 0.0f};
}

// Swimming in, running up the beach, shooting at the tower, and one of three falls.
std::shared_ptr<const Engine::AnimatorController> SwimmerController() {
    // Built on the first call and shared by each swimmer after that, so spawning one does not
    // build the state machine again.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::AnimatorParameterType;
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "BonusSwimmer";
        // The parameters start at 0. The animator begins in the Swim state, whose way to Run opens
        // when the Swim flag is false, so the flag has to be set for a swimmer to stay swimming.
        made->parameters = {{"Swim", AnimatorParameterType::Bool, 0.0f},
                            {"Run", AnimatorParameterType::Bool, 0.0f},
                            {"Shoot", AnimatorParameterType::Bool, 0.0f},
                            {"Death1", AnimatorParameterType::Trigger, 0.0f},
                            {"Death2", AnimatorParameterType::Trigger, 0.0f},
                            {"Death3", AnimatorParameterType::Trigger, 0.0f}};
        Engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Swim";
        layer.states = {{"Swim", 1.0f, true, 1.0f},
                        {"Run", 0.6f, true, 1.0f},
                        {"Shoot", 0.4f, true, 1.0f},
                        {"Fall", 0.8f, false, 1.0f}};
        // An empty source name lets the transition start from any state, so a swimmer can fall
        // while swimming, running or shooting. The three death triggers lead to the same Fall
        // state, and no transition names Fall as its source, so nothing leads back to the other
        // states.
        layer.transitions = {{"", "Fall", {If("Death1")}, false, 1.0f, false},
                             {"", "Fall", {If("Death2")}, false, 1.0f, false},
                             {"", "Fall", {If("Death3")}, false, 1.0f, false},
                             {"Swim", "Run", {IfNot("Swim")}, false, 1.0f, false},
                             {"Run", "Shoot", {If("Shoot")}, false, 1.0f, false},
                             {"Swim", "Shoot", {If("Shoot")}, false, 1.0f, false}};
        made->layers = {layer};
        // Checked once states and transitions are complete, and before the controller is handed
        // out.
        made->Validate();
        // From here on the controller is held as const, because a change through one swimmer's
        // pointer would reach the others.
        return std::shared_ptr<const Engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// The size goes into the mesh and the transform's scale is left alone, so children hung on the
// object are not stretched. The name is used for the object and its material alike, and a null
// parent makes a root object.
GameObject& MeshObject(const std::string& name, const std::string& mesh, Engine::Transform* parent,
                       Vector3 size, Color color) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh, Vector3(0.0f), size));
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Engine::Material::Create(name, color));
    return object;
}

// Fills an object made from the swimmer template. A builder receives nothing but the root, so it
// reads the authored data itself; a definition passed to Build does not reach it. The layers in
// that definition therefore have to match the authored ones, or the collision rules and the
// turrets' aim mask miss the swimmers.
void BuildSwimmer(GameObject& root) {
    const BonusDef& def = BonusDef::Authored();
    root.SetName("BonusSwimmer");
    root.SetLayer(def.SwimmerLayer);
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    // With gravity off and height frozen a swimmer stays at the height it was spawned at, and the
    // frozen rotation keeps collisions from tipping it over.
    body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation |
                        Engine::RigidbodyConstraints::FreezePositionY);
    auto& capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(def.SwimmerRadius);
    capsule.SetHeight(def.SwimmerHeight);
    // Half the height puts the capsule's lower end at the root's origin: a height of 1 gives a
    // centre at 0.5 and a body from 0 to 1.
    capsule.SetCenter({0.0f, def.SwimmerHeight * 0.5f, 0.0f});
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(SwimmerController());
    GameObject& model = GameObject::Create("Body", &root.GetTransform());
    model.AddComponent<Engine::SkinnedMeshRenderer>().SetSharedMesh(
        Engine::Mesh::Create("Unit", Vector3(0.0f), kFigureSize));
    GameObject& hits = GameObject::Create("HitEffect", &root.GetTransform());
    hits.GetTransform().SetLocalPosition({0.0f, def.SwimmerHeight * 0.6f, 0.0f});
    auto& effect = hits.AddComponent<Engine::ParticleSystem>();
    // The effect would otherwise burst when the swimmer spawns, not when it is hit.
    effect.SetPlayOnAwake(false);
    effect.SetStartColor(kSwimmersBar);
    GameObject& coin = MeshObject("Coin", "Sphere", &root.GetTransform(), Vector3(0.4f), kCoinColor);
    coin.GetTransform().SetLocalPosition({0.0f, kCoinHeight, 0.0f});
    // The coin is part of the template from the start but stays out of sight until it is
    // activated.
    coin.SetActive(false);

    // Added after the parts it refers to, so that its links can be filled at once.
    auto& swimmer = root.AddComponent<BonusEnemy>();
    swimmer.anim = &animator;
    swimmer.rb = &body;
    swimmer.capsule = &capsule;
    swimmer.hitfx = &effect;
    swimmer.coins = &coin;
    swimmer.hp = def.SwimmerHp;
}

// Makes a rocket whose visible shell and collider agree: the mesh takes the diameter and the
// collider the radius, so a radius of 0.25 gives a shell 0.5 wide.
void BuildRocket(GameObject& root) {
    const BonusDef& def = BonusDef::Authored();
    root.SetName("Rocket");
    root.SetLayer(def.ShotLayer);
    GameObject& shell =
        MeshObject("Shell", "Sphere", &root.GetTransform(), Vector3(def.RocketRadius * 2.0f), kTowerColor);
    shell.SetLayer(def.ShotLayer);
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // Without this the rocket would drop on its way to the target.
    body.SetUseGravity(false);
    root.AddComponent<Engine::SphereCollider>().SetRadius(def.RocketRadius);
    // Holds the template's name, not an object; the blast is a separate object that has to be
    // instantiated.
    root.AddComponent<Rocket>().Explosion = TurretBonusScene::kExplosionTemplate;
}

void BuildExplosion(GameObject& root) {
    const BonusDef& def = BonusDef::Authored();
    root.SetName("RocketExplosion");
    root.SetLayer(def.ShotLayer);
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    // A trigger reports the swimmers inside the radius without pushing them away.
    trigger.SetIsTrigger(true);
    trigger.SetRadius(def.ExplosionRadius);
    auto& blast = root.AddComponent<Engine::ParticleSystem>();
    // The blast lasts as long as the rocket code's own constant says, so the effect and that code
    // share one figure.
    blast.SetDuration(Rocket::kExplosionSeconds);
    blast.SetLooping(false);
    // Nothing needs to start the effect; it plays as soon as the template is instantiated.
    blast.SetPlayOnAwake(true);
    blast.SetStartColor(kVideoColor);
}

void ApplyLayers(const BonusDef& def) {
    // Swimmers swim side by side; shots pass through each other and leave the tower they come from.
    Engine::Physics::IgnoreLayerCollision(def.SwimmerLayer, def.SwimmerLayer);
    Engine::Physics::IgnoreLayerCollision(def.ShotLayer, def.ShotLayer);
    // Layer 0 is the default, where the tower stays because no layer is set on it. Swimmers
    // against the tower and shots against swimmers are not listed, so those pairs still collide.
    Engine::Physics::IgnoreLayerCollision(def.ShotLayer, 0);
}

// Makes an empty root object that serves just to hold a position and an angle.
GameObject& Pose(const char* name, Vector3 position, Vector3 angle) {
    GameObject& pose = GameObject::Create(name);
    pose.GetTransform().SetPosition(position);
    pose.GetTransform().SetEulerAngles(angle);
    return pose;
}

void MakeCamera(const BonusDef& def, BonusLevelSystem& system, TurretBonusScene::Layout& layout) {
    GameObject& main = GameObject::Create("Main Camera");
    main.SetTag(Engine::Camera::kMainCameraTag);
    main.GetTransform().SetPosition(def.OverviewCamera);
    main.GetTransform().SetEulerAngles(def.OverviewAngle);
    layout.camera = &main.AddComponent<Engine::Camera>();
    system.cam = &main;
    // The camera itself is placed at the overview, while camstart holds the view for play;
    // camfinish repeats the overview it began with.
    system.camstart = &Pose("CameraStart", def.PlayCamera, def.PlayAngle);
    system.camfinish = &Pose("CameraFinish", def.OverviewCamera, def.OverviewAngle);
}

// One upgrade stage of the tower: its body, the head that turns with the gun, the aim point, the
// laser, and the bullets or the rockets' launch points.
BonusTurretController& MakeTowerStage(const BonusDef& def, const BonusTowerDef& stage, int index,
                                      GameObject& towers, GameObject& hitter, Engine::Joystick& stick) {
    GameObject& object = GameObject::Create("Tower" + std::to_string(index), &towers.GetTransform());
    GameObject& body =
        MeshObject("Body", stage.Mesh, &object.GetTransform(), Vector3(stage.Scale), kTowerColor);
    // The renderer looked up next is there because MeshObject adds one to each object it makes.
    auto& skin = body.AddComponent<BonusLevelSkin>();
    skin.renderer = body.GetComponent<Engine::MeshRenderer>();

    GameObject& head = GameObject::Create("Head", &object.GetTransform());
    // The head rises with the stage's scale, so it stays on top of a larger body: a head height of
    // 2 at scale 1.5 puts it at 3.
    head.GetTransform().SetLocalPosition({0.0f, def.HeadHeight * stage.Scale, 0.0f});
    MeshObject("Gun", "TowerGun", &head.GetTransform(), Vector3(0.6f, 0.4f, 1.0f), kRuinColor);
    // Sits 0.5 ahead of the head's centre, half the gun's length of 1, which is the gun's front
    // end. As a child of the head it turns with the gun.
    GameObject& muzzle = GameObject::Create("LaserOffset", &head.GetTransform());
    muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    GameObject& bullets = GameObject::Create("Bullets", &head.GetTransform());
    auto& effect = bullets.AddComponent<Engine::ParticleSystem>();
    effect.SetPlayOnAwake(false);
    effect.SetStartSpeed(kBulletSpeed);
    effect.SetStartLifetime(kBulletSeconds);
    effect.SetStartColor(kCoinColor);
    bullets.SetActive(false);

    auto& turret = object.AddComponent<BonusTurretController>();
    turret.distance = def.AimDistance;
    turret.scale = def.AimScale;
    GameObject& target = GameObject::Create("Target", &object.GetTransform());
    // Asked for after distance and scale are set, so the turret answers with the authored values
    // in place and not with its defaults.
    target.GetTransform().SetPosition(turret.AimGoal(0.0f));
    GameObject& laser = GameObject::Create("Laser", &object.GetTransform());
    auto& line = laser.AddComponent<Engine::LineRenderer>();
    // The two ends belong to different parents, the head and the stage, so both are given as world
    // positions; local points would be shifted by the laser's own transform.
    line.SetUseWorldSpace(true);
    line.SetPositions({muzzle.GetTransform().Position(), target.GetTransform().Position()});
    line.SetWidth(kLaserWidth);
    line.SetColor(kLaserColor);
    laser.SetActive(false);

    turret.joystick = &stick;
    turret.Target = &target;
    turret.Head = &head;
    // The stages share one hitter, so moving or resizing it affects each of them.
    turret.Hitter = &hitter;
    turret.bullets = &bullets;
    turret.particleSystem = &effect;
    // Turns the layer's number into a mask with that one bit set: layer 8 becomes 256. The number
    // has to lie within 0 to 31 for the shift to be valid.
    turret.layer = 1u << static_cast<unsigned>(def.SwimmerLayer);
    turret.laseroffset = &muzzle;
    turret.laser = &line;
    // Stages without rockets skip this and keep the turret's own defaults, with no launch points.
    if (stage.Rockets) {
        turret.rockets = TurretBonusScene::kRocketTemplate;
        turret.trocket = stage.RocketSeconds;
        turret.rocket = true;
        // The pads hang on the head, so the rockets leave from both sides of wherever the gun
        // points.
        for (const float side : {-kRocketLaunchSide, kRocketLaunchSide}) {
            GameObject& pad = GameObject::Create("RocketPos", &head.GetTransform());
            pad.GetTransform().SetLocalPosition({side, 0.0f, 0.4f});
            turret.rocketpos.emplace_back(&pad);
        }
    }
    return turret;
}

// Builds the tower's stages and what they share. The tag and the collider sit on the common
// parent, so swimmers meet the same body whichever stage is shown.
void MakeTower(const BonusDef& def, BonusLevelSystem& system, BonusUpgradeSystem& upgrades,
               Engine::Joystick& stick, TurretBonusScene::Layout& layout) {
    GameObject& towers = GameObject::Create("BonusTower");
    towers.SetTag(BonusEnemy::kTowerTag);
    towers.AddComponent<Engine::BoxCollider>().SetSize(kTowerBody);
    // A root object and not a child of the tower, so it can be moved over the sea without the
    // tower's transform.
    GameObject& hitter = GameObject::Create("Hitter");
    hitter.SetLayer(def.ShotLayer);
    auto& trigger = hitter.AddComponent<Engine::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(def.HitterRadius);
    hitter.AddComponent<BonusHitter>();
    layout.hitter = &hitter;
    // Entry i of the turrets, the towers and the sprites belongs to the same stage. The three
    // lists must grow together, or an upgrade would show one stage's picture with another's tower.
    for (std::size_t i = 0; i < def.Towers.size(); ++i) {
        BonusTurretController& turret =
            MakeTowerStage(def, def.Towers[i], static_cast<int>(i), towers, hitter, stick);
        layout.turrets.emplace_back(&turret);
        upgrades.towers.emplace_back(&turret.GetGameObject());
        upgrades.towersprite.push_back(def.Towers[i].Sprite);
    }
    // Has no parent, so it can be shown while the tower's objects are hidden.
    GameObject& ruin = MeshObject("DestroyedTower", "Barrel", nullptr, Vector3(2.0f, 1.0f, 2.0f), kRuinColor);
    ruin.SetActive(false);
    system.Destroyed = &ruin;
    GameObject& salut = GameObject::Create("Salut");
    salut.GetTransform().SetPosition({0.0f, 6.0f, 4.0f});
    auto& fireworks = salut.AddComponent<Engine::ParticleSystem>();
    // Plays on awake but sits on an inactive object, so activating the object is what sets off the
    // fireworks.
    fireworks.SetPlayOnAwake(true);
    fireworks.SetStartColor(kCoinColor);
    salut.SetActive(false);
    system.Salut = &salut;
}

// A bar with a fill that shrinks towards its left end.
GameObject& MakeBar(const char* name, GameObject& canvas, float top, Color color) {
    GameObject& panel = GameObject::Create(name, &canvas.GetTransform());
    UiBuild::Widget(panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, kBarSize, {0.0f, top});
    auto& back = panel.AddComponent<Engine::Image>();
    back.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    back.SetRaycastTarget(false);
    GameObject& fill = GameObject::Create("Fill", &panel.GetTransform());
    // Pinned to the panel's left edge, so a smaller width empties the bar from the right: 200 of
    // the 800 units leaves the first quarter.
    UiBuild::Widget(fill, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, kBarSize, {0.0f, 0.0f});
    auto& bar = fill.AddComponent<Engine::Image>();
    bar.SetColor(color);
    bar.SetRaycastTarget(false);
    // Gives back the fill, since that is the part the level system resizes; the dark panel behind
    // it keeps its full width.
    return fill;
}

void MakeCounters(GameObject& canvas, BonusLevelSystem& system) {
    Engine::Image& coins =
        UiBuild::Panel("CoinPanel", canvas, {340.0f, 1740.0f}, {400.0f, 130.0f}, {0.0f, 0.0f, 0.0f, 0.35f});
    coins.SetRaycastTarget(false);
    system.startmoneytext = &UiBuild::Label("CoinText", coins.GetGameObject(), {0.0f, 0.0f}, {400.0f, 130.0f},
                                            "0", 88, kCoinColor);
    system.enemyline = &MakeBar("SwimmersBar", canvas, -210.0f, kSwimmersBar);
    // The offsets differ by 60 and a bar is 40 high, so 20 units stay free between the two.
    system.lifeline = &MakeBar("LifeBar", canvas, -270.0f, kLifeBar);
}

void MakeUpgradeMenu(GameObject& panel, BonusUpgradeSystem& upgrades, TurretBonusScene::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("UpgradeMenu", panel, {40.0f, 300.0f}, {720.0f, 380.0f}, {0.0f, 0.0f, 0.0f, 0.3f});
    GameObject& menu = board.GetGameObject();
    // White leaves a sprite's own colours untouched when one is set later.
    const auto icon = [&menu](const char* name, float x) -> Engine::Image& {
        Engine::Image& image = UiBuild::Panel(name, menu, {x, 180.0f}, {160.0f, 160.0f}, Color::White());
        image.SetRaycastTarget(false);
        return image;
    };
    // The icons mirror each other in the menu of 720: one starts 60 from the left, the other ends
    // at 660, 60 from the right.
    upgrades.ctower = &icon("CurrentTower", 60.0f);
    upgrades.ntower = &icon("NextTower", 500.0f);
    UiBuild::Label("Arrow", menu, {260.0f, 200.0f}, {200.0f, 120.0f}, ">", 96);
    // The box runs from 20 to 260, so its middle at 140 lies under the middle of the current
    // tower's icon.
    upgrades.chealth =
        &UiBuild::Label("CurrentHealth", menu, {20.0f, 120.0f}, {240.0f, 60.0f}, "10", 44, kLifeBar);
    upgrades.nhealth =
        &UiBuild::Label("NextHealth", menu, {460.0f, 120.0f}, {240.0f, 60.0f}, "20", 44, kLifeBar);
    upgrades.cdmg =
        &UiBuild::Label("CurrentDamage", menu, {20.0f, 70.0f}, {240.0f, 60.0f}, "11", 44, kSwimmersBar);
    upgrades.ndmg =
        &UiBuild::Label("NextDamage", menu, {460.0f, 70.0f}, {240.0f, 60.0f}, "22", 44, kSwimmersBar);
    Engine::Button& upgrade = UiBuild::LabelledButton(TurretBonusScene::kUpgradeButton, menu, {210.0f, 10.0f},
                                                      {300.0f, 60.0f}, kVideoColor, "UPGRADE", 40);
    upgrade.OnClick.Add(&upgrades, &BonusUpgradeSystem::CallUpgrade);
    upgrades.UpgradeMenu = &menu;
    layout.upgradeMenu = &menu;
    layout.upgrade = &upgrade;
}

void MakeStartPanel(GameObject& canvas, BonusLevelSystem& system, BonusUpgradeSystem& upgrades,
                    TurretBonusScene::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("BonusStartPanel", canvas, {140.0f, 760.0f}, {800.0f, 720.0f}, kPanelColor);
    GameObject& panel = board.GetGameObject();
    UiBuild::Label("Title", panel, {0.0f, 600.0f}, {800.0f, 100.0f}, "BONUS_DEFEND", 64);
    MakeUpgradeMenu(panel, upgrades, layout);
    Engine::Button& start = UiBuild::LabelledButton(TurretBonusScene::kStartButton, panel, {200.0f, 60.0f},
                                                    {400.0f, 160.0f}, kGoColor, "START", 72);
    // The game is started first and the panel hidden second, as two separate listeners on the one
    // button.
    start.OnClick.Add(&system, &BonusLevelSystem::StartGame);
    // The lambda holds a plain reference to the panel. That works because the start button is the
    // panel's descendant and does not outlive it.
    start.OnClick.Add(&panel, [&panel] { panel.SetActive(false); });
    layout.startPanel = &panel;
    layout.start = &start;
}

void MakeResultPanel(GameObject& canvas, BonusLevelSystem& system, TurretBonusScene::Layout& layout) {
    Engine::Image& board =
        UiBuild::Panel("BonusResultPanel", canvas, {140.0f, 620.0f}, {800.0f, 820.0f}, kPanelColor);
    GameObject& panel = board.GetGameObject();
    UiBuild::Label("TimeCaption", panel, {40.0f, 680.0f}, {360.0f, 90.0f}, "BONUS_TIME", 52);
    system.timetext = &UiBuild::Label("TimeText", panel, {400.0f, 680.0f}, {360.0f, 90.0f}, "0", 60);
    UiBuild::Label("KillsCaption", panel, {40.0f, 560.0f}, {360.0f, 90.0f}, "BONUS_KILLS", 52);
    system.deadtext = &UiBuild::Label("KillsText", panel, {400.0f, 560.0f}, {360.0f, 90.0f}, "0", 60);
    Engine::Button& simple =
        UiBuild::LabelledButton(TurretBonusScene::kSimpleMoneyButton, panel, {60.0f, 80.0f}, {320.0f, 300.0f},
                                kGoColor, "BONUS_GET", 52);
    // The amounts are children of their buttons, so they move and hide with them.
    system.cointext = &UiBuild::Label("CoinText", simple.GetGameObject(), {0.0f, 20.0f}, {320.0f, 100.0f},
                                      "+0", 64, kCoinColor);
    Engine::Button& bonus = UiBuild::LabelledButton(TurretBonusScene::kBonusMoneyButton, panel,
                                                    {420.0f, 80.0f}, {320.0f, 300.0f}, kVideoColor, "x2", 52);
    system.coin2xtext = &UiBuild::Label("Coin2xText", bonus.GetGameObject(), {0.0f, 20.0f}, {320.0f, 100.0f},
                                        "+30", 64, kCoinColor);
    simple.OnClick.Add(&system, &BonusLevelSystem::GetSimpleMoney);
    bonus.OnClick.Add(&system, &BonusLevelSystem::GetBonusMoney);
    // Built complete but hidden; the level system keeps it as Win and can show it when the round
    // ends.
    panel.SetActive(false);
    system.Win = &panel;
    layout.resultPanel = &panel;
    layout.simpleMoney = &simple;
    layout.bonusMoney = &bonus;
}

// These three look unused, but their constructors register the builders while the program starts.
// Removing one would leave its template name unknown when something tries to spawn it.
const Engine::TemplateLibrary::Registration swimmer(TurretBonusScene::kSwimmerTemplate, &BuildSwimmer);
const Engine::TemplateLibrary::Registration rocket(TurretBonusScene::kRocketTemplate, &BuildRocket);
const Engine::TemplateLibrary::Registration explosion(TurretBonusScene::kExplosionTemplate, &BuildExplosion);
}  // namespace

// Leaves the level ready but not running, since StartGame is bound to the start button and not
// called here. The layers are set up first, so the collision rules hold before the first collider
// exists.
TurretBonusScene::Layout TurretBonusScene::Build(const BonusDef& def) {
    ApplyLayers(def);
    // The tower wears the player's colour from the skins' table.
    SkinCollectorBuilder::Build();
    // The publisher's bridge answers the payout's video; a copy from an earlier scene hands on.
    GameObject::Create("TumoSDKManager").AddComponent<Orix::TumoSDKManager>();
    Layout layout;
    GameHud::Layout hud = GameHud::Begin();
    // The bonus counts its own coins where the HUD's money would be.
    hud.hud->MoneyText->GetTransform().Parent()->GetGameObject().SetActive(false);
    // The same stick is passed to each turret, so the player's aim carries over from one tower
    // stage to the next.
    layout.joystick = hud.joystick->Stick();
    GameObject& canvas = *hud.canvas;

    GameObject& flow = GameObject::Create("BonusLevelSystem");
    auto& spawner = flow.AddComponent<BonusEnemySpawner>();
    spawner.enemy = kSwimmerTemplate;
    spawner.positions = def.SpawnOffsets;
    auto& system = flow.AddComponent<BonusLevelSystem>();
    // Spawner and system refer to each other, so both have to be created before either link can be
    // set.
    spawner.system = &system;
    system.bonus = &spawner;
    auto& upgrades = GameObject::Create("BonusUpgradeSystem").AddComponent<BonusUpgradeSystem>();
    upgrades.levelsystem = &system;
    layout.system = &system;
    layout.spawner = &spawner;
    layout.upgrades = &upgrades;

    // The helpers write into the system and the upgrades, which is why those come first. The tower
    // also needs the HUD's joystick, and the panels need the canvas taken from it.
    MakeCamera(def, system, layout);
    MakeTower(def, system, upgrades, *layout.joystick, layout);
    MakeCounters(canvas, system);
    MakeStartPanel(canvas, system, upgrades, layout);
    MakeResultPanel(canvas, system, layout);
    LanguageFiles::AddManager(GameObject::Create("Localization"));
    return layout;
}

}  // namespace Tilefleet::Content
