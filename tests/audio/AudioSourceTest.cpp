/*
 * Tests how sources and the listener drive a backend that makes no sound but can list its playing
 * voices with their volumes. A test starts clips on one source, lets the application run for some
 * simulated seconds, then asks the source or the backend what still plays. The installed backend
 * and the master volume are global, so the fixture sets up the first and puts both back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using Engine::AudioClip;
using Engine::AudioListener;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::SilentAudioBackend;

namespace {

class Sounds : public testing::Test {
protected:
    // Install takes ownership, so the raw pointer is taken before the move. Play-on-awake is
    // switched off so that enabling the source in a test starts nothing by itself.
    Sounds() {
        auto silent = std::make_unique<SilentAudioBackend>();
        backend = silent.get();
        Engine::AudioBackend::Install(std::move(silent));
        source.SetPlayOnAwake(false);
    }
    // The volume outlives a test because it is global. The backend is taken out while the
    // application and the source still exist, as members are destroyed after this body.
    ~Sounds() override {
        AudioListener::SetVolume(1.0f);
        Engine::AudioBackend::Install(nullptr);
    }

    SilentAudioBackend* backend;
    Engine::Application app;
    // Declared after the application, so the object is created once the application exists.
    AudioSource& source = GameObject::Create("Sounder").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> shot = AudioClip::Create("Shot", 0.5f);
    std::shared_ptr<const AudioClip> music = AudioClip::Create("Sea", 2.0f);
};

TEST_F(Sounds, AClipPlaysForItsLengthAndThenStops) {
    source.SetClip(shot);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The clip lasts 0.5 seconds: at 0.45 it still plays, at 0.55 it has ended.
    app.RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    app.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, AOneShotCountsAsPlayingAndLayersOverTheClip) {
    source.SetClip(music);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot);
    // One voice for the clip and one for each one-shot, in starting order, so index 1 is the
    // one-shot played at half volume.
    ASSERT_EQ(backend->PlayingVoices().size(), 3u);
    EXPECT_FLOAT_EQ(backend->PlayingVoices()[1].volume, 0.5f);

    source.Stop();
    // No time has passed, so this shows that stopping the source ends its one-shots too.
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(shot);
    EXPECT_TRUE(source.IsPlaying());
    app.RunSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, ALoopingClipPlaysOnUntilStopped) {
    source.SetClip(shot);
    source.SetLoop(true);
    source.Play();
    app.RunSeconds(3.0);
    EXPECT_TRUE(source.IsPlaying());
    // After 3 seconds the clip is far past its 0.5, and looping was all that kept it going.
    source.SetLoop(false);
    app.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "its length ran out long ago";
}

TEST_F(Sounds, PausedGameTimeDoesNotHoldTheSoundBack) {
    // Game time stands still from here, yet the clip must run out within 0.6 seconds.
    Engine::Time::SetTimeScale(0.0f);
    source.SetClip(shot);
    source.Play();
    app.RunSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, ADisabledSourcePlaysNothingAndDisablingOrDestroyingStopsIt) {
    source.SetClip(music);
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(shot);
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.Play();
    source.GetGameObject().SetActive(false);
    EXPECT_TRUE(backend->PlayingVoices().empty());
    source.GetGameObject().SetActive(true);
    // Activating the object again does not resume the clip, so it is started anew before the
    // object is destroyed.
    source.Play();
    Engine::Object::Destroy(&source.GetGameObject());
    // Destruction is completed by running a frame.
    app.RunFrames(1);
    EXPECT_TRUE(backend->PlayingVoices().empty());
}

TEST_F(Sounds, PlayOnAwakeStartsTheClipWhenEnabled) {
    source.SetClip(music);
    source.SetPlayOnAwake(true);
    // The source was already enabled, so it has to go off and on again to trigger the start.
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sounds, VolumeAndMuteReachTheVoicesPlaying) {
    source.SetClip(music);
    source.Play();
    source.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(backend->PlayingVoices().front().volume, 0.3f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(backend->PlayingVoices().front().volume, 0.0f);
    // A volume above 1 is cut to 1, even while muted.
    source.SetVolume(4.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST_F(Sounds, TheMasterVolumeIsGlobalAndKeptWithinRange) {
    AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(backend->MasterVolume(), 0.0f);
    AudioListener::SetVolume(2.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    auto fresh = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend& replacement = *fresh;
    Engine::AudioBackend::Install(std::move(fresh));
    // A backend installed later takes over the current volume, so replacing it does not reset the
    // sound to full.
    EXPECT_FLOAT_EQ(replacement.MasterVolume(), 0.25f);
}

TEST_F(Sounds, AOneShotWithoutAClipIsLogged) {
    Engine::LogCapture log;
    source.PlayOneShot(nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
