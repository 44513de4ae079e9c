/*
 * Builds the base-building scene in code: tile and building templates, camera rig, ground plane,
 * screen panels, effects and tutorial. Build registers the templates first, then creates the
 * controller on an inactive object, lets the helpers write what they make into its fields, and
 * activates it near the end, because waking restores the base from those templates and fields.
 * Along the way the helpers gather pointers in a Layout, which Build returns and also keeps for
 * Last. Screen positions are laid out for 1080 by 1920 with y growing upwards.
 */
#include "content/scenes/BaseBuildScene.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/BaseBuildDef.h"
#include "content/ui/RewardsDef.h"
#include "content/ui/UiBuild.h"
#include "engine/camera/Camera.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ArcRing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldAnchor.h"
#include "game/base/AttackBuilding.h"
#include "game/base/BaseBuildTutorial.h"
#include "game/base/BaseBuildTutorialMerge.h"
#include "game/base/BaseButton.h"
#include "game/base/BuildControl.h"
#include "game/base/BuildResourcesShower.h"
#include "game/base/BuildSceneManager.h"
#include "game/base/CameraSwipeMove.h"
#include "game/base/CameraZoomPinch.h"
#include "game/base/CampScript.h"
#include "game/base/CheckBuyButton.h"
#include "game/base/CountForEndLevel.h"
#include "game/base/FightUISkipFight.h"
#include "game/base/Paintable.h"
#include "game/base/RandomName.h"
#include "game/base/StateButton.h"
#include "game/base/TileFX.h"
#include "game/base/UnitGenerationCountShower.h"
#include "game/panels/BaseBuild.h"
#include "game/panels/BaseBuildAd.h"
#include "game/publisher/TumoSDKManager.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::Vector2;
using Engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

const Color kPanel(0.1f, 0.16f, 0.3f, 0.92f);
const Color kBuy(0.16f, 0.68f, 0.3f);
// Marks the buttons that offer a video: the twins in the price rows, the bar filler and the
// doubled claim.
const Color kVideo(0.85f, 0.45f, 0.12f);
const Color kClose(0.55f, 0.2f, 0.2f);
const Color kGold(1.0f, 0.82f, 0.25f);
const Color kCountPlate(0.05f, 0.1f, 0.2f, 0.75f);

// What the latest Build returned. It is default-constructed until the first Build, and each later
// one overwrites it.
BaseBuildScene::Layout last;

// Turns a layer number into a mask: layer 4 gives 16 and layer 10 gives 1024. The layer has to lie
// between 0 and 31, or the shift is undefined.
constexpr std::uint32_t Bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Position and scale are relative to the parent. The renderer is returned so that callers can list
// it for painting or reach the new object through it. Parts given the same material pointer hold
// one material between them.
Engine::MeshRenderer& Part(GameObject& parent, const std::string& name, const char* mesh, Vector3 position,
                           Vector3 scale, const MaterialPtr& material) {
    GameObject& part = GameObject::Create(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh));
    auto& renderer = part.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
}

// The layer decides which rays meet the box, as the pointer's and the controller's masks are built
// from the same layer constants.
void Collider(GameObject& object, int layer, Vector3 size, Vector3 center = Vector3(0.0f)) {
    object.SetLayer(layer);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
}

// What a selected tile shows: an outline under it and a spark standing on each corner, off until
// the tile is selected.
TileFX& SelectionFX(GameObject& tile, const MaterialPtr& outline) {
    GameObject& selection = GameObject::Create("Outline", &tile.GetTransform());
    auto& fx = selection.AddComponent<TileFX>();
    // The ring goes into the same list as the four corner spheres, so the loop below switches off
    // all five. At 2.1 wide it shows 0.05 beyond each edge of the 2.0 tile.
    fx.CornerFXes.emplace_back(
        &Part(selection, "Ring", "Cube", {0.0f, 0.02f, 0.0f}, {2.1f, 0.1f, 2.1f}, outline).GetGameObject());
    for (const Vector2 corner :
         {Vector2(-1.0f, -1.0f), Vector2(1.0f, -1.0f), Vector2(1.0f, 1.0f), Vector2(-1.0f, 1.0f)}) {
        fx.CornerFXes.emplace_back(&Part(selection, "Corner", "Sphere",
                                         {0.9f * corner.x, 0.25f, 0.9f * corner.y}, Vector3(0.28f), outline)
                                        .GetGameObject());
    }
    for (const auto& corner : fx.CornerFXes) {
        corner->SetActive(false);
    }
    fx.SetEnabled(false);
    return fx;
}

