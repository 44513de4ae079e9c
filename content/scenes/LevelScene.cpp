#include "content/scenes/LevelScene.h"

#include "content/balance/BuildingsData.h"
#include "content/scenes/LevelSceneDef.h"
#include "content/scenes/StageSea.h"
#include "content/skins/SkinCollectorBuilder.h"
#include "content/ui/BuildingScreenBuilder.h"
#include "content/ui/GameHud.h"
#include "content/ui/LanguageFiles.h"
#include "content/ui/MapDealsBuilder.h"
#include "content/ui/PopUpsBuilder.h"
#include "content/ui/ScoreMenuBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "content/ui/UiBuild.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/GSViewer.h"
#include "game/balance/GameDealGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/balance/NewTowerMenu.h"
#include "game/balance/UnlockableEntities.h"
#include "game/balance/UnlockedBuildingsAdder.h"
#include "game/core/Ship.h"
#include "game/panels/DayLineReward.h"
#include "game/panels/NewTowers.h"
#include "game/panels/fightPanel.h"
#include "game/panels/towerShow.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/skins/GlobalSkinBuySystem.h"
#include "game/support/GeneratorControlViaConsole.h"
#include "game/support/LevelControlViaConsole.h"
#include "game/support/LevelManagerControlViaConsole.h"
#include "game/support/PickUpNotes.h"
#include "game/support/SecretName.h"
#include "game/ui/GiftButtonSystem.h"
#include "game/ui/InGameUI.h"
#include "game/ui/JoystickArea.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"
#include "game/ui/UpgradeEndStage.h"
#include "game/world/CameraLook.h"
#include "game/world/DeathEventSystem.h"
#include "game/world/ExplosivePool.h"
#include "game/world/ShipDisplayer.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Voral::Balance::LevelManager;

Voral::Core::Ship& MakePlayer(const LevelSceneDef& def) {
    GameObject& root = GameObject::Instantiate("Vessels/Player");
    // The beaten ship sinks for a moment before the loss menu shows.
    auto& death = root.AddComponent<Voral::World::DeathEventSystem>();
    death._delay = def.LoseMenuSeconds;
    death.OnDeathEvent.Add([] { LevelManager::CallLoseState(); });
    return *root.GetComponent<Voral::Core::Ship>();
}

void MakeBuildingsAdder(Voral::Core::Ship& player) {
    GameObject& object = GameObject::Create("UnlockedBuildingsAdder", &player.GetTransform());
    auto& adder = object.AddComponent<Voral::Balance::UnlockedBuildingsAdder>();
    adder._spawnEffect = &GameObject::Instantiate("Effects/Explosion");
}

// The name on the player's plate, which the start screen keeps as the player's name.
Engine::Text* PlayerName(const Voral::Core::Ship& player) {
    auto* plate = player.GetComponentInChildren<Voral::Utility::ShipDisplayer>(true);
    return plate != nullptr ? plate->_nameText.Get() : nullptr;
}

// Where the ships' plates go on the HUD: the whole canvas, its centre the plates' origin. Made
// before any ship, whose plate is added only where a scene has this place.
void MakePlateHolder(GameObject& canvas) {
    GameObject& holder = UiBuild::Fill("ShipPlates", canvas);
    holder.SetTag(Voral::Utility::ShipDisplayer::kHolderTag);
}

// The scene's controls call the level flow, as the scene data binds them.
void Bind(LevelManager& manager, const StartScreenLayout& start, const ScoreMenuLayout& menu,
          Voral::Balance::Generator& generator) {
    Voral::UI::StartScreen& screen = *start.screen;
    start.start->OnClick.Add(&manager, &LevelManager::StartGame);
    // The rating check looks at every Next; it asks only after a won level.
    menu.next->OnClick.Add(menu.menu.Get(), &Voral::UI::ScoreMenu::CheckRateUs);
    menu.next->OnClick.Add(&manager, &LevelManager::OnNextStage);
    menu.revive->OnClick.Add(&manager, &LevelManager::CallDealRevivePlayer);
    menu.deals->OnExtraUnits.Add(&generator, [&generator](int count) { generator.HelpOnEndStage(count); });
    Voral::Balance::BossGenerator::OnBossCalled.Add(&screen, &Voral::UI::StartScreen::CallBossOnMenu);
    Voral::Balance::BossGenerator::OnBossDefeated.Add(&manager, [] { LevelManager::CallWinState(); });
    Voral::Balance::Generator::OnGameAreaChanged.Add(
        &manager, [](int area) { LevelManager::Size = static_cast<float>(area); });
}

