/*
 * Plays through the start-up scene as a user would, by letting time pass and pressing buttons
 * found by name. The fixture opens storage in a temporary folder, and a test may set preferences
 * before Begin loads the first scene of the build list. The tests then follow the timed move to
 * the game, the consent and permission steps, and the notices, which live on through scene changes
 * and must not multiply.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "game/publisher/UIAgeTips.h"
#include "game/publisher/UISystemTips.h"
#include "game/publisher/UIUserTips.h"
#include "game/publisher/UserInfo.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Orix::UserInfo;

// The build list's start-up scene before the game scene, on fresh stores.
class StartupSceneTest : public Tests::PublisherFixture {
protected:
    // The folder is a member, so it already exists when this body opens the stores in it.
    StartupSceneTest() { EXPECT_TRUE(Engine::Storage::Open(folder.Path())); }
    // The body runs before members are destroyed, so storage closes while its folder is still
    // there.
    ~StartupSceneTest() override { Engine::Storage::Close(); }

    // Not part of the constructor, so that a test can store preferences before the scene reads
    // them.
    void Begin() {
        app.Scenes().SetBuildList({"Startup", "Gameplay", "TurretBonus"});
        app.Scenes().LoadSceneNow(0);
    }
    std::string Scene() { return app.Scenes().ActiveScene().Name(); }
    // Throws instead of asserting because it returns a reference and GoogleTest's ASSERT macros
    // need a void function. A hidden button counts as missing, since a player could not press it.
    static Engine::Button& ButtonNamed(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (object == nullptr || !object->ActiveInHierarchy()) {
            throw std::logic_error(std::string(name) + " is not on screen");
        }
        return *object->GetComponent<Engine::Button>();
    }

    Tests::TempDir folder;
};

TEST_F(StartupSceneTest, AFreshInstallGoesOnToTheGameAfterThreeAndAHalfSecondsAndATenth) {
    Begin();
    // The move is due after 3.6 seconds: 3.55 falls just short of it, and the further 0.1 makes
    // 3.65.
    Seconds(3.55);
    EXPECT_EQ(Scene(), "Startup");
    EXPECT_EQ(Engine::GameObject::Find("Permissions"), nullptr) << "no permission step on a fresh install";
    Seconds(0.1);
    EXPECT_EQ(Scene(), "Gameplay");
    // Passing through must not store an answer the player never gave.
    EXPECT_FALSE(Engine::Prefs::HasKey(UserInfo::kFirstPlayKey));
}

TEST_F(StartupSceneTest, WithoutConsentThePlayerStaysUntilAcceptAndPermissionArePressed) {
    // A stored 0 differs from no key at all: a fresh install goes straight on, while this one
    // waits for consent.
    Engine::Prefs::SetInt(UserInfo::kFirstPlayKey, 0);
    Begin();
    // Far beyond the 3.6 seconds after which a fresh install moves on.
    Seconds(10.0);
    ASSERT_EQ(Scene(), "Startup");
    EXPECT_EQ(Engine::GameObject::Find("HealthNotice"), nullptr);

    ASSERT_TRUE(ButtonNamed("PrivacyAccept").Press());
    EXPECT_EQ(Engine::Prefs::GetInt(UserInfo::kFirstPlayKey), 1);
    Seconds(0.45);
    EXPECT_EQ(Engine::GameObject::Find("Permissions"), nullptr)
        << "the permission panel comes after half a second";
    // Waiting does not answer the permission panel either; only its button leads on.
    Seconds(5.0);
    ASSERT_EQ(Scene(), "Startup");

    ASSERT_TRUE(ButtonNamed("PermissionsOk").Press());
    Seconds(0.2);
    EXPECT_EQ(Scene(), "Gameplay");
}

TEST_F(StartupSceneTest, TheAgeNoticeHandsOnToTheSystemNoticeAndBothStayAcrossScenes) {
    Begin();
    Frames(2);
    ButtonNamed("AgeButton").Press();
    ASSERT_TRUE(Orix::UIAgeTips::instance->Shown());
    // Long enough to pass the scene change while the age notice is still open.
    Seconds(4.0);
    ASSERT_EQ(Scene(), "Gameplay");
    ASSERT_TRUE(Orix::UIAgeTips::instance) << "the notices outlive the start-up scene";
    EXPECT_TRUE(Orix::UIAgeTips::instance->Shown());

    ButtonNamed("AgeTipsOk").Press();
    EXPECT_FALSE(Orix::UIAgeTips::instance->Shown());
    EXPECT_TRUE(Orix::UISystemTips::instance->Shown());
    ButtonNamed("SystemTipsOk").Press();
    EXPECT_FALSE(Orix::UISystemTips::instance->Shown());
}

TEST_F(StartupSceneTest, TheUserNoticeShowsItsMessageAndItsOkQuits) {
    Begin();
    Frames(1);
    // Begins after the scene is up, so the count covers only what showing and confirming the
    // notice logs.
    Engine::LogCapture log;
    Orix::UIUserTips::instance->Show("Play time is over for today");
    EXPECT_EQ(Orix::UIUserTips::instance->title->GetText(), "Play time is over for today");
    ButtonNamed("UserTipsOk").Press();
    EXPECT_EQ(log.Count("Exit!"), 1);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(StartupSceneTest, BuildingTheSceneAgainKeepsOneOfEachNotice) {
    Begin();
    Frames(2);
    const Engine::Ref<Orix::UIAgeTips> first = Orix::UIAgeTips::instance;
    for (int i = 0; i < 2; ++i) {
        app.Scenes().LoadScene("Startup");
        // Gives the requested load frames to happen in before the next request.
        Frames(2);
    }
    // The first notice must be the one that survives, not a replacement from a later build.
    EXPECT_EQ(Orix::UIAgeTips::instance.Get(), first.Get());
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Orix::UIAgeTips>(true).size(), 1u);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Orix::UISystemTips>(true).size(), 1u);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Orix::UIUserTips>(true).size(), 1u);
}

}  // namespace
