// The five-day login line as the HUD builds it, on a real store: what each day pays, how the line
// moves on with free claims, and what a claim through a video changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/skins/SkinCollectorBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/panels/DayLineReward.h"
#include "game/panels/DayReward.h"
#include "game/panels/TimeManagers.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/ui/InGameUI.h"
#include "tests/panels/PanelKit.h"

namespace {

using Engine::Prefs;
using Kestrow::DayLineReward;
using Voral::Currency::BuildResources;
using Voral::Currency::Money;
using Voral::Skins::ShipSkin;
using Voral::Skins::SkinCollector;
using Voral::Skins::SkinPrefs;
using Voral::Skins::SkinSystem;

// Presses the day buttons of the reward line as a player would and checks the balances, the stored
// day and the stored claim moment after each press. Time is moved by rewriting the claim moment in
// the store, never by waiting, and the HUD is rebuilt so that the panel reads the store again.
// NextRun also clears the flag that the panel was shown, while NextScene keeps it. A test
// therefore sets its prefs first, rebuilds where it needs a new run, opens the panel and then
// claims.
class DayLine : public Tests::PanelWorld {
protected:
    // The material of the raft's first rail.
    static std::shared_ptr<Engine::Material> Rails(const Voral::Core::Raft& raft) {
        std::shared_ptr<Engine::Material> first;
        // The visit goes on after the first hit, so `!first` keeps later rails from replacing it.
        // A raft without rail renderers gives null.
        raft.ActionWithBorderRenderer([&](Engine::MeshRenderer* renderer) {
            if (renderer != nullptr && !first) {
                first = renderer->SharedMaterial();
            }
        });
        return first;
    }

    DayLine() { Build(); }

    void Open() {
        // The days start on a frame after the panel is shown, so their buttons can be read once
        // that frame has run.
        hud.hud->showDayRewardPanel();
        Frames();
    }
    // Days count from 1 and the layout's list from 0, so day 4 is hud.days[3].
    DayLineReward& Day(int index) const { return *hud.days[static_cast<std::size_t>(index - 1)]; }
    bool Offered(int index) const { return Shown(&Day(index).GetButton->GetGameObject()); }
    // The day claimed last; it is back at 0 once day 5 has been claimed.
    int Line() const { return Prefs::GetInt(DayLineReward::kDayKey); }
    // A fatal assertion leaves just this helper, so after a refused press the test itself carries
    // on and its later checks may fail as well.
    void Claim(int index) { ASSERT_TRUE(Day(index).GetButton->Press()); }
    // The last claim `hours` ago, as if the clock had moved on.
    static void ClaimedHoursAgo(double hours) {
        // Goes through the same call that records a claim, with a moment in the past: 24.0 hours
        // becomes 86400 seconds before now.
        TimeManagers::OnUsedFreeSpin(Engine::DateTime::UtcNow().AddSeconds(-hours * 3600.0));
    }
};

TEST_F(DayLine, DayOnePaysTwoHundredMoneyAndADayLaterDayTwoIsOffered) {
    Open();
    ASSERT_TRUE(Shown(hud.dayRewardPanel));
    EXPECT_TRUE(Offered(1));
    for (int day = 2; day <= 5; ++day) {
        EXPECT_FALSE(Offered(day)) << day;
    }
    // Read just before the claim, so the check holds whatever balance the store starts with.
    const int money = Money::SoftCurrency();
    Claim(1);
    EXPECT_EQ(Money::SoftCurrency(), money + 200);
    EXPECT_EQ(Line(), 1);
    EXPECT_FALSE(Prefs::GetString(TimeManagers::kFreeSkinKey).empty());
    EXPECT_FALSE(TimeManagers::HasFreeSpin());
    EXPECT_FALSE(Day(1).GetButton->Interactable());
    EXPECT_EQ(Day(1).GetButtonImage->Sprite(), "claimed");
    EXPECT_EQ(Day(1).MoneyText->GetText(), std::to_string(money + 200));
    Frames();
    const std::string timer = hud.dayReward->timeText->GetText();
    // rfind with position 0 can match at the very start alone, so this checks the prefix and
    // leaves out the running countdown after it.
    EXPECT_EQ(timer.rfind("每日奖励CD：", 0), 0u) << timer;

    ClaimedHoursAgo(23.0);
    // A new run clears the shown flag, so the panel stays hidden here because of the wait and not
    // because it was already seen.
    NextRun();
    Open();
    EXPECT_FALSE(Shown(hud.dayRewardPanel)) << "no claim is free yet";
    EXPECT_FALSE(Kestrow::DayReward::show) << "a panel that closed itself at once was not shown";

    // The panel reads the clock after this line does, so at least the full 24 hours have passed by
    // then and the claim is free.
    ClaimedHoursAgo(24.0);
    NextRun();
    Open();
    ASSERT_TRUE(Shown(hud.dayRewardPanel));
    EXPECT_FALSE(Offered(1));
    EXPECT_TRUE(Offered(2));
    EXPECT_FALSE(Day(1).BGButton->Interactable()) << "day 1 wears the claimed mark";
    // The claimed mark is an image on the day's first child, apart from the button image checked
    // after the claim.
    const auto* mark = Day(1).GetGameObject().GetChild(0).GetComponent<Engine::Image>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Sprite(), "claimed");
}

