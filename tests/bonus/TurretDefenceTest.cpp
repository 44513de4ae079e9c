/*
 * Tests the turret defence run, first its plain formulas and then the whole scene. The spawner
 * sends swimmers in waves and keeps the number still to come, the living, the dead and the tower's
 * life. From these the level system decides between won and lost and shows the result panel, whose
 * buttons pay out and return to the game. Several tests write the spawner's numbers directly to
 * reach a state quickly, then run frames so that the level system acts on them. Load must come
 * before StartRun, and no wave comes until the start button is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BonusPilot.h"
#include "content/scenes/TurretBonusScene.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/bonus/BonusTurretController.h"
#include "game/bonus/BonusUpgradeSystem.h"
#include "game/bonus/Rocket.h"
#include "tests/bonus/BonusKit.h"

namespace {

using Result = BonusLevelSystem::Result;
using Tilefleet::Content::TurretBonusScene;

// The cases fit 18 * (level + 1) with a cap of 90, which level 4 reaches exactly with 18 * 5.
// Tower life fits 10 * (level + 1), so level 2 gives 30.
TEST(BonusEnemySpawner, RunsHaveEighteenSwimmersALevelAndNeverMoreThanNinety) {
    const std::vector<std::pair<int, int>> cases = {{0, 18}, {1, 36}, {3, 72}, {4, 90}, {12, 90}};
    for (const auto& [level, swimmers] : cases) {
        EXPECT_EQ(BonusEnemySpawner::SwimmersFor(level), swimmers) << "level " << level;
    }
    EXPECT_FLOAT_EQ(BonusEnemySpawner::TowerLifeFor(0), 10.0f);
    EXPECT_FLOAT_EQ(BonusEnemySpawner::TowerLifeFor(2), 30.0f);
}

// The cases fit a factor of tower level + 1, plus 20 times the shown level while that is 5 or
// less. For {2, 5} this is 3 + 100 = 103, and times 100 it is 10300. For {2, 6} the bare 3 stays
// below 4 and is not multiplied, while {3, 6} reaches 4 and becomes 400.
TEST(BonusEnemy, TheDamageOfAStepInATriggerFollowsTheTowerLevelAndTheShownLevel) {
    struct Case {
        int upgrade;
        int shownLevel;
        float factor;
    };
    // Up to shown level 5 the factor passes 4 and is multiplied by 100; after it only from tower
    // level 3 on.
    const std::vector<Case> cases = {{0, 1, 2100.0f}, {0, 3, 6100.0f}, {2, 5, 10300.0f},
                                     {0, 6, 1.0f},    {2, 6, 3.0f},    {3, 6, 400.0f}};
    for (const Case& c : cases) {
        const float factor = BonusEnemy::DamageFactor(c.upgrade, c.shownLevel);
        EXPECT_FLOAT_EQ(factor, c.factor) << "tower level " << c.upgrade << ", shown level " << c.shownLevel;
        EXPECT_FLOAT_EQ(BonusEnemy::DamagePerStep(factor, 0.02f), 0.02f * (c.factor * 0.5f + 0.5f) * 0.6f);
    }
    EXPECT_NEAR(BonusEnemy::DamagePerStep(2100.0f, 0.02f), 12.606f, 1e-4f);
}

// Power is the life a stopped swimmer takes from the tower per second. It ends at 0 for high tower
// levels, because a negative value would add life to the tower.
TEST(BonusEnemy, SwimmersAtTheTowerDrainItAndAStrongTowerAtALowLevelIsNotHealed) {
    EXPECT_FLOAT_EQ(BonusEnemy::PowerFor(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(BonusEnemy::PowerFor(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(BonusEnemy::PowerFor(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(BonusEnemy::PowerFor(7, 0), 0.0f);
}

TEST(BonusLevelSystem, TheResultLabelsShowTheKillsAndTheDoubledPayoutsBoundedLabel) {
    // The doubled label is bounded to 30..200 while the doubled payout is twice the kills.
    EXPECT_EQ(BonusLevelSystem::CoinLabel(12), "+12");
    // The bounds apply to the kills as counted: 12 is raised to 30, 250 is cut to 200, and 77
    // passes unchanged.
    EXPECT_EQ(BonusLevelSystem::BonusCoinLabel(12), "+30");
    EXPECT_EQ(BonusLevelSystem::CoinLabel(250), "+250");
    EXPECT_EQ(BonusLevelSystem::BonusCoinLabel(250), "+200");
    EXPECT_EQ(BonusLevelSystem::BonusCoinLabel(77), "+77");
}

// The turret-defence scene as the build list makes it, with the stored tower level and level set
// before it loads.
class TurretDefence : public Tests::BonusScenes {
protected:
    // Both values are stored first because the scene reads them as it starts. Another call
    // replaces the scene and refreshes the three pointers, so references taken from the earlier
    // scene must not be used after it.
    void Load(int upgrade = 0, int level = 0) {
        Engine::Prefs::SetInt("BonusUpgrade", upgrade);
        Engine::Prefs::SetInt("Level", level);
        app.Scenes().LoadSceneNow(kTurretScene);
        Frames(2);
        system = Engine::GameObject::FindObjectOfType<BonusLevelSystem>();
        upgrades = Engine::GameObject::FindObjectOfType<BonusUpgradeSystem>();
        ASSERT_NE(system, nullptr);
        spawner = system->bonus.Get();
    }
    void StartRun() {
        Press(TurretBonusScene::kStartButton);
        Frames(1);
    }
    void Press(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Press()) << name;
    }
    // Runs until every wave has come.
    void AllWaves() {
        // The test is > 0 and not != 0 because a wave bigger than the remainder takes the count
        // below zero. The limit of 3600 frames ends the loop if the waves stop coming.
        for (int i = 0; i < 60 * 60 && spawner->count > 0; ++i) {
            Frames(1);
        }
    }
    Engine::GameObject& Hitter() { return *Engine::GameObject::Find("Hitter"); }
    // An unset label gives a readable text, so a comparison fails with a message instead of a null
    // access.
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) {
        const Engine::Text* shown = text.Get();
        return shown != nullptr ? shown->GetText() : std::string("(no text)");
    }
    // Puts a swimmer at `at` with so little life left that one step in a trigger kills it.
    static void Weaken(BonusEnemy& swimmer, Engine::Vector3 at) {
        swimmer.rb->SetPosition(at);
        swimmer.GetTransform().SetPosition(at);
        // Less than the weakest step does: factor 1 over 0.02 seconds is 0.012 damage.
        swimmer.hp = 0.01f;
    }

    BonusLevelSystem* system = nullptr;
    BonusEnemySpawner* spawner = nullptr;
    BonusUpgradeSystem* upgrades = nullptr;
};

TEST_F(TurretDefence, LevelZeroHasEighteenSwimmersInSixWavesOfThreeAndATowerLifeOfTen) {
    Load();
    EXPECT_FLOAT_EQ(system->enemyhp, 18.0f);
    EXPECT_FLOAT_EQ(system->lifehp, 10.0f);
    EXPECT_FALSE(system->start);
    // No wave before the run starts.
    Seconds(5.0);
    EXPECT_TRUE(spawner->liveEnemy.empty());

    StartRun();
    // Nobody aims: the tower would fall before the last wave.
    spawner->turrethp = 1000.0f;
    EXPECT_EQ(spawner->liveEnemy.size(), 3u) << "the first wave comes at once";
    Seconds(4.05);
    EXPECT_EQ(spawner->liveEnemy.size(), 6u);
    AllWaves();
    EXPECT_EQ(spawner->count, 0);
    // The dead are added because the tower may have killed some swimmers while the waves came.
    EXPECT_EQ(spawner->liveEnemy.size() + static_cast<std::size_t>(spawner->dead), 18u);
}

TEST_F(TurretDefence, AnUpgradedTowerHasTenMoreLifeALevel) {
    Load(2);
    EXPECT_FLOAT_EQ(spawner->turrethp, 30.0f);
    EXPECT_FLOAT_EQ(system->lifehp, 30.0f);
}

TEST_F(TurretDefence, ARunWithMoreSwimmersThanItCountsIsWonWhenTwoKillsInOneStepPassTheCount) {
    Load();
    // Four offsets: the fifth wave makes 20 swimmers for a run of 18.
    spawner->positions = {{-4.5f, 0.0f, 0.0f}, {-1.5f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, {4.5f, 0.0f, 0.0f}};
    StartRun();
    spawner->turrethp = 1000.0f;
    AllWaves();
    // Five waves of four take the count from 18 to -2.
    ASSERT_EQ(spawner->count, -2);
    ASSERT_GE(spawner->liveEnemy.size(), 3u);
    // One kill short of 18. Two deaths in a single step take the number from 17 to 19 without
    // stopping at 18, so the win has to be tested as at least 18, not as equal to it.
    spawner->dead = 17;
    spawner->turrethp = 1000.0f;
    const Engine::Vector3 spot{0.0f, -0.82f, 9.0f};
    Hitter().GetTransform().SetPosition(spot);
    Weaken(*spawner->liveEnemy[0], spot);
    // Only 0.3 away, so that the hitter's trigger covers both swimmers in one step.
    Weaken(*spawner->liveEnemy[1], spot + Engine::Vector3(0.3f, 0.0f, 0.0f));
    Frames(3);

    EXPECT_EQ(spawner->dead, 19);
    EXPECT_EQ(system->CurrentResult(), Result::Won);
    EXPECT_FALSE(system->start);
}

TEST_F(TurretDefence, ASwimmerInTwoTriggersAtOnceDiesOnceForOneCoin) {
    // Also a swimmer whose body stays solid as it dies (its capsule not linked), which the physics
    // goes on reporting in that step.
    for (const bool capsuleLinked : {true, false}) {
        Load();
        StartRun();
        const int coins = system->startmoney;
        BonusEnemy& swimmer = *spawner->liveEnemy.front();
        if (!capsuleLinked) {
            swimmer.capsule.Reset();
        }
        const Engine::Vector3 spot{0.0f, -0.82f, 12.0f};
        Weaken(swimmer, spot);
        Hitter().GetTransform().SetPosition(spot);
        // The explosion is the second trigger, put on the same spot as the hitter so that both
        // touch the swimmer together.
        Engine::GameObject::Instantiate(TurretBonusScene::kExplosionTemplate, spot);
        Frames(3);

        EXPECT_TRUE(swimmer.dead);
        EXPECT_EQ(spawner->dead, 1) << "capsule linked " << capsuleLinked;
        EXPECT_EQ(system->startmoney, coins + 1);
        EXPECT_EQ(TextOf(system->startmoneytext), std::to_string(coins + 1));
    }
}

TEST_F(TurretDefence, ATowerThatFallsInTheFrameItsLastSwimmerDiesHasWon) {
    Load();
    StartRun();
    spawner->dead = 18;
    // Both end conditions now hold in the same frame, and the win must take precedence.
    spawner->turrethp = 0.0f;
    Frames(1);
    ASSERT_EQ(system->CurrentResult(), Result::Won);
    // Longer than the two seconds a loss takes to show its panel, so a defeat that came late would
    // be seen.
    Seconds(2.5);

    EXPECT_EQ(system->CurrentResult(), Result::Won);
    EXPECT_TRUE(system->Salut->ActiveSelf());
    EXPECT_FALSE(system->Destroyed->ActiveSelf());
    EXPECT_TRUE(system->Win->ActiveSelf());
}

TEST_F(TurretDefence, ATowerWithoutLifeLosesAndTheResultPanelFollowsAfterTwoSeconds) {
    Load();
    StartRun();
    spawner->dead = 5;
    spawner->turrethp = 0.0f;
    Frames(1);
    ASSERT_EQ(system->CurrentResult(), Result::Lost);
    EXPECT_FALSE(system->Tower->ActiveSelf());
    EXPECT_TRUE(system->Destroyed->ActiveSelf());
    // The two checks sit on either side of the two-second delay: still hidden after 1.5 seconds,
    // shown after 2.1.
    Seconds(1.5);
    EXPECT_FALSE(system->Win->ActiveSelf());
    Seconds(0.6);
    EXPECT_TRUE(system->Win->ActiveSelf());
    EXPECT_TRUE(spawner->liveEnemy.empty()) << "the swimmers still at sea go with the result";
    EXPECT_EQ(TextOf(system->deadtext), "5");
    EXPECT_EQ(TextOf(system->cointext), "+5");
    EXPECT_EQ(TextOf(system->coin2xtext), "+30");
}

TEST_F(TurretDefence, StoppedSwimmersDrainTheTowerButASwimmerAtATowerTooStrongForItsLevelTakesNothing) {
    for (const auto& [upgrade, drained] : std::vector<std::pair<int, bool>>{{0, true}, {7, false}}) {
        Load(upgrade);
        StartRun();
        const float life = spawner->turrethp;
        // The first wave at the tower's foot.
        for (const Engine::Ref<BonusEnemy>& swimmer : spawner->liveEnemy) {
            const Engine::Vector3 at = swimmer->GetTransform().Position();
            swimmer->rb->SetPosition({at.x, at.y, 4.9f});
            swimmer->GetTransform().SetPosition({at.x, at.y, 4.9f});
        }
        Seconds(1.0);
        if (drained) {
            // Three swimmers at 0.5 a second for one second take 1.5, so the life of 10 ends near
            // 8.5. The tolerance allows for a few steps more or less.
            EXPECT_NEAR(spawner->turrethp, life - 3 * 0.5f, 0.1f);
        } else {
            EXPECT_FLOAT_EQ(spawner->turrethp, life) << "tower level " << upgrade;
        }
        EXPECT_TRUE(spawner->liveEnemy.front()->stop);
    }
}

TEST_F(TurretDefence, PayoutsAreTheKillsOrTwiceThemForAVideoAndBothGoBackToTheGame) {
    for (const bool video : {false, true}) {
        Load();
        StartRun();
        spawner->dead = 18;
        Seconds(1.5);
        ASSERT_TRUE(system->Win->ActiveSelf());
        const int before = Voral::Currency::Money::SoftCurrency();
        Press(video ? TurretBonusScene::kBonusMoneyButton : TurretBonusScene::kSimpleMoneyButton);
        // The amount is the one pressed for, whatever the count does before the video ends.
        spawner->dead = 40;
        Seconds(video ? 1.5 : 0.1);
        // The payout is 2 * 18 or plain 18; one that read the count late would give 80 or 40.
        EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), before + (video ? 36 : 18)) << "video " << video;
        EXPECT_EQ(ActiveScene(), "Gameplay");
    }
}

TEST_F(TurretDefence, WithoutAVideoTheDoubledPayoutPaysNothingAndThePanelStays) {
    SetPublisherSetting("simulatedSdk.enabled", false);
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    Load();
    StartRun();
    spawner->dead = 18;
    Seconds(1.5);
    const int before = Voral::Currency::Money::SoftCurrency();
    Press(TurretBonusScene::kBonusMoneyButton);
    Seconds(1.5);
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), before);
    EXPECT_EQ(ActiveScene(), "TurretBonus");
    EXPECT_TRUE(system->Win->ActiveSelf());
}

TEST_F(TurretDefence, TheUpgradeOfferShowsThisLevelAndTheNextAndAVideoPutsTheNextTowerUp) {
    Load();
    EXPECT_EQ(TextOf(upgrades->chealth), "10");
    EXPECT_EQ(TextOf(upgrades->nhealth), "20");
    EXPECT_EQ(TextOf(upgrades->cdmg), "11");
    EXPECT_EQ(TextOf(upgrades->ndmg), "22");
    EXPECT_EQ(system->Tower.Get(), upgrades->towers[0].Get());
    Press(TurretBonusScene::kUpgradeButton);
    Seconds(1.5);

    EXPECT_EQ(Engine::Prefs::GetInt("BonusUpgrade"), 1);
    // The level system hides its Tower on a loss, so after the upgrade it has to point to the new
    // one.
    EXPECT_EQ(system->Tower.Get(), upgrades->towers[1].Get());
    EXPECT_TRUE(upgrades->towers[1]->ActiveSelf());
    EXPECT_FALSE(upgrades->towers[0]->ActiveSelf());
    EXPECT_FALSE(upgrades->UpgradeMenu->ActiveSelf());
}

TEST_F(TurretDefence, AStoredTowerLevelBeyondTheListShowsTheLastTowerAndNoOffer) {
    Load(9);
    ASSERT_FALSE(upgrades->towers.empty());
    // The stored 9 is held to the last index of the list.
    EXPECT_EQ(upgrades->ShownLevel(), static_cast<int>(upgrades->towers.size()) - 1);
    EXPECT_EQ(system->Tower.Get(), upgrades->towers.back().Get());
    EXPECT_TRUE(upgrades->towers.back()->ActiveSelf());
    EXPECT_FALSE(upgrades->UpgradeMenu->ActiveSelf());
}

TEST_F(TurretDefence, TheRocketTowerKillsSwimmersWithTheExplosionsOfItsRockets) {
    Load(2);
    const auto* turret = system->Tower->GetComponent<BonusTurretController>();
    ASSERT_NE(turret, nullptr);
    ASSERT_FALSE(turret->rockets.empty());
    StartRun();
    Engine::InputInjector::SetJoystick({0.01f, 0.0f});
    bool rocketSeen = false;
    for (int i = 0; i < 60 * 20 && spawner->dead == 0; ++i) {
        Frames(1);
        // Remembered from frame to frame, because a rocket may be gone again by the time the loop
        // ends.
        rocketSeen = rocketSeen || Engine::GameObject::FindObjectOfType<Rocket>() != nullptr;
    }
    Engine::InputInjector::ReleaseJoystick();
    EXPECT_TRUE(rocketSeen);
    EXPECT_GE(spawner->dead, 1);
}

// The autopilot's aim: the level-zero run to its end, paid out once.
TEST_F(TurretDefence, UnderTheAutopilotLevelZeroIsWonWithEighteenCoinsPaidOnceBeforeTheGameComesBack) {
    Tilefleet::BonusPilot pilot;
    app.SetInputPoll([&pilot] { pilot.Act(); });
    Load();
    const int before = Voral::Currency::Money::SoftCurrency();
    // A Ref turns empty when the scene's objects go, which a raw pointer would not, so the loop
    // can check it on each frame.
    const Engine::Ref<BonusLevelSystem> watched = system;
    std::string cointext;
    for (int i = 0; i < 60 * 120 && ActiveScene() == "TurretBonus"; ++i) {
        if (watched && watched->Win && watched->Win->ActiveSelf()) {
            // Copied while the panel is up, since the label goes away with the scene.
            cointext = TextOf(watched->cointext);
        }
        Frames(1);
    }
    // The poll holds a reference to the local pilot, so it must be removed before this function
    // ends.
    app.SetInputPoll(nullptr);

    EXPECT_EQ(cointext, "+18");
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), before + 18);
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), kGameScene);
}

}  // namespace
