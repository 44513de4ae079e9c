// The map deals: placed by the stage generator's module on nodes off screen, touched by the
// player's ship, paid after the simulated video; the game never stays paused for a video that is
// not shown, and a reward that comes after the stage took its float away changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "content/ui/MapDealsBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/balance/BuildResources.h"
#include "game/balance/GameDealGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/Money.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/mapdeal/MapDealObject.h"
#include "game/mapdeal/MapDealSystem.h"
#include "game/mapdeal/MapHatSkinDeal.h"
#include "game/mapdeal/MegaTurrelDeal.h"
#include "game/mapdeal/MoneyGemDeal.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/skins/RaftMeshSkinManager.h"
#include "game/skins/SkinSystem.h"
#include "tests/skins/SkinKit.h"

using Voral::Balance::GameDealGenerator;
using Voral::MapDeal::Deal;

namespace {

// With this area the node coordinates used below run from -20 at index 0 to 18 at index 19.
constexpr int kArea = 20;

// Adds to the skin world a camera, a stage generator with its deal module, and the deals with
// their offer window. A test picks a deal with Only, starts a stage, runs a frame, and then
// touches the float and presses the offer.
class MapDeals : public Tests::SkinWorld {
protected:
    MapDeals() {
        // Comes first, because the deals are built from the canvas and from the hat and mesh shops
        // that this creates.
        Build();
        // Low over the origin: the middle of the sea is on screen, its corners are not.
        Engine::GameObject& eye = Engine::GameObject::Create("Main Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
        eye.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        eye.AddComponent<Engine::Camera>();
        Engine::GameObject& object = Engine::GameObject::Create("Generator");
        Engine::GameObject::Create("Outline", &object.GetTransform());
        generator = &object.AddComponent<Voral::Balance::Generator>();
        Voral::Balance::StageSetting stage;
        stage.GameArea = kArea;
        // One level of five equal stages, so tests may start level 0 with stages 0 to 4 and meet
        // the same conditions in each.
        generator->Levels.push_back({stage, stage, stage, stage, stage});
        dealModule = &object.AddComponent<GameDealGenerator>();
        deals = Tilefleet::Content::MapDealsBuilder::Build(canvasObject, start.shops.hats.Get(),
                                                           start.shops.meshes.Get());
        dealModule->_dealSystem = deals.system;
    }

    // Only the deal of type T is drawn, always.
    template <class T>
    T& Only() {
        // Goes through all deals, setting each chance to 0, and then gives the match a chance of
        // 1. A second call in the same test therefore switches from one deal to another.
        T* found = nullptr;
        for (const auto& deal : deals.system->Deals) {
            deal->DealChance = 0.0f;
            if (auto* match = dynamic_cast<T*>(deal.Get())) {
                found = match;
            }
        }
        // Thrown because the function returns a reference and has nothing to refer to; gtest
        // reports it as a failure of the test.
        if (found == nullptr) {
            throw std::logic_error("the scene has no such deal");
        }
        found->DealChance = 1.0f;
        return *found;
    }
    // The floats the stage placed.
    std::vector<Voral::MapDeal::MapDealObject*> Placed() const {
        std::vector<Voral::MapDeal::MapDealObject*> placed;
        for (auto* object : Engine::GameObject::FindObjectsOfType<Voral::MapDeal::MapDealObject>()) {
            // A float whose destruction was requested can still turn up in the search, so it is
            // left out to keep the count to those that stay.
            if (!object->GetGameObject().IsDestroyRequested()) {
                placed.push_back(object);
            }
        }
        return placed;
    }
    // The player's ship bumps into the float.
    void Touch(Voral::MapDeal::MapDealObject& object) {
        // Calls the handler directly with a collision made by hand: the ship's body and its first
        // raft. No physics step is needed, and the ship may be far from the float.
        Engine::Collision collision;
        collision.rigidbody = player->GetComponent<Engine::Rigidbody>();
        collision.gameObject = &player->Rafts.front()->GetGameObject();
        object.OnCollisionEnter(collision);
    }
    Engine::Button& Offer() const { return *deals.offer->GetComponentInChildren<Engine::Button>(true); }

    Voral::Balance::Generator* generator = nullptr;
    GameDealGenerator* dealModule = nullptr;
    Tilefleet::Content::MapDealsBuilder::Layout deals;
};

TEST_F(MapDeals, ADealThatAlwaysComesIsPlacedOnANodeOffScreenAndFarOut) {
    Only<Voral::MapDeal::MoneyGemDeal>();
    // Stages follow one another in the same world, so a count of 1 in the later ones also shows
    // that the float of the stage before was cleared.
    for (int stage = 0; stage < 5; ++stage) {
        generator->StartStage(0, stage);
        Frames(1);
        const auto placed = Placed();
        ASSERT_EQ(placed.size(), 1u) << "stage " << stage;
        const auto taken = std::find_if(generator->NonEmptyNodes.begin(), generator->NonEmptyNodes.end(),
                                        [&](const Voral::World::Node* node) {
                                            // The node is recognised by the object it holds, which
                                            // ties the float to its entry in the generator's
                                            // lists.
                                            return node->NodeObject.Get() == &placed[0]->GetGameObject();
                                        });
        // Must stop the test, because the iterator is dereferenced next.
        ASSERT_NE(taken, generator->NonEmptyNodes.end());
        EXPECT_TRUE(GameDealGenerator::NodeTest(*generator, **taken));
        // A node that is taken must have left the empty list, or something else could be placed on
        // the same spot.
        EXPECT_EQ(std::count(generator->EmptyNodes.begin(), generator->EmptyNodes.end(), *taken), 0);
    }
}

TEST_F(MapDeals, OnlyNodesOffScreenOnBothAxesAndFarFromTheOriginQualify) {
    generator->StartStage(0, 0);
    struct Case {
        int x, y;
        bool qualifies;
    };
    // Node (x, y) stands at (2x - 20, 0, 2y - 20); the camera sees about six units around the origin,
    // and a deal must lie more than 15 from it: (6, 6) is off screen but too near.
    for (const Case c : {Case{0, 0, true}, Case{0, 10, false}, Case{10, 0, false}, Case{10, 10, false},
                         Case{19, 19, true}, Case{4, 4, true}, Case{6, 6, false}}) {
        // Traced by the formula above: (0, 0) stands at (-20, -20), about 28 from the origin, and
        // qualifies. (0, 10) stands at (-20, 0), far enough but off screen on one axis only, so it
        // fails. (4, 4) stands at (-12, -12), about 17 away, and just passes, while (6, 6) at (-8,
        // -8) is only about 11 away.
        const Voral::World::Node& node = generator->NodeAt(c.x, c.y);
        const Engine::Vector3 at = generator->GetNodeOnViewport(node);
        EXPECT_EQ(GameDealGenerator::NodeTest(*generator, node), c.qualifies)
            << "node " << c.x << ", " << c.y << " at viewport " << at.x << ", " << at.y;
    }
}

TEST_F(MapDeals, AMegaTurretTouchedAndPaidForAfterTheVideoBoltsOnAsALooseRaft) {
    Only<Voral::MapDeal::MegaTurrelDeal>();
    generator->StartStage(0, 0);
    Frames(1);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    Engine::GameObject& turret = placed[0]->GetGameObject();
    EXPECT_NE(turret.Tag(), Voral::Core::GameLayers::RaftTag) << "no ship takes it before it is paid";

    Touch(*placed[0]);
    ASSERT_TRUE(deals.offer->ActiveSelf());
    // Opened before the press, so that the request for the video is counted.
    Engine::LogCapture log;
    ASSERT_TRUE(Offer().Press());
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the game waits for the video";
    // Runs until the closing video restores the time scale. The limit of 200 frames turns a video
    // that never closes into a failure of the next check and not into an endless loop.
    for (int i = 0; i < 200 && Engine::Time::TimeScale() == 0.0f; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Frames(1);
    EXPECT_EQ(turret.Tag(), Voral::Core::GameLayers::RaftTag);
    // The same object lives on as a raft; only its deal component is gone, so touching it cannot
    // open the offer again.
    EXPECT_EQ(turret.GetComponent<Voral::MapDeal::MapDealObject>(), nullptr);
    EXPECT_FALSE(deals.offer->ActiveSelf());

    // Sailed into, it bolts on like any loose raft.
    Voral::Core::Raft& first = *player->Rafts.front();
    turret.GetTransform().SetPosition(first.WorldPosition() + Engine::Vector3(2.0f, 0.0f, 0.0f));
    // Here the contact must come from running frames, not from Touch, because the bolting itself
    // is what is tested.
    Frames(10);
    auto* raft = turret.GetComponent<Voral::Core::Raft>();
    EXPECT_TRUE(
        std::any_of(player->Rafts.begin(), player->Rafts.end(),
                    [&](const Engine::Ref<Voral::Core::Raft>& listed) { return listed.Get() == raft; }));
}

TEST_F(MapDeals, APursePaysMoneyAndCrystalsAfterItsVideo) {
    auto& purse = Only<Voral::MapDeal::MoneyGemDeal>();
    generator->StartStage(0, 0);
    Frames(1);
    // Balances are read before the touch and compared as differences, so it does not matter what
    // the player starts with.
    const int money = Voral::Currency::Money::SoftCurrency();
    const int crystals = Voral::Currency::BuildResources::BuildRes();
    // With no float placed, at() throws and the test fails here, where operator[] would read past
    // the end.
    Touch(*Placed().at(0));
    ASSERT_TRUE(Offer().Press());
    // Pressing the offer stops the game's time, so it is set running again before the wait.
    Engine::Time::SetTimeScale(1.0f);
    WatchVideo();
    EXPECT_EQ(Voral::Currency::Money::SoftCurrency(), money + purse.MoneyBonus);
    EXPECT_EQ(Voral::Currency::BuildResources::BuildRes(), crystals + purse.BuildResBonus);
    // Accepts either outcome for the paid float: removed, or still there but inactive.
    EXPECT_TRUE(Placed().empty() || !Placed()[0]->GetGameObject().ActiveSelf());
}

TEST_F(MapDeals, WithEveryHatUnlockedTheHatDealPlacesNothingAndIsNotDrawnAgain) {
    auto& hat = Only<Voral::MapDeal::MapHatSkinDeal>();
    // Done before the stage starts, so that the draw already finds no hat to give away.
    for (const auto& button : start.shops.hats->Buttons) {
        button.SetIsUnlocked(true);
    }
    generator->StartStage(0, 0);
    Frames(1);
    EXPECT_TRUE(Placed().empty());
    // The chance is still 1 here, so it is this flag that takes the deal out of later draws.
    EXPECT_FALSE(hat.Active);
}

// Nothing closes a video that was never shown: whatever the offer paused must come back at once.
TEST_F(MapDeals, AnOfferWhoseVideoIsNotShownLeavesTheGameRunning) {
    auto& hat = Only<Voral::MapDeal::MapHatSkinDeal>();
    generator->StartStage(0, 0);
    Frames(1);
    Touch(*Placed().at(0));
    // The hat was unlocked meanwhile, elsewhere.
    start.shops.hats->Buttons[static_cast<std::size_t>(hat._id)].SetIsUnlocked(true);
    Engine::LogCapture log;
    ASSERT_TRUE(Offer().Press());
    // The deal finds its hat already unlocked and skips the video.
    EXPECT_EQ(Requests(log, "showRewardAd"), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The event is static: a handler left behind here would run when some later, unrelated video
    // closes.
    EXPECT_TRUE(Voral::Ads::AdvertManager::OnClose.Empty());
    EXPECT_EQ(Skin().UsedHatId, hat._id) << "the unlocked hat is simply worn";

    // No SDK: the request for the turret's video is refused.
    Only<Voral::MapDeal::MegaTurrelDeal>();
    generator->StartStage(0, 1);
    Frames(1);
    Touch(*Placed().at(0));
    // Removed only after the touch, so the offer is already open and the failure falls on the
    // request itself. The bridge's own object is dropped as well on the next line.
    Engine::SimulatedPublisherSdk::Uninstall();
    Orix::TumoSDKManager::Instance()->androidClass.reset();
    // The press still counts as handled; it is the request behind it that fails.
    ASSERT_TRUE(Offer().Press());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(MapDeals, ARewardArrivingAfterTheStageTookTheFloatAwayChangesNothing) {
    Only<Voral::MapDeal::MegaTurrelDeal>();
    generator->StartStage(0, 0);
    Frames(1);
    Touch(*Placed().at(0));
    ASSERT_TRUE(Offer().Press());
    // The next stage clears the sea while the video plays.
    generator->StartStage(0, 1);
    // Starts after the stage change, so any error counted comes from the late reward or the wait
    // for it.
    Engine::LogCapture log;
    Engine::Time::SetTimeScale(1.0f);
    WatchVideo();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_FALSE(deals.offer->ActiveSelf());
}

TEST_F(MapDeals, WithNoEmptyNodeLeftNoDealIsPlaced) {
    auto& purse = Only<Voral::MapDeal::MoneyGemDeal>();
    generator->StartStage(0, 0);
    Frames(1);
    // The stage has already placed its own float, so the check is that the number does not grow.
    const std::size_t before = Placed().size();
    generator->EmptyNodes.clear();
    // Called directly, past the draw, so that the empty list is the only thing that can stop the
    // placing.
    dealModule->SpawnDeal(*generator, purse);
    Frames(1);
    EXPECT_EQ(Placed().size(), before);
}

}  // namespace
