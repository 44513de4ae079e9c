#pragma once
#include <string_view>

namespace Voral::Balance {

// The side an unlock or an upgrade applies to.
enum class Personality { Player = 0, Enemies = 1, All = 2 };

// "Player", "Enemies" or "All", as the progress log lines write them.
constexpr std::string_view NameOf(Personality personality) {
    switch (personality) {
        case Personality::Player:
            return "Player";
        case Personality::Enemies:
            return "Enemies";
        case Personality::All:
            return "All";
    }
    return "Unknown";
}

}  // namespace Voral::Balance
