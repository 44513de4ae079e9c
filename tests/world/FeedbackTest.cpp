/*
 * Exercises the sounds and haptic pulses of the game without a device. The Feedback fixture
 * installs a silent audio backend and empties the haptics record, the tests then trigger
 * components directly or by running frames, and Pulses and Voices read back what was asked for, in
 * order. Clips have a set length, so running the application past it is how a test lets a sound
 * end. The vibration setting lives in Prefs and would leak into later tests if the fixture did not
 * delete it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/balance/Money.h"
#include "game/ui/InGameUI.h"
#include "game/world/AppearanceEnemySystem.h"
#include "game/world/Node.h"
#include "game/world/Sounder.h"
#include "game/world/VibroMaster.h"
#include "tests/core/ShipKit.h"

namespace World = Voral::World;
using Engine::AudioClip;
using Engine::GameObject;
using Engine::HapticKind;
using Engine::Haptics;
using Engine::Vector3;

namespace {

// Copies the names in recording order, so comparing the result checks order and repeats as well as
// which pulses were played.
std::vector<std::string> Pulses() {
    std::vector<std::string> names;
    for (const Haptics::Record& record : Haptics::Recorded()) {
        names.push_back(record.name);
    }
    return names;
}

// A world with a silent audio backend and the "Vibro" setting put back after the test.
class Feedback : public Tests::ShipWorld {
protected:
    Feedback() {
        auto silent = std::make_unique<Engine::SilentAudioBackend>();
        // The raw pointer is taken before ownership moves to AudioBackend. It stays usable until
        // the destructor installs null, so Voices must not be called after that.
        backend = silent.get();
        Engine::AudioBackend::Install(std::move(silent));
        Haptics::ClearRecorded();
    }
    ~Feedback() override {
        Engine::Prefs::DeleteKey(World::VibroMaster::kVibroKey);
        Engine::AudioBackend::Install(nullptr);
    }

    // Lists what sounds at this moment, not a history: a clip that has ended is missing, and one
    // started twice appears twice.
    std::vector<std::string> Voices() const {
        std::vector<std::string> clips;
        for (const auto& voice : backend->PlayingVoices()) {
            clips.push_back(voice.clip);
        }
        return clips;
    }
    // An object with an audio player that starts nothing by itself, and a Sounder with three clips.
    World::Sounder& MakeSounder(const std::string& name = "Sounder") {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Engine::AudioSource>().SetPlayOnAwake(false);
        auto& sounder = object.AddComponent<World::Sounder>();
        // Valid indices are 0 to 2. Each clip lasts half a second, which the waits of 0.6 seconds
        // below rely on.
        sounder.shot = {AudioClip::Create("Connect", 0.5f), AudioClip::Create("Board", 0.5f),
                        AudioClip::Create("NoRoom", 0.5f)};
        return sounder;
    }

    Engine::SilentAudioBackend* backend;
};

struct VibroCase {
    const char* stored;  // the "Vibro" value, or null for a player who never touched the setting
    bool pulses;
};

class VibroSetting : public Feedback, public testing::WithParamInterface<VibroCase> {};

TEST_P(VibroSetting, PulsesPlayOnlyWhileVibrationIsSwitchedOn) {
    // With null nothing is written, so the case covers a missing key and not a stored zero.
    if (GetParam().stored != nullptr) {
        Engine::Prefs::SetInt(World::VibroMaster::kVibroKey, std::stoi(GetParam().stored));
    }
    auto& master = GameObject::Create("Vibro").AddComponent<World::VibroMaster>();

    // Called through the class while the next two go through the instance, so both ways to a pulse
    // must obey the same setting.
    World::VibroMaster::UseHaptic(HapticKind::RigidImpact);
    master.HapticSelect();
    master.HapticBack();

    const std::vector<std::string> expected =
        GetParam().pulses ? std::vector<std::string>{"RigidImpact", "Selection", "Warning"}
                          : std::vector<std::string>{};
    EXPECT_EQ(Pulses(), expected);
}

// A missing key and 0 both leave pulses on, while 1 and -1 both switch them off: the stored number
// works as an "off" flag.
INSTANTIATE_TEST_SUITE_P(Values, VibroSetting,
                         testing::Values(VibroCase{nullptr, true}, VibroCase{"0", true},
                                         VibroCase{"1", false}, VibroCase{"-1", false}));

struct PickUpCase {
    const char* templateName;
    int vibro;
    std::vector<std::string> pulses;
};

class PickUpPulses : public Feedback, public testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpPulses, APickUpTakenByThePlayerPulsesUnlessVibrationIsOff) {
    Engine::Prefs::SetInt(World::VibroMaster::kVibroKey, GetParam().vibro);
    GameObject::Create("HUD").AddComponent<Voral::UI::InGameUI>();
    // The node lies at the origin, between the two rafts placed 0.4 to either side of it, so the
    // player's ship is on the pick-up from the start.
    World::Node node(Vector3(0.0f), 0, 0);
    node.SetObject(&GameObject::Instantiate(GetParam().templateName));
    // Read before the ship exists, so a later gain can only come from the steps run with it.
    const int money = Voral::Currency::Money::SoftCurrency();

    Voral::Core::Ship& player = MakeShip({}, Vector3(0.0f), "Player");
    MakeRaft("a", Vector3(-0.4f, 0.0f, 0.0f), &player);
    MakeRaft("b", Vector3(0.4f, 0.0f, 0.0f), &player);
    Steps(3);

    // An assertion that stops the test: if the pick-up never fired, an empty pulse list would
    // wrongly look right for the cases with vibration off.
    ASSERT_TRUE(node.IsEmpty()) << "the pick-up fires whatever the setting";
    EXPECT_EQ(Pulses(), GetParam().pulses);
    // Made a std::string so that the text is compared and not two pointers.
    if (std::string(GetParam().templateName) == "World/Chest") {
        EXPECT_GT(Voral::Currency::Money::SoftCurrency(), money);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, PickUpPulses,
                         testing::Values(PickUpCase{"World/Chest", 0, {"LightImpact"}},
                                         PickUpCase{"World/Chest", 1, {}},
                                         PickUpCase{"World/ExplosiveBarrel", 0, {"Failure"}},
                                         PickUpCase{"World/ExplosiveBarrel", 1, {}}));

class SounderTest : public Feedback {};

TEST_F(SounderTest, AShotPlaysItsClipOnceOnTopOfWhatThePlayerPlays) {
    World::Sounder& sounder = MakeSounder();
    auto& source = *sounder.GetComponent<Engine::AudioSource>();
    source.SetClip(AudioClip::Create("Sea", 5.0f));
    source.Play();

    // Two shots in a row overlap instead of the second cutting off the first, and the looked-up
    // player keeps its own clip going.
    sounder.Shot(1);
    sounder.Shot(1);
    EXPECT_EQ(Voices(), (std::vector<std::string>{"Sea", "Board", "Board"}));
    // The test never assigns audioSource, so the Sounder must have found the player on its own
    // object.
    EXPECT_EQ(sounder.audioSource.Get(), &source);

    // Both half-second shots are over after 0.6 seconds, while the five-second clip still plays.
    app.RunSeconds(0.6);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Sea"});
    // Stop silences the player's own clip too, not just the shots.
    sounder.Stop();
    EXPECT_TRUE(Voices().empty());
}

TEST_F(SounderTest, WithOnceNothingStartsUntilTheClipPlayingHasEnded) {
    World::Sounder& sounder = MakeSounder();
    sounder.once = true;

    sounder.Shot(0);
    // Refused because "Connect" is still sounding. The same call is accepted below, once 0.6
    // seconds have passed.
    sounder.Shot(2);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Connect"});

    app.RunSeconds(0.6);
    sounder.Shot(2);
    EXPECT_EQ(Voices(), std::vector<std::string>{"NoRoom"});
}

TEST_F(SounderTest, ADisabledPlayerPlaysNothing) {
    World::Sounder& sounder = MakeSounder();
    sounder.GetComponent<Engine::AudioSource>()->SetEnabled(false);
    sounder.Shot(0);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(SounderTest, AClipOutsideTheListOrAMissingPlayerFails) {
    World::Sounder& sounder = MakeSounder("Ship");
    // With three clips, 3 is the first index past the end, and -1 checks the lower bound.
    EXPECT_EQ(Tests::ThrownMessage([&] { sounder.Shot(3); }), "Sounder on 'Ship' has no sound 3");
    EXPECT_EQ(Tests::ThrownMessage([&] { sounder.Shot(-1); }), "Sounder on 'Ship' has no sound -1");

    // The index is valid here, so the missing AudioSource is the only reason left to fail.
    auto& mute = GameObject::Create("Mute").AddComponent<World::Sounder>();
    mute.shot = {AudioClip::Create("Connect", 0.5f)};
    EXPECT_EQ(Tests::ThrownMessage([&] { mute.Shot(0); }), "Sounder on 'Mute' needs an AudioSource");
}

class AppearanceEnemy : public Feedback {};

TEST_F(AppearanceEnemy, ANewEnemyWarnsOnceWithAPulseAndTheFirstSound) {
    World::Sounder& sounder = MakeSounder("Enemy");
    sounder.GetGameObject().AddComponent<World::AppearanceEnemySystem>();

    // More than one frame, so that a warning repeated per frame would show up as extra pulses or
    // voices.
    Frames(3);

    EXPECT_EQ(Pulses(), std::vector<std::string>{"Warning"});
    EXPECT_EQ(Voices(), std::vector<std::string>{"Connect"});
}

TEST_F(AppearanceEnemy, AnEnemyWithoutASounderFailsOnItsFirstFrame) {
    auto& warning = GameObject::Create("Enemy").AddComponent<World::AppearanceEnemySystem>();
    // Start is called by hand so that its exception reaches ThrownMessage.
    EXPECT_EQ(Tests::ThrownMessage([&] { warning.Start(); }),
              "AppearanceEnemySystem on 'Enemy' needs a Sounder");
    // The failure must come before the pulse, or a badly built enemy would still vibrate.
    EXPECT_TRUE(Pulses().empty());
}

}  // namespace
