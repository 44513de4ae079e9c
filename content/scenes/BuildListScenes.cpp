// The scenes of the build list. The start-up scene shows the publisher's notices while the game
// scene loads behind it; the game scene plays a level; "Base Build" is the base builder. The
// turret-defence bonus scene, entered after a won level, goes straight back to the game scene until
// its content is written; "New_Bonus" holds nothing but the game's physics rules yet: a scene that
// exists in the list must be loadable, so the flow between scenes can already be driven and tested.
// "Sandbox", the free sea of data/sandbox.json, is in no build list: tests and benchmarks load it
// by name.
#include "content/scenes/BaseBuildDef.h"
#include "content/scenes/BaseBuildScene.h"
#include "content/scenes/GoOnToScene.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneDef.h"
#include "content/scenes/SandboxDef.h"
#include "content/scenes/SandboxScene.h"
#include "content/scenes/StartupScene.h"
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
    Engine::GameObject::Create("BackToTheGame").AddComponent<GoOnToScene>().sceneName = "Gameplay";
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
const Engine::SceneManager::Registration newBonus("New_Bonus", &WithGameLayers);
}  // namespace

}  // namespace Tilefleet::Content
