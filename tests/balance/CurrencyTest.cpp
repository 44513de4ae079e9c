/*
 * Tests the two currencies, money kept in the preferences and crystals kept in the save file, from
 * a new player's balance to payouts at the largest int. Crystals can be reached through two
 * classes that share one stored value: one raises a change event, the other tells a registered
 * counter. Tests often write the stores directly to set a balance without raising events, then buy
 * or pay and compare balance and event count. The events and the counter are static, so the
 * fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "game/balance/BaseBuildResources.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TempDir.h"

using Voral::Currency::Money;
using Crystals = Voral::Currency::BuildResources;
using BaseCrystals = ::BuildResources;

namespace {

// Both currencies on fresh, empty stores, with their change events counted.
class CurrencyFixture : public testing::Test {
protected:
    CurrencyFixture() {
        // The handlers capture this fixture, so they must be removed before it goes away; the
        // destructor does so.
        Money::OnMoneyChange.Add([this] { ++moneyEvents; });
        Crystals::OnBuildResourcesChange.Add([this] { ++crystalEvents; });
    }
    ~CurrencyFixture() override {
        Money::OnMoneyChange.Clear();
        Crystals::OnBuildResourcesChange.Clear();
        // The registration is static too and would otherwise still name a counter from this test.
        BaseCrystals::SetCounter(nullptr);
    }

    int moneyEvents = 0;
    int crystalEvents = 0;
};

class MoneyTest : public CurrencyFixture {};

TEST_F(MoneyTest, NewPlayerHasNoMoneyAndCanAffordNothingButFree) {
    EXPECT_EQ(Money::SoftCurrency(), 0);
    EXPECT_TRUE(Money::isEnoughMoney(0));
    EXPECT_FALSE(Money::isEnoughMoney(1));
}

TEST_F(MoneyTest, WritingTheBalanceStoresItUnderMoneyAndRaisesTheEventOnce) {
    // A balance below zero is stored as it is, not raised to 0.
    Money::SetSoftCurrency(-30);
    EXPECT_EQ(Engine::Prefs::GetInt("Money"), -30);
    EXPECT_EQ(Money::SoftCurrency(), -30);
    EXPECT_EQ(moneyEvents, 1);
    // Written behind the class's back: the next read must return 70, so the balance may not be
    // cached.
    Engine::Prefs::SetInt("Money", 70);
    EXPECT_EQ(Money::SoftCurrency(), 70);
}

struct PurchaseCase {
    int balance;
    int price;
    bool bought;
    int left;
};

// GoogleTest finds this function by the argument's type and uses it to describe a failing case.
void PrintTo(const PurchaseCase& purchase, std::ostream* out) {
    *out << "balance " << purchase.balance << ", price " << purchase.price;
}

class MoneyPurchase : public CurrencyFixture, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(MoneyPurchase, SucceedsOnlyWhenTheBalanceCoversThePrice) {
    // Setting the balance through the store raises no event, so the count checked below belongs to
    // the purchase alone.
    Engine::Prefs::SetInt("Money", GetParam().balance);
    EXPECT_EQ(Money::TryBuyForMoney(GetParam().price), GetParam().bought);
    EXPECT_EQ(Money::SoftCurrency(), GetParam().left);
    // A refused purchase must stay silent as well as leave the balance alone.
    EXPECT_EQ(moneyEvents, GetParam().bought ? 1 : 0);
}

class CrystalPurchase : public CurrencyFixture, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(CrystalPurchase, SucceedsOnlyWhenTheBalanceCoversThePrice) {
    Engine::SaveFile::Save("BuildRes", GetParam().balance);
    EXPECT_EQ(Crystals::TryBuyForMoney(GetParam().price), GetParam().bought);
    EXPECT_EQ(Crystals::BuildRes(), GetParam().left);
    EXPECT_EQ(crystalEvents, GetParam().bought ? 1 : 0);
}

// The rows lie around the limit: exactly enough, one short, one over, and something free with
// nothing in hand. A balance of -5 does not cover even a price of 0.
const auto kPurchases = testing::Values(PurchaseCase{50, 50, true, 0}, PurchaseCase{49, 50, false, 49},
                                        PurchaseCase{51, 50, true, 1}, PurchaseCase{0, 0, true, 0},
                                        PurchaseCase{-5, 0, false, -5});
INSTANTIATE_TEST_SUITE_P(Money, MoneyPurchase, kPurchases);
INSTANTIATE_TEST_SUITE_P(BuildResources, CrystalPurchase, kPurchases);

TEST_F(MoneyTest, NegativePriceIsAProgrammerError) {
    Engine::Prefs::SetInt("Money", 100);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int. Negating
    // it would overflow, so the price has to be refused before any arithmetic.
    EXPECT_THROW(Money::TryBuyForMoney(-2'147'483'647 - 1), std::logic_error);
    EXPECT_THROW(Crystals::TryBuyForMoney(-1), std::logic_error);
    // The exception must come before the balance is touched.
    EXPECT_EQ(Money::SoftCurrency(), 100);
}

class BuildResourcesTest : public CurrencyFixture {
protected:
    // Stands in for the base scene's crystal counter.
    class Counter : public Engine::Component, public IBuildResourcesCounter {
    public:
        // Reads the balance at the moment of the call, so the list also shows that the value was
        // written before the counter was told.
        void Redisplay() override { shown.push_back(BaseCrystals::BuildRes()); }
        std::vector<int> shown;
    };

    Engine::Application app;
};

TEST_F(BuildResourcesTest, NewPlayerStartsWith110CrystalsKeptInTheSaveFile) {
    // Nothing has been stored yet, so 110 is the default that a read falls back to.
    EXPECT_EQ(Crystals::BuildRes(), 110);
    EXPECT_EQ(BaseCrystals::BuildRes(), 110);
    Crystals::SetBuildRes(95);
    EXPECT_EQ(Engine::SaveFile::Load<int>("BuildRes"), 95);
    EXPECT_FALSE(Engine::Prefs::HasKey("BuildRes"));
    EXPECT_EQ(BaseCrystals::BuildRes(), 95);
    EXPECT_EQ(crystalEvents, 1);
}

TEST_F(BuildResourcesTest, BaseWriteWithoutACounterOnlyWritesTheValue) {
    // With no counter registered the write must still go through, and this class does not raise
    // the other one's event.
    BaseCrystals::SetBuildRes(240);
    EXPECT_EQ(Crystals::BuildRes(), 240);
    EXPECT_EQ(crystalEvents, 0);
}

TEST_F(BuildResourcesTest, BaseWriteTellsTheRegisteredCounterUntilItIsGone) {
    auto& counter = Engine::GameObject::Create("crystals").AddComponent<Counter>();
    BaseCrystals::SetCounter(&counter);
    BaseCrystals::SetBuildRes(130);
    // This write raises the event but does not reach the counter, so the counter's list holds 130
    // and nothing for 120.
    Crystals::SetBuildRes(120);
    EXPECT_EQ(counter.shown, std::vector<int>{130});
    EXPECT_EQ(crystalEvents, 1);

    Engine::Object::Destroy(&counter.GetGameObject());
    // The frame completes the destruction. The registration was not withdrawn by the test, so the
    // next write has to cope with a counter that no longer exists.
    app.RunFrames(1);
    BaseCrystals::SetBuildRes(10);
    EXPECT_EQ(Crystals::BuildRes(), 10);
}

// Every way a payout reaches a balance, on stores in a temporary folder: a payout that would pass
// the largest int leaves the balance there, and one just short of it is paid in full.
enum class Payout { Chest, BoostedChest, Money, Crystals, BaseCrystals };

// One payout on top of a balance, with the balance expected afterwards. The name becomes part of
// the test's name, so it must be unique and made of letters and digits.
struct LimitCase {
    const char* name;
    Payout path;
    int balance;
    int amount;
    int expected;
};

void PrintTo(const LimitCase& limit, std::ostream* out) {
    *out << limit.name;
}

class PayoutAtTheIntLimit : public CurrencyFixture, public testing::WithParamInterface<LimitCase> {
protected:
    static constexpr int kBoost = 3;

    // The storage is opened through a helper because GoogleTest's fatal assertions return from the
    // function and cannot be used in a constructor.
    PayoutAtTheIntLimit() { Open(); }
    ~PayoutAtTheIntLimit() override {
        // Closed here, while the temporary folder still exists; members are destroyed after this
        // body.
        Engine::Storage::Close();
        // A static flag, which would carry over into later tests if it stayed set.
        Orix::TumoSDKManager::isNoTouch = false;
    }

    void Open() { ASSERT_TRUE(Engine::Storage::Open(folder.Path())); }
    static bool PaysCrystals(Payout path) { return path == Payout::Crystals || path == Payout::BaseCrystals; }
    static int Balance(Payout path) {
        return PaysCrystals(path) ? Crystals::BuildRes() : Money::SoftCurrency();
    }

    // Sets the starting balance through the currency's own setter, then pays along the path under
    // test. The two crystal paths share one balance, and both chest paths pay money.
    void Pay(const LimitCase& limit) {
        if (PaysCrystals(limit.path)) {
            Crystals::SetBuildRes(limit.balance);
        } else {
            Money::SetSoftCurrency(limit.balance);
        }
        switch (limit.path) {
            case Payout::Chest:
            case Payout::BoostedChest: {
                // A returning player: the HUD's first-run money was given long ago.
                Engine::Prefs::SetInt(Voral::UI::InGameUI::kMoneyDefaultKey, 1);
                auto& hud = Engine::GameObject::Create("HUD").AddComponent<Voral::UI::InGameUI>();
                // The factor is set for both chest paths, but the flag decides whether it counts:
                // a chest of 100 pays 300 with the boost and 100 without.
                hud.isMoneyBuff = limit.path == Payout::BoostedChest;
                hud.isMoneyBuffCount = kBoost;
                hud.TakeChest(limit.amount);
                break;
            }
            case Payout::Money:
                Money::AddSoftCurrency(limit.amount);
                break;
            case Payout::Crystals:
                Crystals::AddBuildRes(limit.amount);
                break;
            case Payout::BaseCrystals:
                BaseCrystals::AddBuildRes(limit.amount);
                break;
        }
    }

    Tests::TempDir folder;
    Engine::Application app;
};

TEST_P(PayoutAtTheIntLimit, StopsAtTheLargestIntAndIsStoredSo) {
    Pay(GetParam());
    EXPECT_EQ(Balance(GetParam().path), GetParam().expected);
    // Closing and opening again makes the second check read what reached the disk, not what was
    // held in memory.
    Engine::Storage::Close();
    Open();
    EXPECT_EQ(Balance(GetParam().path), GetParam().expected);
}

// A boosted chest on 2147483347 adds 3 * 100 and lands exactly on the limit of 2147483647. On an
// empty purse, 3 * 1000000000 is already too large for an int before it is added, so the
// multiplication needs the limit as well as the sum. From 2000000000, a chest of 100000000 would
// still fit unboosted and passes the limit through the boost alone.
INSTANTIATE_TEST_SUITE_P(
    Currency, PayoutAtTheIntLimit,
    testing::Values(
        LimitCase{"ChestPastTheLimit", Payout::Chest, 2'147'483'600, 100, INT_MAX},
        LimitCase{"ChestUpToTheLimit", Payout::Chest, 2'147'483'547, 100, INT_MAX},
        LimitCase{"ChestJustShort", Payout::Chest, 2'147'483'500, 100, 2'147'483'600},
        LimitCase{"BoostedChestPastTheLimit", Payout::BoostedChest, 2'000'000'000, 100'000'000, INT_MAX},
        LimitCase{"BoostPastTheLimitOnAnEmptyPurse", Payout::BoostedChest, 0, 1'000'000'000, INT_MAX},
        LimitCase{"BoostedChestUpToTheLimit", Payout::BoostedChest, 2'147'483'347, 100, 2'147'483'647},
        LimitCase{"MoneyPastTheLimit", Payout::Money, 2'147'483'600, 100, INT_MAX},
        LimitCase{"CrystalsPastTheLimit", Payout::Crystals, 2'147'483'600, 100, INT_MAX},
        LimitCase{"BaseCrystalsPastTheLimit", Payout::BaseCrystals, 2'147'483'600, 100, INT_MAX},
        LimitCase{"BaseCrystalsJustShort", Payout::BaseCrystals, 2'147'483'000, 600, 2'147'483'600}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
