#pragma once
#include <string>
#include <vector>

#include "content/scenes/BaseBuildScene.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/BaseButton.h"
#include "game/base/BuildControl.h"
#include "game/base/Upgradeable.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

namespace Tests {

// The "Base Build" scene from the build list over a real save file in a fresh folder, with the
// player's fingers: taps and presses go through the camera into the scene as on the phone.
class BaseWorld : public PublisherFixture {
protected:
    // The tutorial's steps are done: each would take the first tap.
    BaseWorld() {
        Engine::Storage::Open(dataDir.Path());
        Engine::Prefs::SetInt("BaseBuildTutorial1", 1);
        Engine::Prefs::SetInt("BaseBuildTutorial2", 1);
    }
    ~BaseWorld() override { Engine::Storage::Close(); }

    // Loads (or reloads) the base and lets its first frames run.
    const Tilefleet::Content::BaseBuildScene::Layout& EnterBase() {
        app.Scenes().SetBuildList({"Base Build"});
        app.Scenes().LoadSceneNow(0);
        Frames(2);
        return Tilefleet::Content::BaseBuildScene::Last();
    }
    BuildControl& Control() { return *Tilefleet::Content::BaseBuildScene::Last().control; }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) {
        return Engine::Vector2(Tilefleet::Content::BaseBuildScene::Last().camera->WorldToScreenPoint(world));
    }
    // A finger down and up on a point of the world.
    void TapAt(Engine::Vector3 world) {
        Engine::InputInjector::Tap(ScreenOf(world));
        Frames(3);
    }
    void Press(const Engine::Ref<Engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Press());
        Frames(1);
    }
    // Land bought at a free square beside the base.
    void BuyTile(Engine::Vector3 at) {
        TapAt(at);
        Press(Tilefleet::Content::BaseBuildScene::Last().buyTile);
    }
    void BuildOn(Engine::Vector3 tile, bool camp) {
        TapAt(tile);
        const auto& layout = Tilefleet::Content::BaseBuildScene::Last();
        Press(camp ? layout.buyCamp : layout.buyTurret);
    }
    // A long press on one point, dragged to another and let go there.
    void Drag(Engine::Vector3 from, Engine::Vector3 to) {
        Engine::InputInjector::BeginTouch(0, ScreenOf(from));
        Frames(1);
        for (int i = 0; i < 30; ++i) {
            Engine::InputInjector::MoveTouch(
                0, ScreenOf(from) + Engine::Vector2(0.0f, 0.01f * static_cast<float>(i % 2)));
            Frames(1);
        }
        for (int i = 1; i <= 10; ++i) {
            Engine::InputInjector::MoveTouch(0,
                                             ScreenOf(from + (to - from) * (static_cast<float>(i) / 10.0f)));
            Frames(1);
        }
        Engine::InputInjector::EndTouch(0);
        Frames(3);
    }
    template <class T>
    static std::vector<T*> All() {
        return Engine::GameObject::FindObjectsOfType<T>();
    }
    static std::vector<BaseButton*> EmptyTiles() {
        std::vector<BaseButton*> found;
        for (BaseButton* button : All<BaseButton>()) {
            if (button->GetGameObject().Layer() == 11) {
                found.push_back(button);
            }
        }
        return found;
    }

    TempDir dataDir;
};

}  // namespace Tests