// A tile: the deck (child 0), the selection outline (1), then its borders: back (2), right (3),
// left (4), front (5), which the controller hides between neighbours.
void RegisterTile(const BaseBuildDef& def) {
    const MaterialPtr deck = Material::Create("BaseTile", def.TileColor);
    const MaterialPtr border = Material::Create("BaseBorder", def.BorderColor);
    const MaterialPtr outline = Material::Create("BaseOutline", def.OutlineColor);
    // The builder runs whenever a tile is made, long after this function has returned. It
    // therefore captures the material pointers by value and nothing of `def`, and the tiles share
    // these three materials.
    Engine::TemplateLibrary::Register(BaseBuildScene::kTile, [deck, border, outline](GameObject& root) {
        Collider(root, BaseBuildDef::kTileLayer, {2.0f, 0.2f, 2.0f}, {0.0f, 0.0f, 0.0f});
        auto& paint = root.AddComponent<Paintable>();
        // The deck alone is handed to Paintable; the borders are not in its list.
        paint._renderers.emplace_back(
            &Part(root, "Deck", "RaftTile", {0.0f, -0.05f, 0.0f}, Vector3(1.0f), deck));
        // Has to stay between the deck and the borders: the children are numbered in the order
        // they are created, and the selection outline must be child 1.
        root.AddComponent<StateButton>()._component = &SelectionFX(root, outline);
        const Vector3 long_(2.0f, 0.22f, 0.16f);
        const Vector3 wide(0.16f, 0.22f, 2.0f);
        // The borders are centred at 0.95 and 0.16 thick, so they run from 0.87 to 1.03 and stand
        // 0.03 over the tile's edge at 1.0. `long_` lies along x, `wide` along z.
        Part(root, "BorderBack", "Cube", {0.0f, 0.1f, -0.95f}, long_, border);
        Part(root, "BorderRight", "Cube", {0.95f, 0.1f, 0.0f}, wide, border);
        Part(root, "BorderLeft", "Cube", {-0.95f, 0.1f, 0.0f}, wide, border);
        Part(root, "BorderFront", "Cube", {0.0f, 0.1f, 0.95f}, long_, border);
        root.AddComponent<BaseButton>();
    });
    const MaterialPtr empty = Material::Create("BaseEmptyTile", def.EmptyTileColor);
    const MaterialPtr plus = Material::Create("BasePlus", Color::White());
    // Built standing up; the controller lays it flat.
    Engine::TemplateLibrary::Register(BaseBuildScene::kEmptyTile, [empty, plus](GameObject& root) {
        // Thin along z because the tile is built upright; once it is laid flat, this 0.1 is the
        // height of the box.
        Collider(root, BaseBuildDef::kEmptyTileLayer, {1.8f, 1.8f, 0.1f});
        Part(root, "Plate", "Cube", Vector3(0.0f), {1.7f, 1.7f, 0.04f}, empty);
        // Turned an eighth so that the camera, looking along the grid's diagonal, sees a + and
        // not an x.
        const Engine::Quaternion eighth =
            glm::angleAxis(45.0f * Engine::Mathf::Deg2Rad, Vector3(0.0f, 0.0f, 1.0f));
        // The plate's face is at z -0.02 and the bars reach from -0.06 to -0.02, so they rest on
        // the plate without sinking into it.
        Part(root, "PlusAcross", "Cube", {0.0f, 0.0f, -0.04f}, {0.8f, 0.18f, 0.04f}, plus)
            .GetTransform()
            .SetLocalRotation(eighth);
        Part(root, "PlusUp", "Cube", {0.0f, 0.0f, -0.04f}, {0.18f, 0.8f, 0.04f}, plus)
            .GetTransform()
            .SetLocalRotation(eighth);
        root.AddComponent<BaseButton>();
    });
}

// Levels count from 0 in the code and from 1 in the template names, so level 0 of a chain gets the
// suffix 1. Registration, the upgrade links and the controller's starting buildings all go through
// here, which keeps their names equal.
std::string LevelName(const char* chain, std::size_t level) {
    return std::string(chain) + std::to_string(level + 1);
}

// Little gold studs on a building's roof tell its level at a glance.
void LevelStuds(GameObject& root, std::size_t level, const MaterialPtr& gold, float height) {
    // Inclusive, as `level` starts at 0: the first level gets one stud. The row is centred on the
    // roof with 0.3 between studs, so level 1 puts two at -0.15 and 0.15, and level 2 puts three
    // at -0.3, 0 and 0.3.
    for (std::size_t i = 0; i <= level; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(level) * 0.5f) * 0.3f;
        Part(root, "Level" + std::to_string(i + 1), "Sphere", {x, height, 0.0f}, Vector3(0.22f), gold);
    }
}

