// The skins on the player's ship and the enemies, the start screen's shops, and stored skin
// indices that do not fit the tables.
#include <gtest/gtest.h>

#include <string>

#include "content/skins/SkinsData.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/publisher/NoAdsButtonAnalytics.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/skins/RaftColorSkinManager.h"
#include "game/skins/RaftMeshSkinManager.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinPrefs.h"
#include "game/skins/SkinSystem.h"
#include "game/units/HatCosmetic.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"
#include "tests/skins/SkinKit.h"

using Voral::Skins::SkinCollector;
using Voral::Skins::SkinPrefs;

namespace {

class SkinShops : public Tests::SkinWorld {};

// The hat the unit shows: the index of its active hat object other than the always-worn first.
int WornHat(const Voral::Units::Unit& unit) {
    const auto* cosmetic = unit.GetComponent<Voral::Units::HatCosmetic>();
    // -1 means the unit cannot wear hats at all, while 0 below means that it can but shows none
    // besides the first.
    if (cosmetic == nullptr) {
        return -1;
    }
    const auto& hats = cosmetic->hats;
    // Starts at 1 because the first hat object is active in any case: with objects 0 and 7 active
    // the answer is 7, not 0.
    for (std::size_t i = 1; i < hats.size(); ++i) {
        if (const Engine::GameObject* hat = hats[i].Get(); hat != nullptr && hat->ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

TEST_F(SkinShops, AFreshGameShowsTheFirstColourDeckAndHatChosenAndTheOthersLocked) {
    Build();
    EXPECT_EQ(Skin().SkinMaterialID, 0);
    // Compares pointers, so the rails must share the collector's own material and not an equal
    // copy.
    EXPECT_EQ(Rails(*player->Rafts.front()), SkinCollector::GetColor(0));
    EXPECT_EQ(player->Rafts.front()->TileMesh->GetMesh()->Name(), "RaftTile");
    const auto& colors = *start.shops.colors;
    EXPECT_TRUE(colors.Skins[0].Selekted->ActiveSelf());
    EXPECT_FALSE(colors.Skins[0].Locked->ActiveSelf());
    EXPECT_TRUE(colors.Skins[3].Locked->ActiveSelf());
    EXPECT_FALSE(colors.Skins[3].Selekted->ActiveSelf());
    EXPECT_TRUE(start.shops.hats->Buttons[0].IsUnlocked());
    EXPECT_TRUE(start.shops.hats->Buttons[0].ShowUseButton->ActiveSelf());
    std::vector<int> locked;
    start.shops.meshes->GetLockedSkinsNonAlloc(locked);
    // Eight meshes, of which only index 0 is free from the start.
    EXPECT_EQ(locked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SkinShops, ALockedColourBoughtThroughTheVideoIsStoredAndPaintsTheShipAndEveryRaftBoltedOnLater) {
    Build();
    Engine::LogCapture log;
    ASSERT_TRUE(start.shops.colorButtons[3]->Press());
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    // The request is out but the reward has not come, so the stored choice must still be the old
    // one.
    EXPECT_EQ(Engine::Prefs::GetInt("ActiveSkin"), 0) << "nothing is given before the video";
    WatchVideo();

    EXPECT_EQ(Engine::Prefs::GetInt("UnlockedSkin3"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("ActiveSkin"), 3);
    EXPECT_TRUE(start.shops.colors->Skins[3].Selekted->ActiveSelf());
    EXPECT_FALSE(start.shops.colors->Skins[3].Locked->ActiveSelf());
    EXPECT_FALSE(start.shops.colors->Skins[0].Selekted->ActiveSelf());
    for (const auto& raft : player->Rafts) {
        EXPECT_EQ(Rails(*raft), SkinCollector::GetColor(3));
    }
    const auto& crew = player->GetSystem<Voral::Units::UnitSystem>().Units;
    // Guards against a ship without crew, for which a check of the unit colour would mean little.
    ASSERT_FALSE(crew.empty());
    EXPECT_EQ(Skin().UnitMaterial, SkinCollector::GetColorUnit(3));

    // Bolted on after the painting, so its colour must come from the ship's current skin and not
    // from the purchase.
    const Voral::Core::Raft& later = Bolt();
    EXPECT_EQ(Rails(later), SkinCollector::GetColor(3));
    // Unlocked now: choosing it again asks for no video.
    ASSERT_TRUE(start.shops.colorButtons[0]->Press());
    ASSERT_TRUE(start.shops.colorButtons[3]->Press());
    // The log has been open since the first press, so 1 is that purchase and neither later choice
    // added to it.
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
}

TEST_F(SkinShops, OnlyAVipPlayerWearsTheCrownAndNobodyIsShownAVideoForIt) {
    Build();
    auto& hats = *start.shops.hats;
    Engine::LogCapture log;
    hats.UseHat(Voral::Skins::HatUnitSkinManager::CROWN_ID);
    // Waits although no video is expected, so that one requested by mistake would have time to
    // hand over the crown before the checks.
    WatchVideo();
    EXPECT_EQ(Requests(log, "showRewardAd"), 0);
    EXPECT_EQ(Skin().UsedHatId, 0);
    EXPECT_TRUE(hats.Buttons[7].LockUseButton->ActiveSelf());

    // This stored key is what makes the player a VIP. The buttons do not follow it by themselves
    // here; UpdateStatus has to be called to refresh them.
    Engine::Prefs::SetInt(Voral::Ads::NoAdsButtonAnalytics::kNoAdsKey, 1);
    hats.UpdateStatus();
    EXPECT_FALSE(hats.Buttons[7].LockUseButton->ActiveSelf());
    ASSERT_TRUE(start.shops.openHats->Press());
    ASSERT_TRUE(start.shops.hatButtons[7]->Press());
    EXPECT_EQ(Requests(log, "showRewardAd"), 0);
    EXPECT_EQ(Skin().UsedHatId, 7);
    // The choice must also reach the save file, or it would be lost with the session.
    EXPECT_EQ(Engine::SaveFile::Load<int>("USE_HAT_PLAYER_ID"), 7);
    for (const auto& unit : player->GetSystem<Voral::Units::UnitSystem>().Units) {
        EXPECT_EQ(WornHat(*unit), 7);
    }
}

TEST_F(SkinShops, ALockedHatIsWornAfterItsVideoAndTheDealsNoLongerOfferIt) {
    Build();
    Engine::LogCapture log;
    ASSERT_TRUE(start.shops.openHats->Press());
    ASSERT_TRUE(start.shops.hatButtons[4]->Press());
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    WatchVideo();
    EXPECT_TRUE(start.shops.hats->Buttons[4].IsUnlocked());
    EXPECT_EQ(Skin().UsedHatId, 4);
    std::vector<int> locked;
    start.shops.hats->GetLockedSkinsNonAlloc(locked);
    // 0 is free and 4 was just won. 7 is missing too, because the crown cannot be had for a video
    // and so must not be offered by a deal.
    EXPECT_EQ(locked, (std::vector<int>{1, 2, 3, 5, 6}));
}

// A hat stored by another device or build that this one has not unlocked is not a purchase.
TEST_F(SkinShops, AStoredHatThatIsLockedGivesWayToNoHatWithoutAVideo) {
    // Saved before Build, because the stored hat is read while the ship and the shops are set up.
    Engine::SaveFile::Save<int>("USE_HAT_PLAYER_ID", 3);
    Engine::LogCapture log;
    Build();
    WatchVideo();
    EXPECT_EQ(Requests(log, "showRewardAd"), 0);
    // The saved value itself is put back to 0, so the next start does not meet the locked hat
    // again.
    EXPECT_EQ(Engine::SaveFile::Load<int>("USE_HAT_PLAYER_ID"), 0);
    EXPECT_EQ(Skin().UsedHatId, 0);
    EXPECT_TRUE(start.shops.hats->Buttons[0].ShowUseButton->ActiveSelf());
}

TEST_F(SkinShops, ADeckKeepsItsStoredMeshInASceneWithoutTheMeshShop) {
    Engine::Prefs::SetInt("ActiveSkinRaftMesh", 2);
    Prepare();
    // Made by hand after Prepare, not through Build, so there is no start screen and no shop that
    // could supply the mesh.
    player = Engine::GameObject::Instantiate("Vessels/Player").GetComponent<Voral::Core::Ship>();
    Frames(2);
    EXPECT_EQ(player->Rafts.front()->TileMesh->GetMesh()->Name(), "RaftTileCross");
    EXPECT_EQ(Bolt().TileMesh->GetMesh()->Name(), "RaftTileCross");
    // An empty mesh changes nothing.
    Skin().RaftMesh = nullptr;
    // Painting with no mesh must leave the tile as it is; taking the null over would leave the
    // deck without a mesh.
    Skin().Paint();
    EXPECT_EQ(player->Rafts.front()->TileMesh->GetMesh()->Name(), "RaftTileCross");
}

TEST_F(SkinShops, ADisabledShipWearsTheDefaultRailsAndADeadUnitLosesItsHat) {
    Engine::Prefs::SetInt("ActiveSkin", 2);
    // Without this key the crown would be refused and the unit would have no hat to lose.
    Engine::Prefs::SetInt(Voral::Ads::NoAdsButtonAnalytics::kNoAdsKey, 1);
    Build();
    start.shops.hats->UseHat(7);
    Voral::Units::Unit& unit = *player->GetSystem<Voral::Units::UnitSystem>().Units.front();
    // Makes sure the hat is really on, so that the 0 after the unit's death means it was taken
    // off.
    ASSERT_EQ(WornHat(unit), 7);
    unit.SetHealty(0.0f);
    EXPECT_EQ(WornHat(unit), 0);

    player->Disable();
    EXPECT_EQ(Rails(*player->Rafts.front()), SkinCollector::GetDefaultSkin());
    player->Enable();
    // Colour 2 and not 0: the ship must return to its own skin, which disabling has only covered
    // up.
    EXPECT_EQ(Rails(*player->Rafts.front()), SkinCollector::GetColor(2));
}

// Stored values from another build or a hand-edited store index tables of a different size.
TEST_F(SkinShops, StoredIndicesOutOfRangeFallBackToTheFirstSkin) {
    struct Case {
        int activeSkin;
        int activeMesh;
        int usedHat;
    };
    Prepare();
    // Far past the end, below zero, and exactly one past the last index of a table of eight, where
    // a check with <= in place of < would let the value through.
    for (const Case c : {Case{42, 99, 12}, Case{-3, -1, -7}, Case{8, 8, 8}}) {
        // All three are stored before the ships are made, since each ship reads them on creation.
        Engine::Prefs::SetInt("ActiveSkin", c.activeSkin);
        Engine::Prefs::SetInt("ActiveSkinRaftMesh", c.activeMesh);
        Engine::SaveFile::Save<int>("USE_HAT_PLAYER_ID", c.usedHat);
        Engine::LogCapture log;
        Engine::GameObject& root = Engine::GameObject::Instantiate("Vessels/Player");
        Engine::GameObject& enemy = Engine::GameObject::Instantiate("Vessels/Enemy");
        const auto& skin = Voral::Skins::ShipSkin::GetSkin(*root.GetComponent<Voral::Core::Ship>());
        EXPECT_EQ(skin.SkinMaterialID, 0) << c.activeSkin;
        EXPECT_EQ(skin.RaftMaterial, SkinCollector::GetColor(0));
        EXPECT_EQ(skin.RaftMesh, SkinCollector::GetColorRaftMesh(0)) << c.activeMesh;
        EXPECT_EQ(skin.UsedHatId, 0) << c.usedHat;
        const auto& enemySkin = Voral::Skins::ShipSkin::GetSkin(*enemy.GetComponent<Voral::Core::Ship>());
        // The player has fallen back to colour 0, so the enemy must avoid that colour and not the
        // stored number that fits no table.
        EXPECT_NE(enemySkin.SkinMaterialID, 0);
        EXPECT_TRUE(enemySkin.SkinMaterialID > 0 && enemySkin.SkinMaterialID < SkinCollector::ColorCount());
        EXPECT_GE(log.ErrorCount(), 1) << "a value that does not fit is reported";
        // Destroyed, with a frame run after it, so that each case starts without the ships of the
        // one before.
        Engine::Object::Destroy(&root);
        Engine::Object::Destroy(&enemy);
        Frames(1);
    }
}

TEST_F(SkinShops, OverAHundredSeedsNoEnemyWearsThePlayersColour) {
    Prepare();
    const int count = SkinCollector::ColorCount();
    ASSERT_GE(count, 8);
    for (int seed = 1; seed <= 100; ++seed) {
        // Walks the player through the whole table: with eight colours seed 8 gives 0 and seed 9
        // gives 1, so each colour comes up at least twelve times.
        const int playerColour = seed % count;
        Engine::Prefs::SetInt("ActiveSkin", playerColour);
        // Set right before the enemy is made, so its random colour can be repeated from the seed
        // named in a failure.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        Engine::GameObject& enemy = Engine::GameObject::Instantiate("Vessels/RoamingEnemy");
        const Voral::Core::Ship* ship = enemy.GetComponent<Voral::Core::Ship>();
        ASSERT_NE(ship, nullptr);
        const auto& skin = Voral::Skins::ShipSkin::GetSkin(*ship);
        EXPECT_NE(skin.SkinMaterialID, playerColour) << "seed " << seed;
        EXPECT_EQ(skin.RaftMaterial, SkinCollector::GetColor(skin.SkinMaterialID));
        // Follows the colour from the skin's number through its material to what the raft really
        // shows.
        EXPECT_EQ(Rails(*ship->Rafts.front()), skin.RaftMaterial);
        Engine::Object::Destroy(&enemy);
    }
}

TEST(SkinsData, TheAuthoredSkinsHaveEightOfEachAndTheCrownLast) {
    const Tilefleet::Content::SkinsData& data = Tilefleet::Content::SkinsData::Authored();
    // More colours may be added freely, but the counts of meshes and hats are fixed, as the tests
    // above list their indices one by one.
    EXPECT_GE(data.Colors.size(), 8u);
    EXPECT_EQ(data.RaftMeshes.size(), 8u);
    // Must hold before the crown's index is used on the list.
    ASSERT_EQ(data.Hats.size(), 8u);
    EXPECT_EQ(data.Hats[Voral::Skins::HatUnitSkinManager::CROWN_ID], "Crown");
}

}  // namespace
