// The small pieces around the base: the selected tile's sparks, the fight's made-up opponent and
// the start screen's way into the base.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <regex>
#include <string>

#include "engine/input/InputInjector.h"
#include "engine/math/Random.h"
#include "engine/render/ArcRing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"
#include "game/base/BaseBuildIndicator.h"
#include "game/base/BaseBuildTutorial.h"
#include "game/base/BaseBuildTutorialMerge.h"
#include "game/base/CampScript.h"
#include "game/base/GemDebris.h"
#include "game/base/Paintable.h"
#include "game/base/RandomName.h"
#include "game/base/TileFX.h"
#include "tests/base/BaseKit.h"
#include "tests/ui/MenuKit.h"

using Engine::GameObject;
using Engine::SaveFile;

namespace {

class BaseParts : public Tests::BaseWorld {
protected:
    // Counts the active entries of CornerFXes, which include the outline, so a selected tile has
    // five. The search includes inactive children, because the effects are hidden while the tile
    // is not selected.
    static int ShownCorners(const BaseButton& tile) {
        const auto* fx = tile.GetGameObject().GetComponentInChildren<TileFX>(true);
        if (fx == nullptr) {
            // ASSERT macros need a function that returns void, so the failure is added by hand and
            // -1 is returned, which matches no expected count.
            ADD_FAILURE() << "a tile without its selection effects";
            return -1;
        }
        int shown = 0;
        for (const auto& corner : fx->CornerFXes) {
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
    // A second tap on the selected tile lets it go.
    TapAt(Engine::Vector3(0.0f));
    EXPECT_EQ(ShownCorners(origin), 0);
}

TEST_F(BaseParts, TheFightsOpponentIsPlayerWithFourDigitsFrom1000To9999) {
    const auto& base = EnterBase();
    ASSERT_TRUE(base.opponent);
    base.panelBattle->SetActive(true);
    GameObject& fight = base.opponent->GetTransform().Parent()->GetGameObject();
    ASSERT_EQ(fight.Name(), "FightMenu");
    // Both start outside the range on the far side, so the first draw replaces them.
    int lowest = 10000;
    int highest = 0;
    for (int i = 0; i < 3000; ++i) {
        // Hiding and showing the menu makes it draw a new name, which is why the loop needs no
        // frames.
        fight.SetActive(false);
        fight.SetActive(true);
        const std::string name = base.opponent->GetText();
        ASSERT_TRUE(std::regex_match(name, std::regex("Player[1-9][0-9]{3}"))) << name;
        const int number = std::stoi(name.substr(6));
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    // The lowest hundred numbers are a ninetieth of the 9000 possible ones. With even draws about
    // 33 of the 3000 should land there, so missing them all by chance is practically impossible.
    // The upper bound works the same way.
    EXPECT_LT(lowest, 1100) << "the whole range is drawn";
    EXPECT_GT(highest, 9900);
}

// One tutorial step with a darkening and a successor, made on the base's canvas.
class BaseTutorial : public Tests::BaseWorld {
protected:
    // Needs the base's canvas, so EnterBase has to come first. The object stays inactive until the
    // stage, the darkening and the successor are set, so the step does not wake up with its fields
    // empty.
    BaseBuildTutorial& Step(int stage) {
        GameObject& canvas = *GameObject::Find("Canvas");
        GameObject& next = GameObject::Create("Next", &canvas.GetTransform());
        next.SetActive(false);
        GameObject& object = GameObject::Create("Step", &canvas.GetTransform());
        object.SetActive(false);
        auto& step = object.AddComponent<BaseBuildTutorial>();
        step.stage = stage;
        step.blackbg = &object.AddComponent<Engine::Image>();
        step.NextStage = &next;
        object.SetActive(true);
        return step;
    }
};

TEST_F(BaseTutorial, AStepDoneInAnEarlierVisitHidesAtOnceWithoutShowingTheNextOne) {
    EnterBase();
    // The key has to be stored before Step is called, since the step looks at it as it appears.
    Engine::Prefs::SetInt(BaseBuildTutorial::KeyOf(3), 1);
    BaseBuildTutorial& step = Step(3);
    Frames(2);
    EXPECT_FALSE(step.GetGameObject().ActiveSelf());
    EXPECT_FALSE(step.NextStage->ActiveSelf());
}

TEST_F(BaseTutorial, ATapEndsAStepAndShowsTheNextButTheActionStepWaitsForItsAction) {
    EnterBase();
    // Makes step 3 pending whatever the preferences hold, or it would hide at once as in the test
    // above.
    Engine::Prefs::DeleteKey(BaseBuildTutorial::KeyOf(3));
    BaseBuildTutorial& tap = Step(3);
    BaseBuildTutorial& action = Step(BaseBuildTutorial::kActionStep);
    Frames(1);
    // Both steps are on the screen for this one tap, so it shows the difference between them: step
    // 3 ends and stores its key, while the action step stays.
    Engine::InputInjector::Tap({540.0f, 960.0f});
    Frames(2);
    EXPECT_FALSE(tap.GetGameObject().ActiveSelf());
    EXPECT_TRUE(tap.NextStage->ActiveSelf());
    EXPECT_EQ(Engine::Prefs::GetInt(BaseBuildTutorial::KeyOf(3), 0), 1);
    EXPECT_TRUE(action.GetGameObject().ActiveSelf()) << "a tap does not end the action step";
    // This call stands for the action itself. It ends the step just as a tap ends an ordinary one:
    // hidden, successor shown, key stored.
    action.DropUpgradeTutorial();
    EXPECT_FALSE(action.GetGameObject().ActiveSelf());
    EXPECT_TRUE(action.NextStage->ActiveSelf());
    EXPECT_EQ(Engine::Prefs::GetInt(BaseBuildTutorial::KeyOf(BaseBuildTutorial::kActionStep), 0), 1);
}

TEST_F(BaseTutorial, TheDarkeningGrowsForTwoSecondsToSixTenthsAndStaysThere) {
    EnterBase();
    Engine::Prefs::DeleteKey(BaseBuildTutorial::KeyOf(BaseBuildTutorial::kActionStep));
    BaseBuildTutorial& step = Step(BaseBuildTutorial::kActionStep);
    // The darkening rises by 0.3 a second: 0.3 after one second and 0.6 after two. The later
    // samples, at three and six seconds in all, show that it stops there.
    Seconds(1.0);
    EXPECT_NEAR(step.blackbg->GetColor().a, 0.3f, 0.02f);
    Seconds(2.0);
    EXPECT_NEAR(step.blackbg->GetColor().a, 0.6f, 0.01f);
    Seconds(3.0);
    EXPECT_NEAR(step.blackbg->GetColor().a, 0.6f, 0.01f);
}

TEST_F(BaseParts, TheMergeHintFacesTheTwinAndItsHandSlidesAlongALineThatStopsShortOfIt) {
    const auto& base = EnterBase();
    const Engine::Vector3 east(2.0f, 0.0f, 0.0f);
    // The hint needs two equal buildings, so land is bought for the second turret first.
    BuyTile(east);
    BuildOn(Engine::Vector3(0.0f), false);
    BuildOn(east, false);
    ASSERT_TRUE(base.mergeHint->ActiveSelf());
    Frames(1);
    const Engine::Vector3 from(0.0f, 0.5f, 0.0f);
    const Engine::Vector3 to(2.0f, 0.5f, 0.0f);
    const auto* line = base.mergeHint->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_LT(glm::distance(line->GetPosition(0), from), 0.001f);
    // The line ends at x = 1.5, half a unit short of the twin at x = 2.
    EXPECT_LT(glm::distance(line->GetPosition(1), Engine::Vector3(1.5f, 0.5f, 0.0f)), 0.001f);
    EXPECT_GT(base.mergeHint->GetTransform().Forward().x, 0.99f) << "turned toward the twin";
    auto* hint = base.mergeHint->GetComponent<BaseBuildTutorialMerge>();
    ASSERT_NE(hint, nullptr);
    // Starts the hand's slide from the beginning, so that the half second below is measured from a
    // known point.
    hint->t = 0.0f;
    Seconds(0.5);
    // Halfway is (1, 0.5, 0), the middle between the two turrets. The middle of the shortened line
    // would be at x = 0.75, outside the tolerance.
    EXPECT_LT(glm::distance(hint->hand->GetTransform().Position(), (from + to) * 0.5f), 0.1f);
}

// The merge itself (two equal turrets) is played by dragging in BuildControlTest.
TEST_F(BaseParts, BuildingsOfDifferentLevelsOrChainsAndTopLevelTwinsDoNotMerge) {
    EnterBase();
    struct Case {
        const char* dragged;
        const char* target;
    };
    // In order: a higher level onto a lower one, a lower onto a higher, two equal camps of the top
    // level, and a camp onto a turret of the same level.
    for (const Case& c : {Case{"Base/Camp2", "Base/Camp1"}, Case{"Base/Camp1", "Base/Camp2"},
                          Case{"Base/Camp3", "Base/Camp3"}, Case{"Base/Camp1", "Base/Turret1"}}) {
        // Placed far from the base's own tiles, so that only the two buildings take part.
        auto& dragged = *GameObject::Instantiate(c.dragged, Engine::Vector3(20.0f, 0.5f, 20.0f))
                             .GetComponent<Upgradeable>();
        auto& target = *GameObject::Instantiate(c.target, Engine::Vector3(22.0f, 0.5f, 20.0f))
                            .GetComponent<Upgradeable>();
        EXPECT_FALSE(dragged.TryUpgrade(&target)) << c.dragged << " onto " << c.target;
        EXPECT_FALSE(dragged.TryUpgrade(nullptr));
        Engine::Object::Destroy(&dragged.GetGameObject());
        Engine::Object::Destroy(&target.GetGameObject());
        Frames(1);
    }
    // No building is left over: a refused merge makes no new one, and both of each pair are gone
    // after the frame that follows their destruction.
    EXPECT_EQ(All<Upgradeable>().size(), 0u);
}

TEST_F(BaseParts, ACampsRingFillsWithTheShareOfItsIntervalGoneAndShowsEmptyWithoutProduction) {
    EnterBase();
    GameObject& object = GameObject::Create("Ring");
    auto& ring = object.AddComponent<Engine::ArcRing>(24, 0.9f, Engine::Color::White());
    auto& camp = object.AddComponent<CampScript>();
    // The component is switched off so that only the SetArc calls below move the ring.
    camp.SetEnabled(false);
    // The camp reaches the ring through its fill material; this is the link SetArc works on.
    camp._fillMaterial = ring.FillMaterial();
    struct Case {
        float fill;
        int shown;
    };
    // With 24 segments a fill of 0.25 shows 6 and 0.5 shows 12. Values below 0 and above 1 are
    // held at the empty and the full ring.
    for (const Case& c :
         {Case{-1.0f, 0}, Case{0.0f, 0}, Case{0.25f, 6}, Case{0.5f, 12}, Case{1.0f, 24}, Case{3.0f, 24}}) {
        camp.SetArc(c.fill);
        Frames(1);
        EXPECT_EQ(ring.ShownSegments(), c.shown) << c.fill;
    }
}

TEST_F(BaseParts, PaintFillsTheSlotOfEveryRendererAndGrowsAShortSlotList) {
    EnterBase();
    GameObject& object = GameObject::Create("Painted");
    auto& paint = object.AddComponent<Paintable>();
    for (int i = 0; i < 3; ++i) {
        GameObject& part = GameObject::Create("Part", &object.GetTransform());
        auto& renderer = part.AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(Engine::Material::Create("Old", Engine::Color::White()));
        paint._renderers.emplace_back(&renderer);
    }
    // One slot index for three renderers: the two missing ones have to be added as 0, which the
    // comparison after painting checks.
    paint._num = {0};
    const auto skin = Engine::Material::Create("Skin", Engine::Color::Black());
    paint.Paint(skin);
    EXPECT_EQ(paint._num, (std::vector<int>{0, 0, 0}));
    for (const auto& renderer : paint._renderers) {
        EXPECT_EQ(renderer->Materials()[0], skin);
    }
}

TEST_F(BaseParts, AGemChestPaysItsCrystalsOnceAndSaysSo) {
    EnterBase();
    auto& chest = *GameObject::Instantiate("World/GemChest").GetComponent<Voral::World::GemDebris>();
    int raised = 0;
    // The counter catches both a missing event and one raised twice.
    chest._onDeactivate.Add(&chest, [&raised] { ++raised; });
    const int before = BuildResources::BuildRes();
    chest.Deactivate();
    EXPECT_EQ(BuildResources::BuildRes(), before + chest.count);
    // Without this a chest worth nothing would pass the check on the balance.
    EXPECT_GT(chest.count, 0);
    EXPECT_EQ(raised, 1);
}

class BaseEntrance : public Tests::MenuWorld {
protected:
    // Build sets up the whole start screen, and the indicator judges the crystals then, so a test
    // that wants another balance sets it before this call.
    void BuildStartScreen() {
        Build();
        GameObject* button = GameObject::Find("BaseButton");
        ASSERT_NE(button, nullptr);
        base = button->GetComponent<Engine::Button>();
        indicator = button->GetComponent<BaseBuildIndicator>();
        ASSERT_TRUE(base && indicator);
        marker = indicator->Indicator;
    }
    // Changes the balance and then hides and shows the button, which makes the indicator judge
    // again without building the screen a second time.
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
    // A new player starts with 110 crystals, enough for this minimum of 100.
    EXPECT_EQ(indicator->MinRes, 100);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(base->Interactable());
    // The opening is written to the save, which is what keeps the base open once the crystals are
    // spent.
    EXPECT_TRUE(SaveFile::Load<bool>(BaseBuildIndicator::kOpenKey, false));
}

TEST_F(BaseEntrance, ThePlayerWhoNeverHadEnoughFindsItShutAndOnceOpenItStaysOpen) {
    // Below the minimum of 100 and set before the screen is built, so the base has never been
    // open.
    BuildResources::SetBuildRes(40);
    BuildStartScreen();
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(base->Interactable());
    EXPECT_FALSE(SaveFile::Load<bool>(BaseBuildIndicator::kOpenKey, false));
    // Exactly the minimum is enough.
    ShowStartScreen(100);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(base->Interactable());
    // The two now part: the marker follows the present balance, the button follows the stored
    // opening.
    ShowStartScreen(0);
    EXPECT_FALSE(Marked()) << "nothing to build with";
    EXPECT_TRUE(base->Interactable()) << "spending the crystals does not close the base";
}

}  // namespace
