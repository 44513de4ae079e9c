/*
 * Plays clips through SDL_mixer and tracks them in two tables kept in step: one maps a voice id to
 * its channel, the other maps a channel to the id that last started on it. A voice counts only
 * while both agree, so an old id cannot disturb a channel that has since been reused. Starting a
 * voice fetches its chunk from a cache that synthesizes the clip on first use. The device, the
 * channels and the open flag belong to the whole process, so opening and closing follow a fixed
 * order.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Once no part of SDL is in use, its process-wide state goes too.
void StopAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL counts the users of each subsystem, so this mask stays non-zero while other code still
    // holds audio, video or the like, and the full quit is skipped.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

// Set by the constructor and cleared as the destructor's last step. An Open that falls back to
// silence never sets it, so opening can be tried again later.
bool& OneOpen() {
    static bool open = false;
    return open;
}

std::unique_ptr<AudioBackend> Silently(const std::string& reason) {
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Info("Audio: no sound device (" + reason + "); the game plays silently");
    }
    return std::make_unique<SilentAudioBackend>();
}

// Rounds 0 to 1 onto 0 to MIX_MAX_VOLUME (128): 0.5 gives 64 and 1.7 gives 128. The clamp matters
// below zero too, since SDL_mixer takes a negative volume as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::Open() {
    if (OneOpen()) {
        throw std::logic_error("MixerAudioBackend: the mixer is open already");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Copied into a string before StopAudio, because SDL_GetError points into SDL's own
        // buffer, which later SDL calls may overwrite.
        const std::string reason = SDL_GetError();
        StopAudio();
        return Silently(reason);
    }
    // No format changes allowed: SDL converts for the device, so the clips are made in one format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        StopAudio();
        return Silently(reason);
    }
    // The clips are built from the rate and channel count the mixer reports; these starting values
    // are simply what was asked for.
    int rate = kSampleRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&rate, &format, &channels);
    // The mixer starts with fewer channels than this. Channels 0 to kChannels - 1 must each have a
    // slot in _channelVoices.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new MixerAudioBackend(rate, channels));
}

MixerAudioBackend::MixerAudioBackend(int sampleRate, int outputChannels)
    : _sampleRate(sampleRate), _outputChannels(outputChannels), _channelVoices(kChannels, 0) {
    OneOpen() = true;
}

// Channels are halted first so that no chunk is freed while it plays. The chunks do not own their
// sample memory; it goes with _clips after this body has run.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : _clips) {
        Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    StopAudio();
    OneOpen() = false;
}

MixerAudioBackend::Clip& MixerAudioBackend::ClipFor(const AudioClip& clip) {
    const std::string key = clip.Name() + "@" + std::to_string(clip.Length());
    const auto found = _clips.find(key);
    if (found != _clips.end()) {
        return found->second;
    }
    const std::vector<float> mono = ClipSynthesizer::Synthesize(clip.Name(), clip.Length(), _sampleRate);
    Clip made;
    made.samples.reserve(mono.size() * static_cast<std::size_t>(_outputChannels));
    // Each mono sample is repeated once per output channel, which gives interleaved frames: in
    // stereo 0.5 becomes 16384, 16384. Samples within [-1, 1] stay within 16 bits.
    for (const float sample : mono) {
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
        made.samples.insert(made.samples.end(), static_cast<std::size_t>(_outputChannels), value);
    }
    // For example, 17640 samples at 44100 a second make 400 ms.
    made.milliseconds =
        static_cast<std::uint32_t>(std::lround(1000.0 * static_cast<double>(mono.size()) / _sampleRate));
    // The chunk points into the samples, which stay where they are as long as the clip lives.
    made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                   static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
    // It has to be a move: that hands over the vector's buffer, so the chunk's pointer stays
    // valid, where a copy would leave it pointing at freed memory. Later insertions do not move
    // map elements, so the returned reference holds as well.
    return _clips.emplace(key, std::move(made)).first->second;
}

// Null for ids that are unknown, stopped or replaced. If voice 5 ran on channel 3 and voice 9 then
// took that channel, the slot holds 9 and voice 5 is no longer found. A voice that ended without
// being replaced is still found, which is why IsPlaying also asks the mixer.
const MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end() || _channelVoices[static_cast<std::size_t>(found->second.channel)] != voice) {
        return nullptr;
    }
    return &found->second;
}

AudioBackend::VoiceId MixerAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    // Voices that ended by themselves are dropped here, which keeps the table from growing with
    // every sound played.
    std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    Clip& sound = ClipFor(clip);
    // Every voice loops in the mixer; one that should not is stopped after its length, which also
    // lets SetLoop change its mind while it plays.
    const int channel = Mix_PlayChannel(-1, sound.chunk, -1);
    if (channel < 0 || channel >= kChannels) {
        Log::Info("Audio: every channel is busy; '" + clip.Name() + "' is not played");
        // Ids start at 1, so 0 matches no voice and later calls with it do nothing.
        return 0;
    }
    // A channel keeps the volume of its previous voice, so it is set anew on every start.
    Mix_Volume(channel, MixerVolume(volume));
    if (!loop) {
        Mix_ExpireChannel(channel, static_cast<int>(sound.milliseconds));
    }
    const VoiceId id = _next++;
    _voices.emplace(id, Voice{channel, SDL_GetTicks(), sound.milliseconds});
    _channelVoices[static_cast<std::size_t>(channel)] = id;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (const Voice* playing = Find(voice)) {
        Mix_HaltChannel(playing->channel);
        _channelVoices[static_cast<std::size_t>(playing->channel)] = 0;
    }
    // Erased last, because `playing` points into this map. An entry whose channel now belongs to
    // another voice is removed too, without halting that channel.
    _voices.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* playing = Find(voice);
    return playing != nullptr && Mix_Playing(playing->channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const Voice* playing = Find(voice)) {
        Mix_Volume(playing->channel, MixerVolume(volume));
    }
}

void MixerAudioBackend::SetLoop(VoiceId voice, bool loop) {
    const Voice* playing = Find(voice);
    if (playing == nullptr || !IsPlaying(voice)) {
        return;
    }
    if (loop) {
        // A negative time lifts the limit, and the chunk, already looping in the mixer, simply
        // carries on.
        Mix_ExpireChannel(playing->channel, -1);
        return;
    }
    // Ends with the round it is in.
    const std::uint32_t into =
        (SDL_GetTicks() - playing->started) % std::max<std::uint32_t>(1, playing->milliseconds);
    Mix_ExpireChannel(playing->channel,
                      static_cast<int>(std::max<std::uint32_t>(1, playing->milliseconds - into)));
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace Engine
