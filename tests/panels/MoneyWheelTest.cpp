// The money wheel as the HUD builds it: a video buys the spin, the sector the pointer stops on
// boosts every chest picked up afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/panels/GetRamMoney.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/world/MoneyDebris.h"
#include "tests/panels/PanelKit.h"

namespace {

using Kestrow::GetRamMoney;
using Voral::Currency::Money;

// Opens the money wheel, buys a spin with a video and checks the multiplier, the texts and what a
// chest pays afterwards. Tests that need a known result fix the pointer's angle before opening the
// wheel; the others let it swing. The boost is measured from outside, by cashing in a chest of 10
// and comparing the balance.
class MoneyWheel : public Tests::PanelWorld {
protected:
    MoneyWheel() { Build(); }

    GetRamMoney& Wheel() const { return *hud.wheel; }
    // The pointer held at `angle` while it spins.
    void HoldAt(float angle) const {
        // With both speeds at zero nothing moves the pointer, so the angle set here is still the
        // one read when the spin ends.
        Wheel().speed = 0.0f;
        Wheel().jianjinSpeed = 0.0f;
        Wheel().currentFloat = angle;
    }
    void Open() {
        hud.wheelPanel->SetActive(true);
        Frames();
    }
    // The video, then the four seconds the pointer spins faster.
    void Spin() {
        ASSERT_TRUE(Wheel().Ad->Press());
        Watch();
        // The extra 0.1 seconds put the check safely past the end of the spin.
        Seconds(Wheel().spinSeconds + 0.1);
    }
    // What a chest of 10 pays.
    int ChestOfTen() {
        Engine::GameObject& object = Engine::GameObject::Create("MoneyDebris");
        auto& chest = object.AddComponent<Voral::World::MoneyDebris>();
        chest.count = 10;
        const int before = Money::SoftCurrency();
        // Deactivating the chest makes it pay, so its count has to be set before. With a
        // multiplier of 4 the balance grows by 40.
        chest.Deactivate();
        Frames();
        return Money::SoftCurrency() - before;
    }
};

TEST_F(MoneyWheel, TheSectorThePointerStopsOnMultipliesEveryChest) {
    struct Case {
        float angle;
        int multiplier;
    };
    // The last three cases sit on the borders: 80 still belongs to the first sector, while 40.0
    // falls to the second and 40.1 to the first.
    for (const Case& c : {Case{60.0f, 4}, Case{20.0f, 3}, Case{-20.0f, 2}, Case{-60.0f, 5}, Case{80.0f, 4},
                          Case{40.1f, 4}, Case{40.0f, 3}}) {
        SCOPED_TRACE(c.angle);
        // A fresh HUD for each case, so the stopped pointer and the boost of the last one do not
        // carry over.
        NextScene();
        HoldAt(c.angle);
        Open();
        EXPECT_TRUE(Shown(&Wheel().Ad->GetGameObject()));
        EXPECT_FALSE(Shown(Wheel().jieguo));
        Spin();
        EXPECT_TRUE(Wheel().Stop);
        EXPECT_EQ(Wheel().MoneyBuffindex, c.multiplier);
        EXPECT_EQ(Wheel().Des->GetText(), "恭喜你获得了" + std::to_string(c.multiplier) + "倍金币Buff");
        EXPECT_TRUE(Shown(Wheel().jieguo));
        EXPECT_TRUE(Shown(&Wheel().Ok->GetGameObject()));
        EXPECT_FALSE(Shown(&Wheel().No->GetGameObject()));
        ASSERT_TRUE(Wheel().Ok->Press());
        EXPECT_FALSE(Shown(hud.wheelPanel));
        EXPECT_EQ(ChestOfTen(), 10 * c.multiplier);
        // Past the bridge's two seconds between videos, which stand still while the game waits.
        Seconds(2.1);
    }
}

TEST_F(MoneyWheel, ThePointerSwingsBetweenItsLimitsAndStopsForGood) {
    Open();
    float low = 0.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        low = std::min(low, Wheel().currentFloat);
        high = std::max(high, Wheel().currentFloat);
    }
    // The pointer moves in steps, a frame at a time, so the extremes seen may miss the limits by a
    // little.
    EXPECT_NEAR(high, Wheel().maxRoa, 3.0f);
    EXPECT_NEAR(low, Wheel().minRoa, 3.0f);
    // The pointer's tip leans the way the pointer turned: left of the hub for a positive angle.
    const float tip = Wheel().needle.back()->AnchoredPosition().x - Wheel().hub.x;
    EXPECT_EQ(tip<0.0f, Wheel().currentFloat> 0.0f);
    Spin();
    const float stopped = Wheel().currentFloat;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Wheel().currentFloat, stopped);
}

TEST_F(MoneyWheel, NoThanksClosesTheWheelWithoutABoost) {
    Open();
    ASSERT_TRUE(Wheel().No->Press());
    EXPECT_FALSE(Shown(hud.wheelPanel));
    EXPECT_FALSE(hud.hud->isMoneyBuff);
    // Ten for a chest of ten: without a boost the count is paid as it is.
    EXPECT_EQ(ChestOfTen(), 10);
}

TEST_F(MoneyWheel, APointerStoppedOutsideTheSectorsLeavesChestsUnboosted) {
    // 85 lies beyond the first sector's edge at 80, so no sector matches.
    HoldAt(85.0f);
    Open();
    Spin();
    EXPECT_EQ(Wheel().MoneyBuffindex, 0);
    EXPECT_EQ(Wheel().Des->GetText(), "恭喜你获得了0倍金币Buff");
    EXPECT_FALSE(hud.hud->isMoneyBuff);
    ASSERT_TRUE(Wheel().Ok->Press());
    // An index of 0 means no boost and not a factor of 0, so the chest still pays its 10.
    EXPECT_EQ(ChestOfTen(), 10);
}

TEST_F(MoneyWheel, TheGameWaitsUnderTheWheelWhichSpinsOnRealTime) {
    Open();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    const float before = Wheel().currentFloat;
    Frames(10);
    EXPECT_NE(Wheel().currentFloat, before) << "the pointer swings while the game waits";
    Spin();
    EXPECT_TRUE(Wheel().Stop) << "the spin's four seconds pass while the game waits";
    // The end of the spin does not resume the game; pressing Ok does.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Wheel().Ok->Press());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
