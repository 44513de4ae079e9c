/*
 * Makes up a sound for a clip from nothing but its name and length. RecipeFor picks a recipe by
 * words found in the name, and Synthesize calls Sample once per output sample, shaping the result
 * with a fade and a clamp. A Voice carries the running phase, noise and filter values from one
 * sample to the next, so samples must be made in order from the start. The noise seed comes from
 * the name's hash, so the same name, length and rate give the same samples again.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace Engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Unsigned arithmetic wraps on overflow, as wanted here, and the cast keeps bytes above 127 the
// same whether char is signed or not.
std::uint32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Its own noise, so a sound never moves the game's seeded random sequence.
class Noise {
public:
    // The lowest bit is forced on because a state of 0 would stay 0 under shifts and xor. Seeds 6
    // and 7 therefore give the same sequence.
    explicit Noise(std::uint32_t seed) : _state(seed | 1u) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The state runs from 1 to 4294967295, which this maps to just above -1 up to 1.
        return static_cast<double>(_state) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t _state;
};

// Phase counts in cycles, not radians, and only its fraction matters: 0 gives 1, 0.25 gives 0 and
// 0.5 gives -1.
double Triangle(double phase) {
    const double t = phase - std::floor(phase);
    return 4.0 * std::fabs(t - 0.5) - 1.0;
}

double Square(double phase) {
    return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
}

// What one clip remembers between samples. LowNoise and BandNoise share `low`, so a recipe should
// use only one of them, and once per sample.
struct Voice {
    int sampleRate;
    double seconds;
    Noise noise;
    double low = 0.0;
    double lower = 0.0;
    double phase = 0.0;

    // Advances a running phase at `hz`, so pitch can glide without clicks.
    double Step(double hz) {
        // In cycles: 1200 Hz at a rate of 48000 adds 0.025 a sample. Adding up steps, instead of
        // multiplying hz by time, keeps the wave continuous when hz changes.
        phase += hz / sampleRate;
        return phase;
    }
    // A one-pole low-pass filter: with smoothing 0.08 the value moves 8% of the way to fresh noise
    // each sample. Smaller values sound duller and quieter, which is why the recipes scale the
    // result up again.
    double LowNoise(double smoothing) {
        low += (noise.Next() - low) * smoothing;
        return low;
    }
    // Subtracts a slower smoothing from a faster one, leaving the band between them; `fast` has to
    // be the larger of the two.
    double BandNoise(double fast, double slow) {
        const double white = noise.Next();
        low += (white - low) * fast;
        lower += (white - lower) * slow;
        return low - lower;
    }
};

// Value of one recipe at `t` seconds, not yet clamped. Each call moves the voice's phase or noise
// on, so calling it twice for the same moment would change the sound. The exp factors are the
// decay: a larger rate gives a shorter sound.
double Sample(ClipSynthesizer::Recipe recipe, Voice& voice, double t, std::uint32_t hash) {
    using Recipe = ClipSynthesizer::Recipe;
    const double length = voice.seconds;
    switch (recipe) {
        case Recipe::Explosion:
            return 0.9 * std::exp(-3.0 * t) *
                   (0.7 * voice.LowNoise(0.08) * 3.0 +
                    0.5 * std::sin(kTwoPi * voice.Step(55.0 - 20.0 * t / length)));
        case Recipe::Coin: {
            // The pitch jumps after 0.08 s, but the phase runs on, so the wave itself does not
            // break.
            const double hz = t < 0.08 ? 988.0 : 1319.0;
            return 0.5 * std::exp(-6.0 * t) * std::sin(kTwoPi * voice.Step(hz));
        }
        case Recipe::Click:
            return 0.4 * std::exp(-60.0 * t) * Square(voice.Step(1200.0));
        case Recipe::Splash: {
            // Rises over the first 0.05 s while decaying: at 0.025 s it is 0.5 times exp(-0.1),
            // about 0.45.
            const double swell = std::min(1.0, t / 0.05) * std::exp(-4.0 * t);
            return 0.6 * swell * voice.BandNoise(0.35, 0.02) * 2.5;
        }
        case Recipe::Shot:
            // A fast-fading burst of noise over a tone that falls from 480 Hz towards 80 Hz.
            return 0.7 * (std::exp(-25.0 * t) * voice.noise.Next() +
                          0.6 * std::exp(-12.0 * t) *
                              std::sin(kTwoPi * voice.Step(400.0 * std::exp(-8.0 * t) + 80.0)));
        case Recipe::Hit:
            return 0.6 * std::exp(-15.0 * t) * Square(voice.Step(110.0 * std::exp(-4.0 * t) + 40.0));
        case Recipe::Win: {
            static constexpr std::array<double, 4> kNotes{523.25, 659.25, 783.99, 1046.5};
            // Splits the clip into four equal notes: 60% of the way through, 2.4 is cut to index
            // 2. The cap at 3 keeps the index inside the array.
            const auto note = std::min<std::size_t>(3, static_cast<std::size_t>(4.0 * t / length));
            return 0.45 * Triangle(voice.Step(kNotes[note]));
        }
        case Recipe::Lose: {
            // Glides from 440 Hz down to 220 Hz across the clip, wavering by 6 Hz either way six
            // times a second.
            const double hz = 440.0 - 220.0 * t / length + 6.0 * std::sin(kTwoPi * 6.0 * t);
            return 0.45 * std::sin(kTwoPi * voice.Step(hz));
        }
        case Recipe::Knock: {
            // Two quick strikes of a plank: a low body and a woody overtone.
            const double second = t < 0.07 ? 0.0 : t - 0.07;
            const double strike = std::exp(-45.0 * t) + (t < 0.07 ? 0.0 : 0.6 * std::exp(-45.0 * second));
            return 0.6 * strike *
                   (std::sin(kTwoPi * voice.Step(180.0)) + 0.35 * std::sin(kTwoPi * 3.1 * voice.phase));
        }
        case Recipe::Pop:
            return 0.5 * std::exp(-18.0 * t) *
                   std::sin(kTwoPi * voice.Step(500.0 + 900.0 * std::exp(-30.0 * t)));
        case Recipe::Bump:
            return 0.5 * std::exp(-20.0 * t) *
                   (std::sin(kTwoPi * voice.Step(90.0)) + 0.5 * voice.LowNoise(0.05) * 3.0);
        case Recipe::Wake: {
            // Whole swells across the clip, so its end meets its start when it loops.
            const double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.0 * t / length);
            return 0.35 * swell * voice.BandNoise(0.25, 0.01) * 3.0;
        }
        case Recipe::Drums: {
            // Four beats over the clip, a deep drum on each and a clatter between.
            const double beat = 4.0 * t / length;
            // Seconds since the current beat began. In a 2 s clip, t = 0.75 is beat 1.5, so this
            // is 0.25, exactly where the clatter peaks (length / 8).
            const double inBeat = (beat - std::floor(beat)) * length / 4.0;
            const double drum =
                std::exp(-14.0 * inBeat) * std::sin(kTwoPi * (70.0 * inBeat - 2.0 * inBeat * inBeat));
            const double clatter =
                0.25 * std::exp(-40.0 * std::fabs(inBeat - length / 8.0)) * voice.noise.Next();
            return 0.7 * drum + clatter;
        }
        case Recipe::Tone:
            // Names without a known word still differ in pitch: the hash picks 220 to 879 Hz, so a
            // hash of 1000 leaves 340 and gives 560 Hz.
            return 0.4 * std::exp(-5.0 * t) * Triangle(voice.Step(220.0 + static_cast<double>(hash % 660u)));
    }
    return 0.0;
}

}  // namespace

// Finds words anywhere in the name, ignoring case, and the first row with a match wins.
// "Cannon_Blast" is an Explosion because that row comes before Shot, so the order of rows decides
// names that fit several.
ClipSynthesizer::Recipe ClipSynthesizer::RecipeFor(std::string_view clipName) {
    // Keep the sizes in step with the rows and words: an unfilled slot would be a null pointer,
    // which find must not be given.
    static const std::array<std::pair<Recipe, std::array<const char*, 5>>, 13> kWords{{
        {Recipe::Explosion, {"explo", "boom", "blast", "bomb", "burst"}},
        {Recipe::Coin, {"coin", "money", "cash", "gold", "reward"}},
        {Recipe::Click, {"click", "button", "tap", "select", "menu"}},
        {Recipe::Splash, {"splash", "water", "swim", "wave", "sea"}},
        {Recipe::Shot, {"shot", "shoot", "gun", "fire", "cannon"}},
        {Recipe::Hit, {"hit", "hurt", "damage", "punch", "crash"}},
        {Recipe::Win, {"win", "victory", "success", "levelup", "unlock"}},
        {Recipe::Lose, {"lose", "fail", "death", "dead", "gameover"}},
        {Recipe::Knock, {"knock", "plank", "wood", "raft", "nail"}},
        {Recipe::Pop, {"board", "pop", "join", "crew", "recruit"}},
        {Recipe::Bump, {"bump", "thud", "room", "full", "reject"}},
        {Recipe::Wake, {"wake", "sail", "paddle", "hull", "underway"}},
        {Recipe::Drums, {"drum", "battle", "fight", "clash", "brawl"}},
    }};
    const std::string name = Lower(clipName);
    for (const auto& [recipe, words] : kWords) {
        for (const char* word : words) {
            if (name.find(word) != std::string::npos) {
                return recipe;
            }
        }
    }
    return Recipe::Tone;
}

// Needs a positive sampleRate, which sizes the buffer and divides the time. The result is one
// channel of values within [-1, 1].
std::vector<float> ClipSynthesizer::Synthesize(std::string_view clipName, float seconds, int sampleRate) {
    // Zero, negative and NaN lengths all fail the test and get the default length; others are held
    // between the two limits.
    const double length = seconds > 0.0f ? std::clamp(seconds, kMinSeconds, kMaxSeconds) : kDefaultSeconds;
    const auto count = static_cast<std::size_t>(std::lround(length * sampleRate));
    // Hashes the name as given, so a change of case keeps the recipe but alters the noise and the
    // Tone pitch.
    const std::uint32_t hash = HashOf(clipName);
    const Recipe recipe = RecipeFor(clipName);
    Voice voice{sampleRate, length, Noise(hash)};
    std::vector<float> samples(count);
    // A few milliseconds of fade at both ends keep the start and the end from clicking.
    const double fade = 0.005 * sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // At 48000 Hz the fade is 240 samples: sample 0 is silent, sample 60 is at a quarter, and
        // the last one is at 1/240.
        const double edge =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - i) / fade});
        // Recipes add up several parts and may go beyond full scale, so the sum is cut to the
        // valid range here.
        samples[i] = static_cast<float>(std::clamp(Sample(recipe, voice, t, hash) * edge, -1.0, 1.0));
    }
    return samples;
}

}  // namespace Engine
