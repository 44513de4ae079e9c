/*
 * Hands sceneName to the current scene manager when the component starts.
 */
#include "content/scenes/GoOnToScene.h"

#include "engine/scene/SceneManager.h"

namespace Tilefleet::Content {

void GoOnToScene::Start() {
    Engine::SceneManager::Current().LoadScene(sceneName);
}

}  // namespace Tilefleet::Content