// The setup that camps and turrets share. The caller adds its own script first and passes it as an
// Upgradeable, since the links and masks are written into that component.
void BuildingCommon(GameObject& root, Upgradeable& building, const std::string& next,
                    const MaterialPtr& glow) {
    // Buildings lie on the tile layer too, so BuildingMask below matches both tiles and buildings.
    // The box reaches from 0.4 below the root to 0.6 above it.
    Collider(root, BaseBuildDef::kTileLayer, {1.4f, 1.0f, 1.4f}, {0.0f, 0.1f, 0.0f});
    building.NextUpgrade = next;
    building.BuildingMask = Bit(BaseBuildDef::kTileLayer);
    building.GroundMask = Bit(BaseBuildDef::kGroundLayer);
    // The glow plate is 1.9 wide, just inside a 2.0 tile. It starts hidden and is handed to the
    // building as its MoveFX.
    auto& lifted = Part(root, "MoveFX", "Cube", {0.0f, -0.45f, 0.0f}, {1.9f, 0.04f, 1.9f}, glow);
    lifted.GetGameObject().SetActive(false);
    building.MoveFX = &lifted.GetGameObject();
}

// The units waiting in a camp, in a plate that floats over the camp on the screen.
Engine::Text& CampCount(GameObject& counts, GameObject& camp) {
    constexpr Vector2 kSize(120.0f, 68.0f);
    Engine::Image& plate = UiBuild::Panel("CampCount", counts, {0.0f, 0.0f}, kSize, kCountPlate);
    // The plate and its text float over the camp on the screen, so both are taken out of raycasts;
    // otherwise they could catch the taps meant for the camp.
    plate.SetRaycastTarget(false);
    // Centres the plate on the point the anchor gives it; with a corner as its pivot it would hang
    // to one side of the camp.
    plate.GetGameObject().GetComponent<Engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    Engine::Text& count = UiBuild::Label("Count", plate.GetGameObject(), {0.0f, 0.0f}, kSize, "0", 48, kGold);
    count.SetRaycastTarget(false);
    // The plate is a child of the counts canvas and not of the camp, so the anchor is what ties
    // the two together. Its height of 1.7 clears the full marker at 1.3 and the studs at 0.75.
    plate.GetGameObject().AddComponent<Engine::WorldAnchor>().SetTarget(&camp, {0.0f, 1.7f, 0.0f});
    return count;
}

void RegisterBuildings(const BaseBuildDef& def, const Engine::Ref<GameObject>& counts) {
    const MaterialPtr camp = Material::Create("BaseCamp", def.CampColor);
    const MaterialPtr turret = Material::Create("BaseTurret", def.TurretColor);
    const MaterialPtr gold = Material::Create("BaseLevel", kGold);
    const MaterialPtr glow = Material::Create("BaseLifted", def.OutlineColor);
    // Copied out so that the [=] lambdas below take one colour along; naming def.RingColor inside
    // them would copy the whole def into each template.
    const Color ring = def.RingColor;
    for (std::size_t level = 0; level < def.CampRates.size(); ++level) {
        // Names the template that a merge leads to. The bound keeps a link from pointing past the
        // chain: with three rates, levels 0 and 1 link to the names ending in 2 and 3, which later
        // turns of this loop register.
        const std::string next =
            level + 1 < def.CampRates.size() ? LevelName(BaseBuildScene::kCamp, level + 1) : "";
        const int rate = def.CampRates[level];
        Engine::TemplateLibrary::Register(LevelName(BaseBuildScene::kCamp, level), [=](GameObject& root) {
            // The script comes first because BuildingCommon writes into it; the parts made after
            // it are then hung on its fields one by one.
            auto& building = root.AddComponent<CampScript>();
            building.UnitPerMinute = rate;
            BuildingCommon(root, building, next, glow);
            auto& body = Part(root, "Body", "Barracks", {0.0f, -0.45f, 0.0f}, Vector3(0.8f), camp);
            root.AddComponent<Paintable>()._renderers.emplace_back(&body);
            GameObject& fill = GameObject::Create("Fill", &root.GetTransform());
            fill.GetTransform().SetLocalPosition({0.0f, -0.4f, 0.0f});
            building._fillRenderer = &fill.AddComponent<Engine::ArcRing>(24, 0.9f, ring);
            auto& full = Part(root, "Full", "Sphere", {0.0f, 1.3f, 0.0f}, Vector3(0.4f), gold);
            full.GetGameObject().SetActive(false);
            building._unitMaxGM = &full.GetGameObject();
            // The template can be used after the scene that registered it has lost its canvas, so
            // the reference is looked up each time a camp is made. Without a canvas the camp is
            // still built, but has no count plate.
            if (GameObject* plates = counts.Get()) {
                building._textUnitCount = &CampCount(*plates, root);
            }
            LevelStuds(root, level, gold, 0.75f);
        });
    }
    // The same scheme as the camps, with power in place of a rate and without the ring, the full
    // marker and the count plate.
    for (std::size_t level = 0; level < def.TurretPowers.size(); ++level) {
        const std::string next =
            level + 1 < def.TurretPowers.size() ? LevelName(BaseBuildScene::kTurret, level + 1) : "";
        const int power = def.TurretPowers[level];
        Engine::TemplateLibrary::Register(LevelName(BaseBuildScene::kTurret, level), [=](GameObject& root) {
            auto& building = root.AddComponent<AttackBuilding>();
            building.Power = power;
            BuildingCommon(root, building, next, glow);
            auto& base = Part(root, "Base", "TurretBase", {0.0f, -0.45f, 0.0f}, Vector3(0.9f), turret);
            Part(root, "Head", "TurretHead", {0.0f, -0.45f, 0.0f}, Vector3(0.9f), turret);
            // The base alone is handed to Paintable; the head is not in its list.
            root.AddComponent<Paintable>()._renderers.emplace_back(&base);
            LevelStuds(root, level, gold, 0.9f);
        });
    }
}

