// The tower cards screen and a note over a pick-up in the game scene, in the language the command
// line chose, drawn offscreen and judged by regions and colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/gl/PngFile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/LevelManager.h"
#include "game/core/Ship.h"
#include "game/support/IGPopUpSample.h"
#include "game/support/IGPopUps.h"
#include "game/ui/InGameUI.h"
#include "game/ui/StartScreen.h"
#include "game/world/MoneyDebris.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Tests::Share;
using Voral::Balance::LevelManager;

namespace {

struct Language {
    const char* name;
    const char* towers;
    const char* upgrade;
};

const Language kLanguages[] = {{"English", "Towers", "Upgrade"}, {"ChineseSimplified", "塔楼", "升级"}};

bool IsWhite(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

bool IsCardBlue(Color c) {
    return Tests::Near(c, {0.16f, 0.25f, 0.45f}, 0.06f);
}

bool IsMoneyGold(Color c) {
    return Tests::Near(c, {1.0f, 0.78f, 0.19f}, 0.12f);
}

class CardsAndNotesScreenshot : public Tests::PublisherFixture,
                                public testing::WithParamInterface<Language>,
                                protected Tests::OffscreenGame {
protected:
    CardsAndNotesScreenshot() {
        Tilefleet::CommandLine::Options options;
        std::string error;
        EXPECT_TRUE(Tilefleet::CommandLine::Parse({"--language", GetParam().name}, options, error)) << error;
        Tilefleet::Game::ApplyLanguage(options);
        // A returning player without money: the cards offer their upgrades for a video.
        Engine::Prefs::SetInt(Voral::UI::InGameUI::kMoneyDefaultKey, 1);
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
    }
    ~CardsAndNotesScreenshot() override { Engine::Platform::ResetDeviceLanguage(); }

    static Voral::UI::StartScreen& Start() { return *LevelManager::Instance->startScreen; }
    // A shown object by its name, or a path of names from a shown root's name.
    static Engine::GameObject& Named(const std::string& path) {
        const std::size_t slash = path.find('/');
        Engine::GameObject* found = Engine::GameObject::Find(path.substr(0, slash));
        if (found != nullptr && slash != std::string::npos) {
            Engine::Transform* below = found->GetTransform().Find(path.substr(slash + 1));
            found = below != nullptr ? &below->GetGameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static std::string TextOf(const Engine::GameObject& object) {
        const Engine::Text* text = object.GetComponentInChildren<Engine::Text>();
        return text != nullptr ? text->GetText() : "no text";
    }
    static Engine::Rectangle Rect(const Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    static void Press(const Engine::GameObject& object) {
        ASSERT_TRUE(object.GetComponent<Engine::Button>()->Press());
    }
    Engine::Bitmap Shot(const std::string& name) {
        Engine::Bitmap frame = Draw();
        // Set TILEFLEET_SHOTS to a folder to look at the pictures.
        Tests::KeepPicture(frame, name + "_" + GetParam().name);
        return frame;
    }
};

TEST_P(CardsAndNotesScreenshot, TheTowersButtonOpensTheCardsScreenInTheChosenLanguage) {
    Engine::GameObject& button = Named("TowersButton");
    EXPECT_EQ(TextOf(button), GetParam().towers);
    Press(button);
    Seconds(0.5);
    const Engine::Bitmap frame = Shot("cards");

    EXPECT_EQ(TextOf(Named("BuildingScreen/Title")), GetParam().towers);
    // The first basic building, at level 1 without money, offers its upgrade by video.
    Engine::GameObject& first = Named("TowerCard1");
    EXPECT_EQ(TextOf(first.GetTransform().Find("AdsUpgrade")->GetGameObject()), GetParam().upgrade);
    // Every card shows its blue face; the buttons lie in its lower part, white captions on them.
    for (const char* card : {"TowerCard1", "TowerCard2", "TowerCard7", "TowerCard8"}) {
        const Engine::Rectangle rect = Rect(Named(card));
        Engine::Rectangle top = rect;
        top.y = rect.y + rect.height * 0.45f;
        top.height = rect.height * 0.5f;
        EXPECT_GT(Share(frame, Rows(top), IsCardBlue), 0.3) << card;
        EXPECT_GT(Share(frame, Rows(rect), IsWhite), 0.004) << card << ": no caption drawn";
    }
}

TEST_P(CardsAndNotesScreenshot, AChestTakenFloatsItsMoneyUpInGold) {
    Press(*Start().startButton);
    Press(Start().TowerPanel->GetTransform().Find("Card/Skip")->GetGameObject());
    Seconds(0.5);
    Engine::GameObject& chest = Engine::GameObject::Instantiate("World/Chest");
    chest.GetTransform().SetPosition(LevelManager::Instance->player->GetTransform().Position());
    chest.GetComponent<Voral::World::MoneyDebris>()->Deactivate();
    Seconds(0.3);
    const Engine::Bitmap frame = Shot("note");

    const InGamePopUps::IGPopUpSample* note = nullptr;
    for (const auto& sample : InGamePopUps::IGPopUps::Instance().Pool()) {
        if (sample && sample->Busy()) {
            note = sample.Get();
        }
    }
    ASSERT_NE(note, nullptr) << "no note is flying";
    EXPECT_EQ(TextOf(note->GetGameObject()), "+50");
    // The gold coin at the note's left and the white text beside it, still mostly opaque.
    const Engine::Rectangle rect = Rect(note->GetGameObject());
    Engine::Rectangle icon = rect;
    icon.width = rect.height;
    Engine::Rectangle text = rect;
    text.x = rect.x + rect.height;
    text.width = rect.width - rect.height;
    EXPECT_GT(Share(frame, Rows(icon), IsMoneyGold), 0.25);
    EXPECT_GT(Share(frame, Rows(text), [](Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }), 0.03);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardsAndNotesScreenshot, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& shown) {
                             return std::string(shown.param.name);
                         });

}  // namespace
