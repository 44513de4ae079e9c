// The scenes of the build list. The start-up scene shows the publisher's notices while the game
// scene loads behind it; the game scene plays a level; "Base Build" is the base builder. The
// turret-defence bonus scene is entered after a won level and goes back to the game scene with its
// payout; "New_Bonus" is the raft bonus stage.
// "Sandbox", the free sea of data/sandbox.json, is in no build list: tests and benchmarks load it
// by name.
#include "content/scenes/BaseBuildDef.h"
#include "content/scenes/BaseBuildScene.h"
#include "content/scenes/BonusDef.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneDef.h"
#include "content/scenes/NewBonusScene.h"
#include "content/scenes/SandboxDef.h"
#include "content/scenes/SandboxScene.h"
#include "content/scenes/StartupScene.h"
#include "content/scenes/TurretBonusScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"

namespace Tilefleet::Content {

namespace {
void WithGameLayers(Engine::Scene&) {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
}

void BuildStartup(Engine::Scene& scene) {
    WithGameLayers(scene);
    StartupScene::Build();
}

void BuildGameplay(Engine::Scene& scene) {
    WithGameLayers(scene);
    LevelScene::Build(LevelSceneDef::Authored());
}

void BuildTurretBonus(Engine::Scene& scene) {
    WithGameLayers(scene);
    TurretBonusScene::Build(BonusDef::Authored());
}

void BuildNewBonus(Engine::Scene& scene) {
    WithGameLayers(scene);
    NewBonusScene::Build(LevelSceneDef::Authored());
}

void BuildBase(Engine::Scene& scene) {
    WithGameLayers(scene);
    BaseBuildScene::Build(BaseBuildDef::Authored());
}

void BuildSandbox(Engine::Scene& scene) {
    WithGameLayers(scene);
    SandboxScene::Build(SandboxDef::Authored());
}

const Engine::SceneManager::Registration startup("Startup", &BuildStartup);
const Engine::SceneManager::Registration gameplay("Gameplay", &BuildGameplay);
const Engine::SceneManager::Registration turretBonus("TurretBonus", &BuildTurretBonus);
const Engine::SceneManager::Registration sandbox("Sandbox", &BuildSandbox);
const Engine::SceneManager::Registration baseBuild("Base Build", &BuildBase);
const Engine::SceneManager::Registration newBonus("New_Bonus", &BuildNewBonus);
}  // namespace

}  // namespace Tilefleet::Content