// The camera is a child of a rig at the origin. Panning is given the rig's transform and zooming
// the camera itself, so a pan carries the camera along without touching its authored angle or its
// place in the rig.
Engine::Camera& MakeCamera(const BaseBuildDef& def) {
    GameObject& rig = GameObject::Create("CameraRig");
    GameObject& object = GameObject::Create("Main Camera", &rig.GetTransform());
    object.SetTag(Engine::Camera::kMainCameraTag);
    object.GetTransform().SetPosition(def.CameraPosition);
    object.GetTransform().SetEulerAngles(def.CameraAngle);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(def.FieldOfView);
    camera.SetBackgroundColor({0.2f, 0.45f, 0.7f, 1.0f});
    auto& swipe = rig.AddComponent<CameraSwipeMove>();
    swipe._transf = &rig.GetTransform();
    swipe._speed = def.PanSpeed;
    swipe._camera = &camera;
    swipe._easeFrom = def.EaseInScale;
    swipe._easeRate = def.EaseInRate;
    rig.AddComponent<CameraZoomPinch>().selectedCamera = &camera;
    auto& pointer = rig.AddComponent<Engine::PointerRaycaster>();
    pointer.SetCamera(&camera);
    // The ground layer is left out, so a tap beside the tiles does not hit the plane that exists
    // for dragging.
    pointer.SetLayerMask(Bit(BaseBuildDef::kTileLayer) | Bit(BaseBuildDef::kEmptyTileLayer));
    return camera;
}

// The base floats on the sea: the ground is only the plane under it that a dragged building
// follows.
void MakeGround() {
    GameObject& ground = GameObject::Create("Ground");
    // The plane is 0.1 thick, so its top lies at -0.15, just under the tiles' boxes, which end at
    // -0.1. It has no renderer and cannot be seen. At 200 wide it reaches 100 units from the
    // origin each way, and a drag beyond that would find no ground.
    ground.GetTransform().SetPosition({0.0f, -0.2f, 0.0f});
    Collider(ground, BaseBuildDef::kGroundLayer, {200.0f, 0.1f, 200.0f});
}

// Makes a system that stays silent by itself: it does not loop, does not play on waking and emits
// at a rate of 0. The particles have to be asked for by whoever holds it, and `burst` merely caps
// how many can live at once.
Engine::ParticleSystem& Effect(const char* name, Color color, int burst) {
    GameObject& object = GameObject::Create(name);
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.SetLooping(false);
    particles.SetPlayOnAwake(false);
    particles.SetEmissionRate(0.0f);
    particles.SetStartColor(color);
    particles.SetStartSize(0.25f);
    particles.SetStartSpeed(3.0f);
    particles.SetStartLifetime(0.6f);
    particles.SetMaxParticles(burst);
    return particles;
}

Engine::Button& Action(const std::string& name, GameObject& parent, Vector2 corner, Vector2 size, Color color,
                       const std::string& caption) {
    return UiBuild::LabelledButton(name, parent, corner, size, color, caption, 52);
}

