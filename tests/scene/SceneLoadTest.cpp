/*
 * Checks how one scene gives way to another, both at once and in the background. SetUp registers
 * two builders by name, lists them so that Test/Harbour has build index 0 and Test/Sea index 1,
 * and loads the first straight away, so each test starts in the harbour. A test then asks for a
 * load, runs frames to let it happen, and looks at the active scene and at which objects are left.
 * Probe components write their callbacks into the shared journal, which tells a destroyed object
 * from a surviving one.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Probe.h"

using namespace Engine;

namespace {

class SceneLoads : public testing::Test {
protected:
    void SetUp() override {
        // The builder counts its runs in the fixture, so the load in SetUp leaves the count at 1
        // before a test body begins.
        SceneManager::RegisterBuilder("Test/Harbour", [this](Scene&) {
            ++harbourBuilds;
            GameObject::Create("dock");
        });
        SceneManager::RegisterBuilder("Test/Sea", [](Scene&) { GameObject::Create("wave"); });
        app.Scenes().SetBuildList({"Test/Harbour", "Test/Sea"});
        app.Scenes().LoadSceneNow(0);
    }

    // Declared before the application, which outlives it: objects still log while it closes.
    std::vector<std::string> journal;
    Application app;
    int harbourBuilds = 0;
};

TEST_F(SceneLoads, ALoadHappensAtTheEndOfTheFrameAndDestroysTheOldObjectsButNotTheSurvivors) {
    GameObject& temporary = GameObject::Create("temporary");
    temporary.AddComponent<Tests::Probe>(journal, "t");
    GameObject& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Tests::Probe>(journal, "k");
    GameObject::DontDestroyOnLoad(keeper);
    // Taken before the load, because the plain reference to the temporary object must not be used
    // once the frame has destroyed it.
    const Ref<GameObject> temporaryRef(&temporary);
    const Ref<GameObject> keeperRef(&keeper);

    app.Scenes().LoadScene("Test/Sea");
    // The request alone changes nothing; the swap comes with the frame run next.
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Test/Harbour");
    app.RunFrames(1);

    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Test/Sea");
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), 1);
    EXPECT_FALSE(temporaryRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(GameObject::Find("wave"), nullptr);
    EXPECT_EQ(GameObject::Find("dock"), nullptr);
    // Compared by address, so an object rebuilt under the same name would not pass.
    EXPECT_EQ(GameObject::Find("keeper"), &keeper);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "t.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "k.OnDestroy"), journal.end());
}

TEST_F(SceneLoads, ReloadBuildsTheCurrentSceneAnew) {
    const Ref<GameObject> oldDock(GameObject::Find("dock"));
    app.Scenes().ReloadScene();
    app.RunFrames(1);
    // The name is found again after the reload, so only the old reference can show that the first
    // dock is gone.
    EXPECT_FALSE(oldDock);
    EXPECT_NE(GameObject::Find("dock"), nullptr);
    // One build from SetUp and one from the reload.
    EXPECT_EQ(harbourBuilds, 2);
}

TEST_F(SceneLoads, ABackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> loading = app.Scenes().LoadSceneAsync(1);
    loading->SetAllowSceneActivation(false);
    // More frames than the load needs, to show that it holds at 0.9 for as long as activation is
    // forbidden.
    app.RunFrames(5);
    EXPECT_FLOAT_EQ(loading->Progress(), 0.9f);
    EXPECT_FALSE(loading->IsDone());
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Test/Harbour");

    loading->SetAllowSceneActivation(true);
    app.RunFrames(1);
    EXPECT_TRUE(loading->IsDone());
    EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Test/Sea");
}

TEST_F(SceneLoads, UnknownScenesAreRefused) {
    // The build list has two entries, so index 7 lies past its end, just as the name below is not
    // in it.
    EXPECT_THROW(app.Scenes().LoadScene(7), std::logic_error);
    EXPECT_THROW(app.Scenes().LoadScene("Atlantis"), std::logic_error);
}

}  // namespace
