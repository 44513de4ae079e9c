/*
 * Runs the real mixer against SDL's dummy driver, and its silent replacement when no device can be
 * opened. The driver is chosen through an environment variable, which must be set before the mixer
 * opens. Voices end on the mixer's own thread in real time, so the tests wait for an end with a
 * deadline rather than stepping a clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/LogCapture.h"

using Engine::AudioClip;
using Engine::MixerAudioBackend;
using namespace std::chrono_literals;

namespace {

// Chooses SDL's audio driver for the length of a test: "dummy" plays into nothing in real time,
// an unknown name stands for a machine without sound.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Waits (a few seconds at most) for the mixer's thread to catch up with a voice.
bool PlaysUntilStopped(const Engine::AudioBackend& backend, Engine::AudioBackend::VoiceId voice) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (backend.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    // Asks again after the loop, so running into the deadline gives false.
    return !backend.IsPlaying(voice);
}

TEST(MixerAudioBackend, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    AudioDriver none("no-such-device");
    Engine::LogCapture log;
    const std::unique_ptr<Engine::AudioBackend> first = MixerAudioBackend::Open();
    const std::unique_ptr<Engine::AudioBackend> second = MixerAudioBackend::Open();
    EXPECT_NE(dynamic_cast<Engine::SilentAudioBackend*>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::SilentAudioBackend*>(second.get()), nullptr);
    // Both openings together may log one entry at most, and it must not be an error.
    EXPECT_LE(log.Entries().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 0);
}

class MixerVoices : public testing::Test {
protected:
    // The order of these members matters: the driver is set before the mixer opens and, as
    // destruction runs backwards, unset after it has closed.
    AudioDriver driver{"dummy"};
    std::unique_ptr<Engine::AudioBackend> opened = MixerAudioBackend::Open();
    // Null if opening fell back to the silent backend, which is why each test asserts on it first.
    MixerAudioBackend* mixer = dynamic_cast<MixerAudioBackend*>(opened.get());
};

TEST_F(MixerVoices, AVoicePlaysItsClipOnceALoopUntilStopped) {
    ASSERT_NE(mixer, nullptr);
    const AudioClip coin("coin", 0.1f);
    const Engine::AudioBackend::VoiceId once = mixer->Start(coin, 1.0f, false);
    // The clip is a temporary that is gone after this statement, while its voice plays on.
    const Engine::AudioBackend::VoiceId loop = mixer->Start(AudioClip("sea", 0.05f), 0.5f, true);
    EXPECT_NE(once, 0u);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(mixer->IsPlaying(once));
    EXPECT_TRUE(PlaysUntilStopped(*mixer, once));
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
    // Stopping a voice that has already stopped must do no harm.
    mixer->Stop(loop);
    mixer->Start(coin, 1.0f, false);
    // Three voices were started from two clip names; the second coin reuses the samples of the
    // first.
    EXPECT_EQ(mixer->SynthesizedClipCount(), 2);
}

TEST_F(MixerVoices, ALoopTurnedIntoAOneShotEndsWithTheRoundItIsIn) {
    ASSERT_NE(mixer, nullptr);
    const Engine::AudioBackend::VoiceId voice = mixer->Start(AudioClip("hit", 0.1f), 1.0f, true);
    // 150 ms is longer than the 0.1 second clip, so a voice still playing must have looped.
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->SetLoop(voice, false);
    EXPECT_TRUE(PlaysUntilStopped(*mixer, voice));
}

TEST_F(MixerVoices, OnlyOneMixerCanBeOpen) {
    ASSERT_NE(mixer, nullptr);
    // The fixture already holds the one open mixer.
    EXPECT_THROW(MixerAudioBackend::Open(), std::logic_error);
}

}  // namespace