// A row of one price: pay with crystals, or watch a video when they are short.
GameObject& PriceRow(const std::string& name, GameObject& panel, float y, const std::string& caption,
                     int cost, Engine::Button*& buy, Engine::Button*& video) {
    GameObject& row = UiBuild::Box(name, panel, {40.0f, y}, {1000.0f, 150.0f});
    // Switched off while the cost and both buttons are set, so that CheckBuyButton does not wake
    // with its fields unset; the row goes back on at the end.
    row.SetActive(false);
    UiBuild::Label("Caption", row, {0.0f, 0.0f}, {400.0f, 150.0f}, caption, 60);
    // `buy` and `video` are references to the caller's pointers, and each call overwrites them. A
    // caller who needs a button later has to store it before asking for the next row.
    buy = &Action("Buy", row, {420.0f, 10.0f}, {280.0f, 130.0f}, kBuy, std::to_string(cost));
    // CrystalOffers looks this button up by the name "Video" beside the paid one, so the name
    // cannot change here alone.
    video = &Action("Video", row, {720.0f, 10.0f}, {280.0f, 130.0f}, kVideo, "VIDEO");
    auto& check = row.AddComponent<CheckBuyButton>();
    check._cost = cost;
    check.buyButton = &buy->GetGameObject();
    check.AdButton = &video->GetGameObject();
    row.SetActive(true);
    return row;
}

// When the crystals run short the panels' paid buttons give way to their video twins.
void CrystalOffers(GameObject& input, Engine::Button& camp, Engine::Button& turret, Engine::Button& tile) {
    const RewardsDef::CrystalOffers limits = RewardsDef::Authored().CrystalOffersDef;
    auto& offers = input.AddComponent<Kestrow::BaseBuildAd>();
    offers.FirstLimit = limits.FirstBelow;
    offers.OtherLimit = limits.OthersAtMost;
    const auto twin = [](Engine::Button& paid) {
        // Goes from the paid button up to its row and down to the row's "Video" child. Nothing is
        // checked on the way, so each button passed in has to come from PriceRow.
        return paid.GetTransform().Parent()->Find("Video")->GetGameObject().GetComponent<Engine::Button>();
    };
    offers.button = &camp.GetGameObject();
    offers.adButton = twin(camp);
    offers.button2 = &turret.GetGameObject();
    offers.adButton2 = twin(turret);
    offers.button3 = &tile.GetGameObject();
    offers.adButton3 = twin(tile);
}

void MakeBuildPanels(GameObject& canvas, BuildControl& control, BaseBuildScene::Layout& layout) {
    GameObject& input = UiBuild::Fill("InputPanel", canvas);
    UiBuild::Panel("Backdrop", input, {0.0f, 0.0f}, {1080.0f, 520.0f}, kPanel);
    // This panel and the land panel below both fill the backdrop's rectangle. The controller gets
    // them as separate fields so that it can show the one that suits the selection.
    Engine::Image& build = UiBuild::Panel("BuildPanel", input, {0.0f, 0.0f}, {1080.0f, 520.0f}, kPanel);
    Engine::Button* buy = nullptr;
    Engine::Button* video = nullptr;
    PriceRow("Camp", build.GetGameObject(), 330.0f, "CAMP", BuildControl::BuyBuildingCost, buy, video);
    // BuyBuilding takes no argument, so the state has to say what is bought and must be set first.
    // In the reverse order a tap on CAMP would buy by whatever state was set before.
    buy->OnClick.Add(&control, [&control] {
        control.SetState(static_cast<int>(BuildControl::BuildState::Camp));
        control.BuyBuilding();
    });
    video->OnClick.Add(&control, [&control] {
        control.SetState(static_cast<int>(BuildControl::BuildState::Camp));
        control.BuyBuildingAd();
    });
    // Stored at once, because the next PriceRow call points `buy` at the turret's button.
    layout.buyCamp = buy;
    PriceRow("Turret", build.GetGameObject(), 170.0f, "TURRET", BuildControl::BuyAttackerCost, buy, video);
    buy->OnClick.Add(&control, [&control] {
        control.SetState(static_cast<int>(BuildControl::BuildState::Attack));
        control.BuyBuilding();
    });
    video->OnClick.Add(&control, [&control] {
        control.SetState(static_cast<int>(BuildControl::BuildState::Attack));
        control.BuyBuildingAd();
    });
    layout.buyTurret = buy;
    Engine::Image& tile = UiBuild::Panel("EmptyTilePanel", input, {0.0f, 0.0f}, {1080.0f, 520.0f}, kPanel);
    PriceRow("Tile", tile.GetGameObject(), 250.0f, "LAND", BuildControl::BuyTileCost, buy, video);
    // Land has methods of its own, so these handlers bind them directly and set no build state.
    buy->OnClick.Add(&control, &BuildControl::BuyEmptyTile);
    video->OnClick.Add(&control, &BuildControl::BuyEmptyTileAd);
    layout.buyTile = buy;
    // Needs all three rows to exist. By now `buy` points at the land button, while the other two
    // come from the layout.
    CrystalOffers(input, *layout.buyCamp, *layout.buyTurret, *buy);
    Engine::Button& close = Action("Close", input, {780.0f, 30.0f}, {260.0f, 120.0f}, kClose, "CLOSE");
    // `input` is a reference to the panel object, so the handler goes on working after this
    // function has returned.
    close.OnClick.Add(&control, [&control, &input] {
        control.SetAllToNull();
        input.SetActive(false);
    });
    control._inputPanel = &input;
    control._buildPanel = &build.GetGameObject();
    control._buildEmptyTilePanel = &tile.GetGameObject();
    // Starts hidden; the controller holds the panel through _inputPanel.
    input.SetActive(false);
}

