#pragma once
#include <string_view>
#include <vector>

namespace Engine {

// Makes a clip's sound from its name until recorded sounds exist: words in the name pick a recipe
// ("explosion" a low rumble of noise, "coin" a two-note chime, "click" a tick, "splash" a wash of
// noise, "shot" a crack, "hit" a thump, "win" a rising arpeggio, "lose" a falling tone, "knock" a
// hollow wooden knock, "board" a bright pop, "bump" a dull muffled bump; and two sounds meant to
// loop, steady from end to end: "wake" the hiss of water along a hull, "drum" a beat of war drums
// with clatter), and any other name a short tone whose pitch comes from the name. The same name always gives
// the same samples; the engine's random generator is never touched.
class ClipSynthesizer {
public:
    enum class Recipe {
        Explosion,
        Coin,
        Click,
        Splash,
        Shot,
        Hit,
        Win,
        Lose,
        Knock,
        Pop,
        Bump,
        Wake,
        Drums,
        Tone
    };

    static constexpr float kDefaultSeconds = 0.4f;
    static constexpr float kMinSeconds = 0.02f;
    static constexpr float kMaxSeconds = 10.0f;

    static Recipe RecipeFor(std::string_view clipName);
    // Mono samples in [-1, 1] lasting `seconds` (kept within the limits above; the default for 0
    // or less) at `sampleRate` samples a second.
    static std::vector<float> Synthesize(std::string_view clipName, float seconds, int sampleRate);
};

}  // namespace Engine
