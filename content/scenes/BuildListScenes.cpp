// The scenes of the build list. Each is empty until its content is written: a scene that exists
// in the list must be loadable, so the flow between scenes can already be driven and tested.
#include "engine/scene/SceneManager.h"

namespace {
void Empty(Engine::Scene&) {}

const Engine::SceneManager::Registration startup("Startup", &Empty);
const Engine::SceneManager::Registration gameplay("Gameplay", &Empty);
const Engine::SceneManager::Registration turretBonus("TurretBonus", &Empty);
const Engine::SceneManager::Registration baseBuild("Base Build", &Empty);
const Engine::SceneManager::Registration newBonus("New_Bonus", &Empty);
}  // namespace