// A number of the bar's row with what it counts beside it in small letters.
Engine::Text& Counter(GameObject& canvas, const std::string& name, float left, const std::string& caption) {
    // The number is right-aligned in 130 units and the caption starts 145 from the same left edge,
    // which leaves a gap of 15 however many digits there are. The number's text is returned so
    // that the caller can attach the script that fills it.
    Engine::Text& count = UiBuild::Label(name, canvas, {left, 1600.0f}, {130.0f, 70.0f}, "", 48,
                                         Color::White(), Engine::TextAnchor::MiddleRight);
    UiBuild::Label(name + "Caption", canvas, {left + 145.0f, 1600.0f}, {250.0f, 70.0f}, caption, 30,
                   {0.8f, 0.88f, 1.0f}, Engine::TextAnchor::MiddleLeft)
        .SetRaycastTarget(false);
    return count;
}

void MakeBar(GameObject& canvas, BuildControl& control, BaseBuildScene::Layout& layout) {
    Engine::Image& back = UiBuild::Panel("UnitBar", canvas, {140.0f, 1680.0f}, {800.0f, 90.0f}, kPanel);
    Engine::Image& fill = UiBuild::Panel("Line", back.GetGameObject(), {0.0f, 0.0f}, {800.0f, 90.0f}, kBuy);
    // With the pivot on the left edge, scaling the line in x makes it grow to the right from a
    // fixed start. The position below goes with it: 45 is half of the bar's height of 90 and keeps
    // the fill level with the bar.
    fill.GetGameObject().GetComponent<Engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    fill.GetGameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 45.0f});
    control._line = &fill.GetTransform();
    Engine::Text& count =
        UiBuild::Label("UnitCount", back.GetGameObject(), {0.0f, 0.0f}, {800.0f, 90.0f}, "", 60);
    control._unitCountText = &count;
    layout.unitCount = &count;
    Engine::Image& star = UiBuild::Panel("FullStar", canvas, {950.0f, 1675.0f}, {100.0f, 100.0f}, kGold);
    star.GetGameObject().SetActive(false);
    control._onFullUnitStar = &star.GetGameObject();

    Engine::Text& remaining = Counter(canvas, "Remaining", 140.0f, "TO FIGHT");
    // Each count script sits on the very text it writes, so the number and its updating live and
    // go together.
    remaining.GetGameObject().AddComponent<CountForEndLevel>()._countText = &remaining;
    layout.remaining = &remaining;
    Engine::Text& rate = Counter(canvas, "Production", 550.0f, "PER MINUTE");
    rate.GetGameObject().AddComponent<UnitGenerationCountShower>()._countText = &rate;
    Engine::Image& crystals = UiBuild::Panel("Crystals", canvas, {700.0f, 1800.0f}, {360.0f, 100.0f}, kPanel);
    Engine::Image& gem =
        UiBuild::Panel("Gem", crystals.GetGameObject(), {20.0f, 14.0f}, {72.0f, 72.0f}, Color::White());
    gem.SetSprite("gem");
    gem.SetRaycastTarget(false);
    Engine::Text& balance =
        UiBuild::Label("Count", crystals.GetGameObject(), {92.0f, 0.0f}, {268.0f, 100.0f}, "", 60, kGold);
    crystals.GetGameObject().AddComponent<BuildResourcesShower>()._countText = &balance;
    layout.crystals = &balance;
    Engine::Button& more =
        Action("MoreUnits", canvas, {140.0f, 1480.0f}, {360.0f, 110.0f}, kVideo, "FILL BAR");
    more.OnClick.Add(&control, &BuildControl::GetMoreMoneyBonusByAd);
    control._moreUnitButton = &more.GetGameObject();
}

