/*
 * Checks the bundle loader against small JSON bundles written into a temporary folder. The fixture
 * points the one AbManager at that folder, and the tests then load by bundle and asset name and
 * look at the result, the loaded state and the log. Several tests delete or rewrite the files
 * between two loads, which shows whether an answer came from memory or from disk. The last test
 * leaves the folder setting alone and loads the game's own bundles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Ship.h"
#include "game/publisher/AbManager.h"
#include "tests/core/ShipKit.h"
#include "tests/support/TempDir.h"

namespace {

using Orix::AbManager;

// The bundle loader over a folder of the test's own bundles: "ships" depends on "decks".
class Bundles : public Tests::ShipWorld {
protected:
    Bundles() {
        // Android.json holds the manifest, which maps each bundle to its dependencies; "sneaky"
        // names one that would lead out of the folder.
        Write("Android", R"({"manifest": {"ships": ["decks"], "decks": [], "sneaky": ["../outside"]}})");
        Write("decks", R"({"templates": ["Rafts/Raft"]})");
        Write("ships", R"({"templates": ["Vessels/Enemy"], "texts": {"Motto": "Fair winds"}})");
        Write("sneaky", R"({"texts": {"Motto": "?"}})");
        // The manager is shared, so the folder has to be set before a test's first load.
        manager().folder = dir.Path();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.Path() / (name + ".json")) << text;
    }
    void Delete(const std::string& name) const { std::filesystem::remove(dir.Path() / (name + ".json")); }
    static AbManager& manager() { return AbManager::GetInstance(); }

    // Already constructed when the constructor's body runs, although declared last, so Write has a
    // folder to write to.
    Tests::TempDir dir;
};

TEST_F(Bundles, ATemplateComesAsANewInstanceAndATextAsItself) {
    Engine::GameObject* first = manager().LoadTemplate("ships", "Vessels/Enemy");
    Engine::GameObject* second = manager().LoadTemplate("ships", "Vessels/Enemy");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetComponent<Voral::Core::Ship>(), nullptr);
    const std::string* motto = manager().LoadText("ships", "Motto");
    ASSERT_NE(motto, nullptr);
    EXPECT_EQ(*motto, "Fair winds");
    // "Motto" exists in the bundle, but as a text: a name is looked up among the assets of the
    // requested kind only.
    EXPECT_EQ(manager().LoadTemplate("ships", "Motto"), nullptr);
    EXPECT_EQ(manager().LoadText("ships", "Nothing"), nullptr);
}

TEST_F(Bundles, EachFileIsReadOnceAndADependencyAlreadyLoadedIsNotReadAgain) {
    ASSERT_NE(manager().LoadTemplate("decks", "Rafts/Raft"), nullptr);
    // From here on another read of decks.json would find no file, so the clean log below shows
    // that the loaded bundle was used.
    Delete("decks");
    // Its own assets again, and a bundle that depends on it: neither reads the file that is gone.
    Engine::LogCapture log;
    EXPECT_NE(manager().LoadTemplate("decks", "Rafts/Raft"), nullptr);
    EXPECT_NE(manager().LoadTemplate("ships", "Vessels/Enemy"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(manager().IsLoaded("decks"));
}

TEST_F(Bundles, OnlyDirectDependenciesComeAndClearingReadsTheManifestAgain) {
    manager().LoadText("ships", "Motto");
    EXPECT_TRUE(manager().IsLoaded("decks"));
    manager().Unload("decks");
    EXPECT_FALSE(manager().IsLoaded("decks"));

    manager().ClearAb();
    // The dependency is turned round: under the old manifest "decks" needed nothing, so "ships"
    // can only be loaded below if the new text was read.
    Write("Android", R"({"manifest": {"decks": ["ships"]}})");
    manager().LoadTemplate("decks", "Rafts/Raft");
    EXPECT_TRUE(manager().IsLoaded("ships")) << "the new manifest was read";
}

TEST_F(Bundles, ANameThatIsAPathIsRefusedFromTheCallerAndFromTheManifest) {
    // A real file waits at the place the path leads to, so a null result comes from the refusal
    // and not from a missing file.
    std::ofstream(dir.Path().parent_path() / "outside.json") << R"({"texts": {"Motto": "leaked"}})";
    for (const char* name : {"../outside", "..", "sub/ships", "sub\\ships"}) {
        // A fresh capture for each name keeps the refusal of one from passing as that of the next.
        Engine::LogCapture log;
        EXPECT_EQ(manager().LoadText(name, "Motto"), nullptr) << name;
        EXPECT_TRUE(log.Contains("is refused: a bundle is named, not a path", Engine::LogKind::Error))
            << name;
    }
    Engine::LogCapture log;
    // A refused dependency does not fail the bundle that lists it: its own text still comes.
    const std::string* motto = manager().LoadText("sneaky", "Motto");
    ASSERT_NE(motto, nullptr);
    EXPECT_EQ(*motto, "?");
    EXPECT_TRUE(log.Contains("'../outside' is refused", Engine::LogKind::Error));
    EXPECT_FALSE(manager().IsLoaded("../outside"));
    // This file lies beside the temporary folder, not in it, so it is removed by hand.
    std::filesystem::remove(dir.Path().parent_path() / "outside.json");
}

TEST_F(Bundles, AnAsyncLoadAnswersAFrameLaterWithANewInstance) {
    Engine::Ref<Engine::GameObject> answered;
    int answers = 0;
    manager().LoadResAsync("ships", "Vessels/Enemy", [&](const AbManager::Loaded& loaded) {
        answered = loaded.instance;
        ++answers;
    });
    // The callback has not run inside the call itself; the answer needs frames to pass.
    EXPECT_EQ(answers, 0);
    Frames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answered);
}

TEST_F(Bundles, TheManagerIsMadeOnFirstUseOnAnObjectThatOutlivesSceneLoads) {
    AbManager& made = manager();
    EXPECT_EQ(made.GetGameObject().Name(), "Orix.AbManager");
    EXPECT_EQ(&AbManager::GetInstance(), &made);
    app.Scenes().SetBuildList({"TurretBonus"});
    app.Scenes().LoadSceneNow(0);
    EXPECT_EQ(&AbManager::GetInstance(), &made);
}

TEST(GameBundles, TheGamesBundlesLoadWithTheirDependencies) {
    // The manager sits on a game object, so the application is made before the first GetInstance.
    Engine::Application app;
    Engine::LogCapture log;
    AbManager& manager = AbManager::GetInstance();
    EXPECT_NE(manager.LoadTemplate("vessels", "Vessels/Player"), nullptr);
    EXPECT_TRUE(manager.IsLoaded("rafts"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