// The hidden debug console: revealed by the secret name typed into the start screen's name field.
void MakeConsole(LevelManager& manager, Voral::Balance::Generator& generator,
                 Voral::UI::StartScreen& screen) {
    GameObject& object = GameObject::Create("Console");
    auto& secret = object.AddComponent<SecretName>();
    GameObject& window = GameObject::Create("InGameConsole", &object.GetTransform());
    window.SetActive(false);
    secret.InGameConsole = &window;
    screen.secretName = &secret;
    object.AddComponent<Voral::Console::GeneratorControlViaConsole>()._generator = &generator;
    object.AddComponent<Voral::Console::LevelControlViaConsole>();
    object.AddComponent<Voral::Console::LevelManagerControlViaConsole>()._levelManager = &manager;
}

// The building screen opens from the start screen; the new-tower offer shows the next building of
// the order once it may be unlocked, and again when the level's end asks for it.
void BindBuildingScreens(const BuildingScreenBuilder::Layout& screens, const StartScreenLayout& start,
                         LevelManager& manager, Voral::Balance::UnlockableEntities& progression) {
    start.towers->OnClick.Add(start.screen.Get(), [screens] { screens.Open(); });
    // An interstitial with the building screen, a template advertisement with the offer.
    screens.screen->AddComponent<Kestrow::towerShow>();
    screens.offer->GetGameObject().AddComponent<Kestrow::NewTowers>();
    const Engine::Ref<Voral::Balance::NewTowerMenu> offer = screens.offer;
    progression.OnBuildingReadyToUnlock.Add(
        offer.Get(), [offer](const Voral::Balance::Unlockables::UnlockableBuilding& building) {
            offer->SetBuilding(building);
        });
    manager.ShowTowerBuyMenuEvent.Add(offer.Get(), [offer] {
        if (offer->Building()) {
            offer->GetGameObject().SetActive(true);
        }
    });
}

// The skins' pre-battle check, which starts the level's battle, and the gift pop-up it may call
// first, offering one of the shops' locked hats or decks.
void MakeSkinBuyCheck(LevelManager& manager, const SkinShopsLayout& shops) {
    GameObject& object = GameObject::Create("GlobalSkinBuySystem");
    auto& check = object.AddComponent<Voral::Skins::GlobalSkinBuySystem>();
    auto& gift = object.AddComponent<Voral::UI::GiftButtonSystem>();
    gift._skinBuyChecher = &check;
    gift._shopButtons = shops.hatButtons;
    gift._shopButtons.insert(gift._shopButtons.end(), shops.meshButtons.begin(), shops.meshButtons.end());
    check.OnPopUpCall.Add(&gift, &Voral::UI::GiftButtonSystem::PopUpCall);
    check.OnStartBattle.Add(&manager, &LevelManager::StartGame);
}

// The notes over pick-ups, on a canvas of their own over every other.
void MakePopUps() {
    constexpr int kPopUpsSortingOrder = 20;
    GameObject& canvas = GameObject::Create("PopUpsCanvas");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(kPopUpsSortingOrder);
    PopUpsBuilder::Build(canvas);
}
}  // namespace