void MakeFightScreen(GameObject& canvas, BuildControl& control, BaseBuildScene::Layout& layout) {
    Engine::Image& panel =
        UiBuild::Panel("PanelBattle", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.05f, 0.05f, 0.12f, 0.85f});
    GameObject& screen = panel.GetGameObject();
    // Off from the start, as it covers the whole 1080 by 1920 screen and would lie over the base's
    // buttons.
    screen.SetActive(false);
    GameObject& fight = UiBuild::Fill("FightMenu", screen);
    UiBuild::Label("Title", fight, {0.0f, 1000.0f}, {1080.0f, 200.0f}, "FIGHT!", 140, {1.0f, 0.35f, 0.25f});
    // Each fight is against another made-up base.
    Engine::Text& opponent = UiBuild::Label("Opponent", fight, {0.0f, 880.0f}, {1080.0f, 110.0f}, "", 60);
    // Off while RandomName gets its text. Switching it on again does not wake it yet, because the
    // screen above it is still off; that happens when the fight screen is shown.
    fight.SetActive(false);
    fight.AddComponent<RandomName>()._nameText = &opponent;
    fight.SetActive(true);
    layout.opponent = &opponent;
    GameObject& win = UiBuild::Fill("WinMenu", screen);
    UiBuild::Label("Title", win, {0.0f, 1150.0f}, {1080.0f, 200.0f}, "VICTORY", 130, kGold);
    // Built from the controller's constant, so the label follows when the reward is changed there.
    UiBuild::Label("Reward", win, {0.0f, 980.0f}, {1080.0f, 140.0f},
                   "+" + std::to_string(BuildControl::kFightReward), 90, kGold);
    Engine::Button& bonus =
        Action("ClaimBonus", win, {190.0f, 700.0f}, {700.0f, 160.0f}, kVideo, "CLAIM x2 (VIDEO)");
    Engine::Button& claim = Action("Claim", win, {290.0f, 500.0f}, {500.0f, 140.0f}, kBuy, "CLAIM");
    // Either way the fight screen closes with the fight's end.
    bonus.OnClick.Add(&control, [&control, &screen] {
        // Hidden before the controller is called, so the fight screen is already gone when the end
        // of the battle is worked out.
        screen.SetActive(false);
        control.EndBattleWithBonus();
    });
    claim.OnClick.Add(&control, [&control, &screen] {
        screen.SetActive(false);
        control.EndBattleSimple();
    });
    auto& skip = screen.AddComponent<FightUISkipFight>();
    skip._fightMenu = &fight;
    skip._winMenu = &win;
    control._panelBattle = &screen;
    layout.panelBattle = &screen;
    layout.winMenu = &win;
    layout.claim = &claim;
    layout.claimBonus = &bonus;
}

