/*
 * Exercises the in-game pop-ups: a single registered system that keeps a pool of notes under a
 * canvas and plays one at an anchor for each Show call. Make builds a system with the authored
 * presets and a small note template, and the tests then drive time through the application and
 * look at the pooled notes. They cover the animation, the reuse or growth of a full pool, the
 * error cases, and the handover of the registration when a scene is reloaded.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/ui/PopUpsBuilder.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/support/IGPopUpSample.h"
#include "game/support/IGPopUps.h"

using InGamePopUps::IGPopUpPreset;
using InGamePopUps::IGPopUps;
using InGamePopUps::IGPopUpSample;
using InGamePopUps::PresetType;

namespace {

// The game's pop-up system on a canvas, without a camera: an anchor's world position is its
// screen point.
class PopUps : public testing::Test {
protected:
    // The object is kept inactive while the fields are set, because the system makes its pool when
    // it is activated and needs the canvas and the expansion flag by then.
    IGPopUps& Make(bool expand = false) {
        Engine::GameObject& object = Engine::GameObject::Create("IGPopUps");
        object.SetActive(false);
        auto& system = object.AddComponent<IGPopUps>(Tilefleet::Content::PopUpsBuilder::AuthoredPresets(),
                                                     Engine::Template("Test/Note", &BuildNote));
        system._expandPoolOnOwerflow = expand;
        system._canvasToDisplayIn = &canvasObject;
        object.SetActive(true);
        return system;
    }
    // Builds the smallest note the system can animate: a group for the fading, an icon and a text,
    // handed to the sample through SetWidgets.
    static void BuildNote(Engine::GameObject& root) {
        auto& group = root.AddComponent<Engine::CanvasGroup>();
        auto& icon = Engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<Engine::Image>();
        auto& text = Engine::GameObject::Create("Text", &root.GetTransform()).AddComponent<Engine::Text>();
        root.AddComponent<IGPopUpSample>().SetWidgets(group, icon, text);
    }
    // A note without a text component yields a marker string, so a comparison fails with a
    // readable message instead of dereferencing null.
    static std::string TextOf(const IGPopUpSample& note) {
        const Engine::Text* text = note.GetGameObject().GetComponentInChildren<Engine::Text>(true);
        return text != nullptr ? text->GetText() : "no text";
    }

    // Members are initialised in this order, so the application exists before the canvas and the
    // anchor are created, and it is destroyed after the references below it.
    Engine::Application app;
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& anchor = Engine::GameObject::Create("Raft");
};

TEST_F(PopUps, ThePoolIsMadeOnceUnderTheCanvasAndHidden) {
    IGPopUps& system = Make();
    ASSERT_EQ(system.Pool().size(), 10u);
    Engine::GameObject* pool = Engine::GameObject::Find("IGPopUpsPool");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetTransform().Parent(), &canvasObject.GetTransform());
    for (const auto& note : system.Pool()) {
        EXPECT_FALSE(note->GetGameObject().ActiveSelf());
    }
}

TEST_F(PopUps, ADefaultNoteRisesFiftyPixelsOverOneSecondWhileFadingOutThenHides) {
    IGPopUps& system = Make();
    anchor.GetTransform().SetPosition({300.0f, 400.0f, 0.0f});
    IGPopUpPreset plain;
    // With the preset's own offset zeroed, the note starts exactly at the anchor, and the heights
    // below can be worked out from 400.
    plain.localOffset = {0.0f, 0.0f};
    IGPopUps::Show(anchor.GetTransform(), plain);
    IGPopUpSample& note = *system.Pool()[0];
    EXPECT_TRUE(note.Busy());
    EXPECT_EQ(TextOf(note), "+ 1");

    app.RunSeconds(0.5);
    const Engine::CanvasGroup* found = note.GetGameObject().GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(found, nullptr);
    const Engine::CanvasGroup& group = *found;
    // Half of the 50 pixel rise gives 400 + 25 = 425, and half of the fade gives an alpha of 0.5.
    // At 50 pixels per second the tolerance of 1.5 pixels equals 0.03 seconds, the same slack the
    // alpha check allows.
    EXPECT_NEAR(note.GetTransform().Position().y, 425.0f, 1.5f);
    EXPECT_NEAR(note.GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.03f);

    app.RunSeconds(0.5);
    EXPECT_NEAR(note.GetTransform().Position().y, 450.0f, 1.5f);
    EXPECT_NEAR(group.Alpha(), 0.0f, 0.03f);
    // The animation has reached its end by now. The extra frames give the note time to free itself
    // and hide.
    app.RunFrames(2);
    EXPECT_FALSE(note.Busy());
    EXPECT_FALSE(note.GetGameObject().ActiveSelf());
}

TEST_F(PopUps, TheEleventhNoteOfAFullPoolRestartsTheFirst) {
    IGPopUps& system = Make();
    // Ten calls use each of the ten notes once, which brings the next pick back to index 0.
    for (int i = 0; i < 10; ++i) {
        IGPopUps::Show(anchor.GetTransform(), PresetType::Money, "+ " + std::to_string(i));
    }
    app.RunSeconds(0.5);
    IGPopUpSample& first = *system.Pool()[0];
    const float halfway = first.Progress();
    IGPopUps::Show(anchor.GetTransform(), PresetType::Unit, "again");
    EXPECT_EQ(system.Pool().size(), 10u);
    EXPECT_EQ(TextOf(first), "again");
    // The note was about halfway, so a smaller progress shows that its animation began again and
    // that more than its text changed. The next pick then moves on to index 1.
    EXPECT_LT(first.Progress(), halfway);
    EXPECT_EQ(system.CurrentPoolSample(), 1);
}

TEST_F(PopUps, WithExpansionABusyNoteGrowsThePoolAndTheNextPickStartsAtTheFirst) {
    IGPopUps& system = Make(true);
    for (int i = 0; i < 10; ++i) {
        IGPopUps::Show(anchor.GetTransform(), PresetType::Unit, "+ 1");
    }
    // No frame has run, so all ten notes are still busy and the pick at index 0 cannot be reused.
    // A new note is added at index 10, and the following pick wraps round to 0.
    IGPopUps::Show(anchor.GetTransform(), PresetType::Unit, "eleventh");
    ASSERT_EQ(system.Pool().size(), 11u);
    EXPECT_EQ(TextOf(*system.Pool()[10]), "eleventh");
    EXPECT_EQ(system.CurrentPoolSample(), 0);
}

TEST_F(PopUps, TheFailuresSayWhatIsMissingAndShowNothing) {
    // The inner catch checks the message and rethrows, so the outer macro still sees the exception
    // type. This must run before Make, while no system is registered.
    EXPECT_THROW(
        {
            try {
                IGPopUps::Show(anchor.GetTransform(), PresetType::Unit, "+ 1");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), IGPopUps::kNoInstanceOnShow);
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(IGPopUps::Instance(), std::logic_error);

    IGPopUps& system = Make();
    // A disabled system is not an error: Show returns quietly and the first note stays free.
    system.disable = true;
    IGPopUps::Show(anchor.GetTransform(), PresetType::Unit, "+ 1");
    EXPECT_FALSE(system.Pool()[0]->Busy());
    system.disable = false;
    InGamePopUps::IGPopUpPresets empty;
    EXPECT_THROW(empty.GetPreset(PresetType::Attack), std::logic_error);
    // The second system's creation fails (the engine logs it) and the first stays registered.
    Make();
    EXPECT_EQ(&IGPopUps::Instance(), &system);
}

TEST_F(PopUps, ASecondSceneWithPopUpsDoesNotThrow) {
    // The builder creates a canvas and a pop-up system each time the scene is built, so the reload
    // below produces a second system.
    Engine::SceneManager::RegisterBuilder("Test/PopUpSea", [](Engine::Scene&) {
        Engine::GameObject& display = Engine::GameObject::Create("Canvas");
        display.AddComponent<Engine::Canvas>();
        Tilefleet::Content::PopUpsBuilder::Build(display);
    });
    app.Scenes().SetBuildList({"Test/PopUpSea"});
    app.Scenes().LoadSceneNow(0);
    app.Scenes().ReloadScene();
    // A second system is refused while the first is registered, as the test above shows. The old
    // one must therefore give up its registration during the reload for the Show below to work.
    EXPECT_NO_THROW(app.RunFrames(1));
    // The anchor is made after the reload, so it belongs to the scene that is now running.
    Engine::GameObject& raft = Engine::GameObject::Create("Raft");
    EXPECT_NO_THROW(IGPopUps::Show(raft.GetTransform(), PresetType::Healty, "+ 1"));
    EXPECT_TRUE(IGPopUps::Instance().Pool()[0]->Busy());
}

}  // namespace
