#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"

namespace Tilefleet::Sim {

// A fingerprint of the running game, taken once a simulated second by recordings and replays:
// where every object of the active scene is (position, rotation, activity), every ship's health
// and damage and its unit count, both balances, and the random generator's state. Floats enter by
// their bits, so any drift at all shows. The player's ship's position is kept as well, to say how
// far apart a replay and its recording are.
struct WorldHash {
    std::uint64_t positions = 0;
    Engine::Vector3 player{0.0f};
    std::uint64_t health = 0;
    int money = 0;
    int crystals = 0;
    Engine::RandomGenerator::State random;

    static WorldHash Now();

    bool operator==(const WorldHash&) const = default;
    // "positions (the player's ship at 1.5, 0, -2 then 1.75, 0, -2), health, money 120 then 150,
    // random generator": what differs from `recorded`.
    std::string Differences(const WorldHash& recorded) const;

    // {"second": n, "positions": "...", "player": [x, y, z bits], "health": "...", "money": n,
    //  "crystals": n, "random": [..]}
    Engine::JsonValue Json(int second) const;
    static std::optional<WorldHash> FromJson(const Engine::JsonValue& record);
};

}  // namespace Tilefleet::Sim