TEST_F(DayLine, EachDayPaysItsRewardAndTheFifthClosesTheLine) {
    struct Case {
        int day;
        int money;
        int crystals;
        int lineAfter;
    };
    // Days 2, 4 and 5 leave both balances alone, day 3 adds 200 crystals, and day 5 puts the line
    // back to 0 instead of 5.
    for (const Case& c : {Case{2, 0, 0, 2}, Case{3, 0, 200, 3}, Case{4, 0, 0, 4}, Case{5, 0, 0, 0}}) {
        SCOPED_TRACE(c.day);
        // The line holds the day claimed last, so storing 2 offers day 3. Deleting the claim
        // moment makes a claim free at once. Both have to be stored before the rebuild and Open,
        // as the days read them when they start.
        Prefs::SetInt(DayLineReward::kDayKey, c.day - 1);
        Prefs::DeleteKey(TimeManagers::kFreeSkinKey);
        NextRun();
        Open();
        ASSERT_TRUE(Offered(c.day));
        const int money = Money::SoftCurrency();
        const int crystals = BuildResources::BuildRes();
        Claim(c.day);
        EXPECT_EQ(Money::SoftCurrency(), money + c.money);
        EXPECT_EQ(BuildResources::BuildRes(), crystals + c.crystals);
        EXPECT_EQ(Line(), c.lineAfter);
        EXPECT_FALSE(TimeManagers::HasFreeSpin());
    }
    // After the fifth day the next free claim starts again at day 1.
    Prefs::DeleteKey(TimeManagers::kFreeSkinKey);
    NextRun();
    Open();
    EXPECT_TRUE(Offered(1));
}

TEST_F(DayLine, DayFourUnlocksAndWearsARaftColourOfTheDataOnThePlayersShip) {
    Tilefleet::Content::SkinCollectorBuilder::Build();
    auto& player = *Engine::GameObject::Instantiate("Vessels/Player").GetComponent<Voral::Core::Ship>();
    const SkinSystem& skin = ShipSkin::GetSkin(player);
    // The rounds check the range and that the stored, unlocked and worn colours agree, not a
    // particular colour, so the test holds whichever one a claim gives.
    for (int round = 0; round < 20; ++round) {
        Prefs::SetInt(DayLineReward::kDayKey, 3);
        Prefs::DeleteKey(TimeManagers::kFreeSkinKey);
        NextRun();
        // Each rebuild makes new day objects, so the ship has to be handed over again, before Open
        // starts them. The ship itself outlives the rebuild, which destroys just the canvas, the
        // event system and the button observers.
        Day(4).Player = &player;
        Open();
        Claim(4);
        // The default of -1 turns a missing key into a failure of the next check, before the
        // number is used to look up a colour.
        const int colour = Prefs::GetInt(SkinPrefs::kActiveSkin, -1);
        ASSERT_GE(colour, 0);
        ASSERT_LT(colour, Day(4).ColourCount);
        EXPECT_TRUE(SkinPrefs::IsUnlocked(SkinPrefs::kUnlockedSkin, colour));
        EXPECT_EQ(skin.SkinMaterialID, colour);
        // Compares pointers: the ship has to wear the very material of the collector, not an equal
        // copy.
        EXPECT_EQ(skin.UnitMaterial.get(), SkinCollector::GetColorUnit(colour).get());
        EXPECT_EQ(Rails(*player.Rafts.front()).get(), SkinCollector::GetColor(colour).get())
            << "the ship is repainted";
    }
}

