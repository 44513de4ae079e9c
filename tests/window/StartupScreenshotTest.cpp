// The start-up scene's notices, drawn offscreen as the window shows them.
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RectTransform.h"
#include "game/publisher/UserInfo.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"
#include "tests/window/OffscreenScene.h"

namespace {

using Engine::Color;
using Tests::Share;

// Every channel must pass 0.85, so near-white such as (0.9, 0.9, 0.9) counts while yellow (1.0,
// 1.0, 0.5) fails on blue.
bool IsLight(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

bool IsGreen(Color c) {
    return c.g > 0.55f && c.r < 0.35f && c.b < 0.45f;
}

// The folder member exists before the constructor body opens storage in it, and the destructor
// body closes storage before the folder is destroyed.
class StartupScreenshot : public Tests::PublisherFixture, protected Tests::OffscreenGame {
protected:
    StartupScreenshot() { EXPECT_TRUE(Engine::Storage::Open(folder.Path())); }
    ~StartupScreenshot() override { Engine::Storage::Close(); }

    // Index 0 of the build list is "Startup". The picture is kept before the caller checks it, so
    // a failing test still leaves an image to look at.
    Engine::Bitmap ShowAfter(double seconds, const char* name) {
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(0);
        Seconds(seconds);
        Engine::Bitmap frame = Draw();
        Tests::KeepPicture(frame, name);
        return frame;
    }
    static Tests::PixelRegion RegionOf(const char* name) {
        const Engine::GameObject* object = Engine::GameObject::Find(name);
        EXPECT_TRUE(object != nullptr && object->ActiveInHierarchy()) << name;
        return Rows(object->GetComponent<Engine::RectTransform>()->ScreenRect());
    }

    Tests::TempDir folder;
};

TEST_F(StartupScreenshot, ThePrivacyNoticeShowsItsTextAndItsAcceptButton) {
    // Stored before ShowAfter, because the scene both loads and runs its one second inside that
    // call.
    Engine::Prefs::SetInt(Orix::UserInfo::kFirstPlayKey, 0);
    const Engine::Bitmap frame = ShowAfter(1.0, "startup_privacy");
    // The button drawn where it stands, with its light caption on it.
    const Tests::PixelRegion accept = RegionOf("PrivacyAccept");
    // Shares are fractions of the region: green must fill over half of the button, while thin
    // caption strokes need only 2%.
    EXPECT_GT(Share(frame, accept, IsGreen), 0.5);
    EXPECT_GT(Share(frame, accept, IsLight), 0.02);
    // The notice's card, light, with its dark text on it, over the dark loading screen.
    const Tests::PixelRegion middle{60, 300, 480, 440};
    // Blue is left out of both tests, so a card with a warm tint still counts as light.
    EXPECT_GT(Share(frame, middle, [](Color c) { return c.r > 0.85f && c.g > 0.85f; }), 0.6);
    EXPECT_GT(Share(frame, middle, [](Color c) { return c.r < 0.4f && c.g < 0.4f; }), 0.01);
}

}  // namespace
