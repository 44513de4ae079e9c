// The scene's translation: choosing the language file, loading it, rewriting the scene's texts.
#include <gtest/gtest.h>

#include "content/ui/LanguageFiles.h"
#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/support/LocalizationManager.h"

using LorvikTranslator::Localization::LocalizationManager;

namespace {

class LocalizationManagerTest : public testing::Test {
protected:
    // The device language is platform-wide state, so it is put back for the tests that follow.
    ~LocalizationManagerTest() override { Engine::Platform::ResetDeviceLanguage(); }

    // Labels have to be created before the manager, which rewrites the texts it finds in the scene
    // while it is being added.
    static Engine::Text& SceneText(const char* text) {
        auto& label = Engine::GameObject::Create("label").AddComponent<Engine::Text>();
        label.SetText(text);
        return label;
    }
    // Wraps the items in the outer object of a language file, so callers pass only the
    // comma-separated key and value pairs.
    static LocalizationManager::LangFile File(const char* name, const char* items) {
        return {name, std::string(R"({"items":[)") + items + "]}"};
    }

    Engine::Application app;
};

TEST_F(LocalizationManagerTest, TheDeviceLanguagePicksTheFileAndTheFirstFileIsTheFallback) {
    struct Case {
        const char* device;
        const char* title;
    };
    // There is no file for Klingon, so it must give the same title as the first file, which is the
    // English one.
    for (const Case c : {Case{"ChineseSimplified", "关卡完成"}, Case{"English", "STAGE CLEAR"},
                         Case{"Klingon", "STAGE CLEAR"}}) {
        // The language is set before the manager is added, because the file is chosen and loaded
        // during that call. GetIsReady is already true right after it.
        Engine::Platform::SetDeviceLanguage(c.device);
        Engine::GameObject& object = Engine::GameObject::Create("Localization");
        LocalizationManager& manager = Tilefleet::Content::LanguageFiles::AddManager(object);
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_EQ(manager.GetLocalizetedValue("STAGECLEAR"), c.title) << c.device;
        // Earlier managers are not removed between rounds, so this also shows that the newest one
        // takes over the shared pointer.
        EXPECT_EQ(LocalizationManager::SceneLocalization, &manager);
    }
}

TEST_F(LocalizationManagerTest, TextsThatAreKeysAreTranslatedAndOthersKeepTheirText) {
    Engine::Text& key = SceneText("DEFEAT");
    Engine::Text& plain = SceneText("关卡3");
    Engine::Text& hidden = SceneText("NEXT");
    // An inactive label must be translated too, or it would show its raw key when it is switched
    // on later.
    hidden.GetGameObject().SetActive(false);
    Engine::Platform::SetDeviceLanguage("ChineseSimplified");
    LocalizationManager& manager =
        Tilefleet::Content::LanguageFiles::AddManager(Engine::GameObject::Create("L"));
    EXPECT_EQ(key.GetText(), "失败");
    EXPECT_EQ(plain.GetText(), "关卡3");
    EXPECT_EQ(hidden.GetText(), "下一步");
    // An unknown key is returned unchanged, which is also why a text that is no key can stay as it
    // is.
    EXPECT_EQ(manager.GetLocalizetedValue("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(LocalizationManagerTest, ARepeatedKeyStopsTheLoadingAndLeavesTheSceneAsItIs) {
    Engine::Text& label = SceneText("B");
    Engine::LogCapture log;
    // The entries are read in order: A is stored as "a", the second A stops the load with one
    // logged error, and B is never reached. Looking up B therefore returns the key itself.
    auto& manager = Engine::GameObject::Create("L").AddComponent<LocalizationManager>(
        std::vector<LocalizationManager::LangFile>{File(
            "English", R"({"key":"A","value":"a"},{"key":"A","value":"again"},{"key":"B","value":"b"})")});
    EXPECT_FALSE(manager.GetIsReady());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(manager.GetLocalizetedValue("A"), "a") << "what came before the repeat stays";
    EXPECT_EQ(manager.GetLocalizetedValue("B"), "B");
    // The file does hold a translation for this label, "b", so the unchanged text shows that a
    // failed load skips the rewriting of the scene.
    EXPECT_EQ(label.GetText(), "B");
}

}  // namespace