TEST_F(DayLine, AVideoClaimPaysTheDayAgainWithoutMovingTheLineOrTheWait) {
    Open();
    Claim(1);
    // Kept as text, so the comparison after the video shows that the wait was not started again.
    const std::string claimed = Prefs::GetString(TimeManagers::kFreeSkinKey);
    const int money = Money::SoftCurrency();
    ASSERT_TRUE(Shown(&Day(1).AdGet->GetGameObject()));
    EXPECT_FALSE(Shown(&Day(2).AdGet->GetGameObject())) << "only the day offered has the video";
    ASSERT_TRUE(Day(1).AdGet->Press());
    EXPECT_EQ(Money::SoftCurrency(), money) << "nothing before the video ends";
    Watch();
    EXPECT_EQ(Money::SoftCurrency(), money + 200);
    EXPECT_EQ(Line(), 1);
    // Video claims are counted per day, under the key with the day's number appended.
    EXPECT_EQ(Prefs::GetInt(std::string(DayLineReward::kDayAdKey) + "1"), 1);
    EXPECT_EQ(Prefs::GetString(TimeManagers::kFreeSkinKey), claimed);
    // The mark of a video claim is taken down once it has paid, so it does not carry over to the
    // next claim.
    EXPECT_FALSE(Day(1).isAdGetReward);
}

TEST_F(DayLine, WithNoClaimFreeTheVideoIsOnTheDayClaimedLast) {
    Prefs::SetInt(DayLineReward::kDayKey, 2);
    // The panel opens with a claim free, and the claim is made elsewhere before its days start.
    hud.hud->showDayRewardPanel();
    // The order matters: with the claim made before the panel opens, the panel would close itself,
    // as it does 23 hours after a claim in the first test.
    ClaimedHoursAgo(1.0);
    Frames();
    ASSERT_TRUE(Shown(hud.dayRewardPanel));
    for (int day = 1; day <= 5; ++day) {
        EXPECT_FALSE(Offered(day)) << day;
        EXPECT_EQ(Shown(&Day(day).AdGet->GetGameObject()), day == 2) << day;
    }
    const int crystals = BuildResources::BuildRes();
    ASSERT_TRUE(Day(2).AdGet->Press());
    Watch();
    EXPECT_EQ(BuildResources::BuildRes(), crystals) << "day 2 pays nothing";
    EXPECT_EQ(Line(), 2);
}

TEST_F(DayLine, ThePanelShowsItselfOncePerRun) {
    Open();
    ASSERT_TRUE(Shown(hud.dayRewardPanel));
    ASSERT_TRUE(hud.dayRewardPanel->GetTransform()
                    .Find("CloseButton")
                    ->GetGameObject()
                    .GetComponent<Engine::Button>()
                    ->Press());
    EXPECT_FALSE(Shown(hud.dayRewardPanel));
    EXPECT_TRUE(Kestrow::DayReward::show);
    // Same run, so the shown flag survives the rebuild; the NextRun further down clears it and the
    // panel opens again.
    NextScene();
    Open();
    EXPECT_FALSE(Shown(hud.dayRewardPanel)) << "a claim is free, but the panel was shown in this run";
    NextRun();
    Open();
    EXPECT_TRUE(Shown(hud.dayRewardPanel));
}

TEST_F(DayLine, AVideoThatIsNotShownLeavesTheNextClaimAFreeOne) {
    Open();
    // Another offer's video has just been asked for: the bridge refuses the next for two seconds.
    ASSERT_TRUE(Orix::TumoSDKManager::Instance()->ShowReward("", [] {}));
    ASSERT_TRUE(Day(1).AdGet->Press());
    Watch();
    Claim(1);
    EXPECT_EQ(Line(), 1) << "a free claim moves the line on";
    EXPECT_FALSE(TimeManagers::HasFreeSpin()) << "and starts the wait";
    // The video counter stays at 0, which shows that the claim went down the free path.
    EXPECT_EQ(Prefs::GetInt(std::string(DayLineReward::kDayAdKey) + "1"), 0);
}

}  // namespace
