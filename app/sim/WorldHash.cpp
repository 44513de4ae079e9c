/*
 * Reduces the state of the running game to a few comparable values, and writes and reads them as
 * JSON. Now walks the active scene's object tree into one hash and the ships' figures into
 * another, and copies the balances and the generator's state as they are. Differences puts into
 * words which of these parts disagree with a recorded fingerprint. Json and FromJson carry floats
 * as integer bit patterns and hashes as hex text, so a fingerprint read back equals the one
 * written.
 */
#include "app/sim/WorldHash.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

#include "engine/input/InputTape.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/core/IBattleStats.h"
#include "game/core/Ship.h"
#include "game/units/UnitSystem.h"

namespace Tilefleet::Sim {

namespace {

// FNV-1a over 32-bit words.
class Fnv {
public:
    void Add(std::uint32_t word) {
        // Feeds the bytes lowest first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int shift = 0; shift < 32; shift += 8) {
            _hash = (_hash ^ ((word >> shift) & 0xffu)) * 1099511628211ull;
        }
    }
    // Compares representations rather than values: 0.0 and -0.0 hash differently although they are
    // equal as floats.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(Engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

// Visits the tree depth first, parent before children, and inactive objects too. The hash depends
// on the order, so swapping two differing siblings changes it.
void AddObject(Fnv& hash, const Engine::GameObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    hash.Add(static_cast<std::uint32_t>(object.ActiveSelf()));
    hash.Add(transform.Position());
    const Engine::Quaternion rotation = transform.Rotation();
    hash.Add(rotation.x);
    hash.Add(rotation.y);
    hash.Add(rotation.z);
    hash.Add(rotation.w);
    // The child count marks where each subtree ends; without it, a child and a following sibling
    // with the same data could hash alike.
    hash.Add(static_cast<std::uint32_t>(object.ChildCount()));
    for (int i = 0; i < object.ChildCount(); ++i) {
        AddObject(hash, object.GetChild(i));
    }
}

std::string Place(Engine::Vector3 v) {
    char text[64];
    // %g prints six significant digits, so two places that differ only in their last bits can read
    // the same in the message.
    std::snprintf(text, sizeof text, "%g, %g, %g", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator. The zero padding matters, because FromHex accepts only
    // text of exactly sixteen characters.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool FromHex(const Engine::JsonValue& value, std::uint64_t& out) {
    std::string text;
    if (!value.TryGet(text) || text.size() != 16) {
        return false;
    }
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 16);
    // strtoull stops at the first character that is not hexadecimal, so stopping before the end
    // means the text was malformed. The output may already have been written by then.
    return end == text.c_str() + text.size();
}

}  // namespace

WorldHash WorldHash::Now() {
    WorldHash now;
    Fnv positions;
    const Engine::Scene& scene = Engine::SceneManager::Current().ActiveScene();
    // Sets apart two scenes whose objects happen to be placed alike.
    positions.Add(static_cast<std::uint32_t>(scene.BuildIndex()));
    for (int i = 0; i < scene.RootCount(); ++i) {
        AddObject(positions, scene.GetRoot(i));
    }
    now.positions = positions.Value();
    // Without an object of this name the position stays at zero.
    if (const Engine::GameObject* player = Engine::GameObject::Find("Player")) {
        now.player = player->GetTransform().Position();
    }

    Fnv health;
    // The ships enter in the order the search returns them, so the hash relies on that order being
    // the same in both runs. A ship lacking one of the systems adds nothing for it.
    for (const Voral::Core::Ship* ship : Engine::GameObject::FindObjectsOfType<Voral::Core::Ship>(true)) {
        if (ship->HasSystem<Voral::Core::IBattleStats>()) {
            const auto& stats = ship->GetSystem<Voral::Core::IBattleStats>();
            health.Add(stats.Healty());
            health.Add(stats.Damage());
        }
        if (ship->HasSystem<Voral::Units::UnitSystem>()) {
            health.Add(static_cast<std::uint32_t>(ship->GetSystem<Voral::Units::UnitSystem>().Units.size()));
        }
    }
    now.health = health.Value();
    now.money = Voral::Currency::Money::SoftCurrency();
    now.crystals = Voral::Currency::BuildResources::BuildRes();
    now.random = Engine::Random::State();
    return now;
}

std::string WorldHash::Differences(const WorldHash& recorded) const {
    std::string text;
    const auto add = [&text](const std::string& what) { text += (text.empty() ? "" : ", ") + what; };
    if (positions != recorded.positions) {
        // Only x and z are compared. If the ship differs in height alone, or another object moved,
        // the text says just "positions".
        const bool playerMoved =
            Engine::InputTape::Bits(player.x) != Engine::InputTape::Bits(recorded.player.x) ||
            Engine::InputTape::Bits(player.z) != Engine::InputTape::Bits(recorded.player.z);
        // The recorded value comes first and this one second, as for the balances below.
        add(playerMoved
                ? "positions (the player's ship at " + Place(recorded.player) + " then " + Place(player) + ")"
                : "positions");
    }
    if (health != recorded.health) {
        add("health");
    }
    if (money != recorded.money) {
        add("money " + std::to_string(recorded.money) + " then " + std::to_string(money));
    }
    if (crystals != recorded.crystals) {
        add("crystals " + std::to_string(recorded.crystals) + " then " + std::to_string(crystals));
    }
    if (random != recorded.random) {
        add("random generator");
    }
    // Empty when all five compared parts agree.
    return text;
}

Engine::JsonValue WorldHash::Json(int second) const {
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    record.Set("second", second);
    record.Set("positions", Hex(positions));
    Engine::JsonValue place = Engine::JsonValue::MakeArray();
    for (const float coordinate : {player.x, player.y, player.z}) {
        // Stored as bits, because a decimal form could lose the last digits and make an exact
        // replay look different.
        place.Append(Engine::InputTape::Bits(coordinate));
    }
    record.Set("player", std::move(place));
    record.Set("health", Hex(health));
    record.Set("money", money);
    record.Set("crystals", crystals);
    Engine::JsonValue words = Engine::JsonValue::MakeArray();
    for (const std::uint32_t word : random.words) {
        // Widened because a word can reach 4294967295, beyond a signed 32-bit integer.
        words.Append(static_cast<std::int64_t>(word));
    }
    record.Set("random", std::move(words));
    return record;
}

std::optional<WorldHash> WorldHash::FromJson(const Engine::JsonValue& record) {
    WorldHash hash;
    // Both array sizes are checked before any element is read. The "second" entry is not looked
    // at, so the caller has to match records by time itself.
    if (!FromHex(record["positions"], hash.positions) || !FromHex(record["health"], hash.health) ||
        !record["money"].TryGet(hash.money) || !record["crystals"].TryGet(hash.crystals) ||
        record["random"].Size() != hash.random.words.size() || record["player"].Size() != 3) {
        return std::nullopt;
    }
    std::int64_t bits[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!record["player"][i].TryGet(bits[i])) {
            return std::nullopt;
        }
    }
    hash.player = {Engine::InputTape::FromBits(bits[0]), Engine::InputTape::FromBits(bits[1]),
                   Engine::InputTape::FromBits(bits[2])};
    for (std::size_t i = 0; i < hash.random.words.size(); ++i) {
        std::int64_t word = 0;
        // Without the range check the cast below would wrap silently: 4294967296 would become 0.
        if (!record["random"][i].TryGet(word) || word < 0 || word > UINT32_MAX) {
            return std::nullopt;
        }
        hash.random.words[i] = static_cast<std::uint32_t>(word);
    }
    return hash;
}

}  // namespace Tilefleet::Sim