BaseBuildTutorial& TutorialStep(GameObject& canvas, int stage, const std::string& text, Vector2 arrowAt) {
    // A full-screen image with an alpha of 0, so the step starts without darkening the base. The
    // tutorial script gets it as `blackbg`, together with its arrow and its stage number.
    Engine::Image& dark = UiBuild::Panel("Tutorial" + std::to_string(stage), canvas, {0.0f, 0.0f},
                                         {1080.0f, 1920.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    GameObject& step = dark.GetGameObject();
    UiBuild::Label("Hint", step, {60.0f, 1250.0f}, {960.0f, 160.0f}, text, 64);
    Engine::Image& arrow = UiBuild::Panel("Arrow", step, arrowAt, {80.0f, 120.0f}, kGold);
    auto& tutorial = step.AddComponent<BaseBuildTutorial>();
    tutorial.stage = stage;
    tutorial.blackbg = &dark;
    tutorial.arrow = &arrow.GetTransform();
    return tutorial;
}

void MakeTutorial(GameObject& canvas, BaseBuildScene::Layout& layout) {
    BaseBuildTutorial& first = TutorialStep(canvas, 1, "Tap a + to buy land", {600.0f, 1000.0f});
    BaseBuildTutorial& second = TutorialStep(canvas, 2, "Tap a tile to build a camp", {500.0f, 900.0f});
    // The second step waits switched off and is handed to the first as its NextStage. The layout
    // gets the first step alone, as the second can be reached through it.
    second.GetGameObject().SetActive(false);
    first.NextStage = &second.GetGameObject();
    layout.tutorial = &first.GetGameObject();
}

void MakeMergeHint(BuildControl& control, BaseBuildScene::Layout& layout, const BaseBuildDef& def) {
    GameObject& hint = GameObject::Create("MergeHint");
    // Off while the script is wired, and left off at the end, unlike the price rows. The
    // controller gets the script as _tutor, so the hint can be brought up later.
    hint.SetActive(false);
    auto& merge = hint.AddComponent<BaseBuildTutorialMerge>();
    GameObject& hand = GameObject::Create("Hand");
    hand.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create("Sphere"));
    hand.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
        Material::Create("BaseHand", {1.0f, 0.85f, 0.7f}));
    hand.GetTransform().SetLocalScale(Vector3(0.6f));
    // With `false` the hand keeps its local values when it gets its parent, so the scale of 0.6
    // set above stays as it is. The next line then places it 1.2 above the hint.
    hand.GetTransform().SetParent(&hint.GetTransform(), false);
    hand.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto& line = hint.AddComponent<Engine::LineRenderer>();
    line.SetSharedMaterial(Material::Create("BaseHintLine", def.OutlineColor));
    line.SetWidth(0.25f);
    merge.hand = &hand;
    merge._LineRenderer = &line;
    // The hint has done its work once the player has merged.
    control._onUpgrade.Add(&merge, [&hint] { hint.SetActive(false); });
    control._tutor = &merge;
    layout.mergeHint = &hint;
}
}  // namespace

BaseBuildScene::Layout BaseBuildScene::Build(const BaseBuildDef& def) {
    RegisterTile(def);
    // The camps' counts, on a canvas of their own under the base's panels.
    GameObject& counts = GameObject::Create("CampCounts");
    counts.AddComponent<Engine::Canvas>().SetSortingOrder(-1);
    // Comes after the counts canvas, because the camp templates keep a reference to it for their
    // plates.
    RegisterBuildings(def, &counts);
    GameObject::Create("TumoSDKManager").AddComponent<Orix::TumoSDKManager>();
    auto& scenes = GameObject::Create("BuildSceneManager").AddComponent<BuildSceneManager>();
    // A full-screen video greets the base on its first frame.
    scenes.GetGameObject().AddComponent<Kestrow::BaseBuild>();
    Layout layout;
    layout.camera = &MakeCamera(def);
    MakeGround();

    GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();

    // Wired before it wakes: waking restores the base.
    GameObject& object = GameObject::Create("BuildControl");
    object.SetActive(false);
    auto& control = object.AddComponent<BuildControl>();
    // The controller gets template names and not objects. They come from the same constants and
    // the same LevelName that the registration above uses, so a name changed in one place stays
    // matched in the other.
    control._tile = kTile;
    control._emptyTile = kEmptyTile;
    control._camp = LevelName(kCamp, 0);
    control._attackBuild = LevelName(kTurret, 0);
    // Tiles and buildings share one layer, so this mask finds both. The button mask adds the empty
    // tiles: 1024 here, and 1024 + 2048 = 3072 below.
    control._mask = Bit(BaseBuildDef::kTileLayer);
    control._maskButton = Bit(BaseBuildDef::kTileLayer) | Bit(BaseBuildDef::kEmptyTileLayer);
    control._tileMaterial = Material::Create("BaseSkin", def.TileColor);
    control._unitSpwanFx = &Effect("UnitSpawnFX", kGold, 64);
    control.UpgradeFX = &Effect("UpgradeFX", Color::White(), 32).GetGameObject();
    // The helpers from here on write into the controller's fields, so their calls have to stay
    // ahead of the activation below.
    MakeBar(canvas, control, layout);
    MakeBuildPanels(canvas, control, layout);
    Engine::Button& back = Action("Back", canvas, {20.0f, 1800.0f}, {220.0f, 100.0f}, kClose, "BACK");
    back.OnClick.Add(&scenes, &BuildSceneManager::ToMainScene);
    MakeFightScreen(canvas, control, layout);
    MakeMergeHint(control, layout, def);
    MakeTutorial(canvas, layout);
    object.SetActive(true);
    layout.control = &control;
    // Stored after the controller has woken, so code that asks Last during the wake still gets the
    // layout of the scene before.
    last = layout;
    return layout;
}

// Refers to the stored layout itself, so a reference kept across another Build shows the new
// scene; copy it to hold on to the old values.
const BaseBuildScene::Layout& BaseBuildScene::Last() {
    return last;
}

}  // namespace Tilefleet::Content
