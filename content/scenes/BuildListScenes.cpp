// The scenes of the build list. Until their content is written each holds nothing but the game's
// physics rules: a scene that exists in the list must be loadable, so the flow between scenes can
// already be driven and tested.
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"

namespace {
void WithGameLayers(Engine::Scene&) {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
}

const Engine::SceneManager::Registration startup("Startup", &WithGameLayers);
const Engine::SceneManager::Registration gameplay("Gameplay", &WithGameLayers);
const Engine::SceneManager::Registration turretBonus("TurretBonus", &WithGameLayers);
const Engine::SceneManager::Registration baseBuild("Base Build", &WithGameLayers);
const Engine::SceneManager::Registration newBonus("New_Bonus", &WithGameLayers);
}  // namespace
