// The small pieces around the base: the selected tile's sparks, the fight's made-up opponent and
// the start screen's way into the base.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"
#include "game/base/BaseBuildIndicator.h"
#include "game/base/RandomName.h"
#include "game/base/TileFX.h"
#include "tests/base/BaseKit.h"
#include "tests/ui/MenuKit.h"

using Engine::GameObject;
using Engine::SaveFile;

namespace {

class BaseParts : public Tests::BaseWorld {
protected:
    static int ShownCorners(const BaseButton& tile) {
        int shown = 0;
        for (const auto& corner : tile.GetGameObject().GetComponentInChildren<TileFX>(true)->CornerFXes) {
            shown += corner->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(BaseParts, ASelectedTileShowsItsOutlineAndCornerSparksAndPutsThemOutWhenLetGo) {
    EnterBase();
    BaseButton& origin = *Control().TileAt(Engine::Vector3(0.0f));
    EXPECT_EQ(ShownCorners(origin), 0);
    TapAt(Engine::Vector3(0.0f));
    ASSERT_EQ(Control()._lastTile.Get(), &origin);
    EXPECT_EQ(ShownCorners(origin), 5) << "the outline and four corners";
    TapAt(Engine::Vector3(0.0f));
    EXPECT_EQ(ShownCorners(origin), 0);
}

TEST_F(BaseParts, TheFightsOpponentIsPlayerWithFourDigitsFrom1000To9999) {
    const auto& base = EnterBase();
    ASSERT_TRUE(base.opponent);
    base.panelBattle->SetActive(true);
    GameObject& fight = base.opponent->GetTransform().Parent()->GetGameObject();
    ASSERT_EQ(fight.Name(), "FightMenu");
    int lowest = 10000;
    int highest = 0;
    for (int i = 0; i < 3000; ++i) {
        fight.SetActive(false);
        fight.SetActive(true);
        const std::string name = base.opponent->GetText();
        ASSERT_TRUE(std::regex_match(name, std::regex("Player[1-9][0-9]{3}"))) << name;
        const int number = std::stoi(name.substr(6));
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    EXPECT_LT(lowest, 1100) << "the whole range is drawn";
    EXPECT_GT(highest, 9900);
}

class BaseEntrance : public Tests::MenuWorld {
protected:
    void BuildStartScreen() {
        Build();
        GameObject* button = GameObject::Find("BaseButton");
        ASSERT_NE(button, nullptr);
        base = button->GetComponent<Engine::Button>();
        indicator = button->GetComponent<BaseBuildIndicator>();
        ASSERT_TRUE(base && indicator);
        marker = indicator->Indicator;
    }
    void ShowStartScreen(int crystals) {
        BuildResources::SetBuildRes(crystals);
        base->GetGameObject().SetActive(false);
        base->GetGameObject().SetActive(true);
    }
    bool Marked() const { return marker->ActiveSelf(); }

    Engine::Ref<Engine::Button> base;
    Engine::Ref<BaseBuildIndicator> indicator;
    Engine::Ref<GameObject> marker;
};

TEST_F(BaseEntrance, ANewPlayersCrystalsOpenTheBaseAtOnce) {
    BuildStartScreen();
    EXPECT_EQ(indicator->MinRes, 100);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(base->Interactable());
    EXPECT_TRUE(SaveFile::Load<bool>(BaseBuildIndicator::kOpenKey, false));
}

TEST_F(BaseEntrance, ThePlayerWhoNeverHadEnoughFindsItShutAndOnceOpenItStaysOpen) {
    BuildResources::SetBuildRes(40);
    BuildStartScreen();
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(base->Interactable());
    EXPECT_FALSE(SaveFile::Load<bool>(BaseBuildIndicator::kOpenKey, false));
    ShowStartScreen(100);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(base->Interactable());
    ShowStartScreen(0);
    EXPECT_FALSE(Marked()) << "nothing to build with";
    EXPECT_TRUE(base->Interactable()) << "spending the crystals does not close the base";
}

}  // namespace