LevelScene::Layout LevelScene::Build(const LevelSceneDef& def) {
    // Before any ship: the buildings on rafts read their levels from the scene's progression,
    // which fills the building screen's cards as it is made.
    const Voral::Balance::BuildingProgression& authored = BuildingsData::Authored().Progression;
    const BuildingScreenBuilder::Layout buildingScreens = BuildingScreenBuilder::Build(
        static_cast<int>(authored.BasicBuildings.size() + authored.UnlockOrder.size()));
    auto& progression =
        GameObject::Create("UnlockableEntities")
            .AddComponent<Voral::Balance::UnlockableEntities>(authored, buildingScreens.cards);
    buildingScreens.Hide();
    // The publisher's bridge keeps itself across scenes; a second copy hands on and goes.
    GameObject::Create("TumoSDKManager").AddComponent<Orix::TumoSDKManager>();

    Layout layout;
    GameObject& flow = GameObject::Create("LevelManager");
    auto& manager = flow.AddComponent<LevelManager>();
    layout.manager = &manager;
    layout.viewer = &flow.AddComponent<Voral::Balance::GSViewer>();

    // The HUD before the ships: their plates go on its canvas.
    GameHud::Layout hud = GameHud::Begin();
    layout.hud = hud.hud;
    layout.joystick = hud.joystick;
    GameObject& canvas = *hud.canvas;
    MakePlateHolder(canvas);

    // Before any ship: the ships take their skins from it as they are built.
    SkinCollectorBuilder::Build();
    Voral::Core::Ship& player = MakePlayer(def);
    layout.player = &player;
    MakeBuildingsAdder(player);
    player.GetGameObject().AddComponent<InGamePopUps::PickUpNotes>();
    GameObject::Create("ExplosivePool").AddComponent<Voral::World::ExplosivePool>();
    const Cameras cameras = MakeCameras(def, player);
    layout.camera = cameras.camera;
    layout.playerCamera = cameras.playerCamera;
    const StageSea::Layout sea = StageSea::Build(canvas);
    layout.generator = sea.generator;
    layout.bossGenerator = sea.bossGenerator;
    sea.generator->player = &player;

    const ScoreMenuLayout menu = ScoreMenuBuilder::Build(canvas);
    const StartScreenLayout start = StartScreenBuilder::Build(
        canvas, menu.menu.Get(), &hud.joystick->GetGameObject(), PlayerName(player));
    start.screen->Player = &player;
    menu.deals->SetPlayer(&player);
    menu.deals->SetStartScreen(start.screen.Get());
    layout.menu = menu.menu;
    layout.startScreen = start.screen;
    GameHud::Finish(hud, &start);
    hud.help->generator = sea.generator;
    hud.help->player = &player.GetGameObject();
    for (const Engine::Ref<Kestrow::DayLineReward>& day : hud.days) {
        day->Player = &player;
    }

    manager.menu = menu.menu;
    manager.startScreen = start.screen;
    manager.inputCanvas = &hud.joystick->GetGameObject();
    manager.generator = sea.generator;
    manager.player = &player;
    Bind(manager, start, menu, *sea.generator);
    MakeConsole(manager, *sea.generator, *start.screen);
    BindBuildingScreens(buildingScreens, start, manager, progression);
    MakeSkinBuyCheck(manager, start.shops);
    sea.dealGenerator->_dealSystem =
        MapDealsBuilder::Build(canvas, start.shops.hats.Get(), start.shops.meshes.Get()).system;
    // Only a won stage is a passed one for the unlocks.
    manager.OnStageWon.Add(&progression, &Voral::Balance::UnlockableEntities::OnStagePassed);

    MakePopUps();
    LanguageFiles::AddManager(GameObject::Create("Localization"));
    return layout;
}

LevelScene::Cameras LevelScene::MakeCameras(const LevelSceneDef& def, Voral::Core::Ship& player) {
    Cameras cameras;
    GameObject& main = GameObject::Create("Main Camera");
    main.SetTag(Engine::Camera::kMainCameraTag);
    auto& camera = main.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(def.FieldOfView);
    main.AddComponent<Engine::CameraBrain>();
    cameras.camera = &camera;

    GameObject& rig = GameObject::Create("PlayerCamera");
    rig.GetTransform().SetPosition(player.GetTransform().Position() + def.LookOffset);
    rig.GetTransform().SetEulerAngles(def.LookAngle);
    main.GetTransform().SetPosition(rig.GetTransform().Position());
    main.GetTransform().SetEulerAngles(def.LookAngle);
    auto& virtualCamera = rig.AddComponent<Engine::VirtualCamera>();
    virtualCamera.SetPriority(def.PlayerCameraPriority);
    virtualCamera.SetFieldOfView(def.FieldOfView);
    auto& look = rig.AddComponent<Voral::World::CameraLook>();
    auto* group = player.GetComponentInChildren<Engine::CameraTargetGroup>(true);
    look.lookTarget = group != nullptr ? &group->GetGameObject() : &player.GetGameObject();
    look.lookOffset = def.LookOffset;
    look.angle = def.LookAngle;
    look.framing = def.Framing;
    cameras.playerCamera = &virtualCamera;
    return cameras;
}

}  // namespace Tilefleet::Content
