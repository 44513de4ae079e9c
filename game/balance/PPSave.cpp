/*
 * Keeps building unlocks, upgrade levels and countdowns for two sides, with flags and lists in
 * memory beside the keys in Prefs. The constructor rebuilds flags and lists from the stored keys;
 * afterwards an unlock or lock resolves the personality into sides and the building into its
 * position, then updates flag, keys and list together. Positions index the unlock order and both
 * flag vectors, and list entries point into the order, so it must not be resized or reordered
 * while the store lives. Batch operations flush once at the end, while single ones leave the flush
 * to a parameter.
 */
#include "game/balance/PPSave.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/console/Console.h"
#include "engine/console/ConsoleCommand.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "game/balance/CurrencyMath.h"

namespace Voral::Balance {

namespace {

using Engine::Prefs;

constexpr const char* kShowSaveCommand = "call.showsave";

// The keys of one side; each is followed by the building's identifier in decimal.
struct SideKeys {
    const char* unlocked;
    const char* level;
    const char* delay;
};
constexpr SideKeys kPlayerKeys{"pub_", "pbl_", "dpub_"};
constexpr SideKeys kEnemiesKeys{"eub_", "ebl_", "deub_"};

// Anything but Player maps to the enemies' keys, All included, so callers must resolve All into
// single sides first.
const SideKeys& KeysOf(Personality side) {
    return side == Personality::Player ? kPlayerKeys : kEnemiesKeys;
}

// Key("pub_", 12) gives "pub_12". Changing a prefix would cut players off from progress already
// stored under the old one.
std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

// The sides an operation for `personality` works on, the player's first.
std::vector<Personality> SidesOf(Personality personality) {
    switch (personality) {
        case Personality::Player:
        case Personality::Enemies:
            return {personality};
        case Personality::All:
            return {Personality::Player, Personality::Enemies};
    }
    return {};
}

// Queries answer for one side only.
void RequireOneSide(Personality personality, std::string_view what) {
    if (personality != Personality::Player && personality != Personality::Enemies) {
        throw std::logic_error("Can't " + std::string(what) +
                               " for Personality.All, choose another category.");
    }
}

const Engine::ConsoleCommand kSetSaveDebug("set.savedebug", "Set save system debug mode",
                                           [](bool state) { PPSave::SetDebugMode(state); });

}  // namespace

PPSave::PPSave(const std::vector<UnlockableBuilding>& unlockOrder)
    : _allUBuildings(unlockOrder),
      _playerUBuildings(unlockOrder.size(), false),
      _enemiesUBuildings(unlockOrder.size(), false) {
    _onChangeDebug = Prefs::GetInt(kDebugKey) > 0;
    for (std::size_t i = 0; i < _allUBuildings.size(); ++i) {
        const int id = _allUBuildings[i].UnicUnlockableIdentificator();
        // emplace keeps the first entry and reports failure on a repeated identifier, so the
        // message can name both buildings. Two with one identifier would share their Prefs keys
        // and overwrite each other's progress.
        if (!_positionOf.emplace(id, i).second) {
            throw std::logic_error("PPSave: " + _allUBuildings[i].AssetName() + " and " +
                                   _allUBuildings[_positionOf[id]].AssetName() +
                                   " of the unlock order share the identifier " + std::to_string(id));
        }
    }
    // The first "Level" buildings of the order are the enemies' whatever is stored: levels already
    // won have shown them to the player.
    const int level = Prefs::GetInt(kLevelKey);
    for (std::size_t i = 0; i < _allUBuildings.size(); ++i) {
        const int id = _allUBuildings[i].UnicUnlockableIdentificator();
        const bool player = Prefs::GetInt(Key(kPlayerKeys.unlocked, id)) > 0;
        // With a level of 3, positions 0, 1 and 2 count as the enemies'. The index is widened to a
        // signed type so that a negative stored level matches nothing instead of turning into a
        // huge unsigned number. A building the player has also counts for the enemies.
        const bool enemies =
            Prefs::GetInt(Key(kEnemiesKeys.unlocked, id)) > 0 || static_cast<long long>(i) < level || player;
        _playerUBuildings[i] = player;
        _enemiesUBuildings[i] = enemies;
        // Only the player's case is written back; an enemy unlock that follows from the level
        // stays in memory and is worked out again at the next construction.
        if (player) {
            Prefs::SetInt(Key(kEnemiesKeys.unlocked, id), 1);
        }
    }
    // The lists come from the finished flags, so after a restart they follow the unlock order, not
    // the order in which buildings were unlocked.
    CalculateCashedList(Personality::Player);
    CalculateCashedList(Personality::Enemies);
    Engine::Console::Shared().Register(kShowSaveCommand, "Show cashed save", [] {
        if (const PPSave* save = Existing()) {
            save->ShowCashedInConsole();
        }
    });
}

PPSave::~PPSave() = default;

PPSave& PPSave::Instance(const std::vector<UnlockableBuilding>& unlockOrder) {
    if (!_instance) {
        // The constructor is private, so make_unique could not call it. If it throws on a
        // duplicate identifier, _instance stays null and the next call tries again with its own
        // order.
        _instance.reset(new PPSave(unlockOrder));
    }
    return *_instance;
}

PPSave* PPSave::Existing() {
    return _instance.get();
}

void PPSave::DestroyInstance() {
    // Here and not in the destructor: at the process's exit the console may be gone before the
    // store, which then simply goes with nothing left to tell.
    if (_instance) {
        Engine::Console::Shared().Unregister(kShowSaveCommand);
    }
    _instance.reset();
}

void PPSave::SetDebugMode(bool state) {
    if (_instance) {
        _instance->_onChangeDebug = state;
    }
    Engine::Log::Info(state ? "Save debug enabled" : "Save debug disabled");
}

// Matches by identifier, so a caller may pass its own copy of a building. The position leads to
// the store's own entry, whose address the lists can hold beyond the call.
std::size_t PPSave::PositionOf(const UnlockableBuilding& building) const {
    const auto found = _positionOf.find(building.UnicUnlockableIdentificator());
    if (found == _positionOf.end()) {
        throw std::logic_error("PPSave: " + building.AssetName() + " is not in the unlock order");
    }
    return found->second;
}

void PPSave::Unlock(Personality side, std::size_t position) {
    std::vector<bool>& flags = side == Personality::Player ? _playerUBuildings : _enemiesUBuildings;
    // A side that already has the building is left alone, because writing the level key below
    // would put an upgraded building back to level 1.
    if (flags[position]) {
        return;
    }
    flags[position] = true;
    const UnlockableBuilding& building = _allUBuildings[position];
    const int id = building.UnicUnlockableIdentificator();
    Prefs::SetInt(Key(KeysOf(side).unlocked, id), 1);
    Prefs::SetInt(Key(KeysOf(side).level, id), 1);
    (side == Personality::Player ? _cashedPUB : _cashedEUB).push_back(&building);
}

void PPSave::UnlockBuilding(Personality personality, const UnlockableBuilding& building,
                            bool saveManuallyAfterOperation) {
    const std::size_t position = PositionOf(building);
    for (const Personality side : SidesOf(personality)) {
        Unlock(side, position);
    }
    Debug(std::string(NameOf(personality)) + " unlock " + building.AssetName());
    if (saveManuallyAfterOperation) {
        Save();
    }
}

void PPSave::UnlockBuildings(Personality personality, const std::vector<UnlockableBuilding>& buildings) {
    for (const UnlockableBuilding& building : buildings) {
        UnlockBuilding(personality, building, false);
    }
    Save();
}

// Writes the countdown only; a second call for the same building replaces the stages left. The
// presence of the key, whatever its value, marks the unlock as scheduled.
void PPSave::UnlockBuildingWithDelay(Personality personality, int buildingId, int delay) {
    for (const Personality side : SidesOf(personality)) {
        Prefs::SetInt(Key(KeysOf(side).delay, buildingId), delay);
    }
}

// A stored delay of 3 becomes 2 on the first passed stage and 1 on the second; the third finds 1,
// deletes the key and unlocks. Without the deletion the unlock would be found again on each later
// stage. The flush is left to OnStagePassed.
bool PPSave::CountDown(Personality side, std::size_t position) {
    const std::string key = Key(KeysOf(side).delay, _allUBuildings[position].UnicUnlockableIdentificator());
    if (!Prefs::HasKey(key)) {
        return false;
    }
    // Compared before subtracting, so that no stored value can overflow.
    const int stagesLeft = Prefs::GetInt(key);
    if (stagesLeft <= 1) {
        Prefs::DeleteKey(key);
        UnlockBuilding(side, _allUBuildings[position], false);
    } else {
        Prefs::SetInt(key, stagesLeft - 1);
    }
    return true;
}

void PPSave::OnStagePassed() {
    bool found = false;
    for (std::size_t i = 0; i < _allUBuildings.size(); ++i) {
        // CountDown stands left of || so that it runs every time; with found first, one hit would
        // short-circuit the rest and their countdowns would miss this stage.
        found = CountDown(Personality::Player, i) || found;
        found = CountDown(Personality::Enemies, i) || found;
    }
    if (found) {
        Save();
    }
}

void PPSave::UnlockAllDelayedBuildings(Personality personality) {
    bool released = false;
    for (const UnlockableBuilding& building : _allUBuildings) {
        for (const Personality side : SidesOf(personality)) {
            const std::string key = Key(KeysOf(side).delay, building.UnicUnlockableIdentificator());
            if (Prefs::HasKey(key)) {
                Prefs::DeleteKey(key);
                // Unlocks for the whole personality, not just the side whose key was found: with
                // All, a key of the player's alone unlocks the building for both. If both sides
                // had keys, the second pass removes the other key and finds the flags already set.
                UnlockBuilding(personality, building, false);
                released = true;
            }
        }
    }
    if (released) {
        Save();
    }
}

// Starts from the cached level or, failing that, the stored one, and writes both cache and key so
// that they agree. Without a level key the result is 1; from a stored 1 it is 2.
int PPSave::RaiseLevel(Personality side, const UnlockableBuilding& building) {
    const int id = building.UnicUnlockableIdentificator();
    std::unordered_map<int, int>& cache = side == Personality::Player ? _cashedPBL : _cashedEBL;
    const auto cached = cache.find(id);
    const int old = cached != cache.end() ? cached->second : GetBUpgradeLevel(side, building);
    // A stored level at the top of the int range stays there rather than wrapping negative.
    const int level = Currency::CurrencyMath::Add(old, 1);
    cache[id] = level;
    Prefs::SetInt(Key(KeysOf(side).level, id), level);
    Debug(std::string(NameOf(side)) + " upgrade " + building.AssetName() + " to level " +
          std::to_string(level));
    return level;
}

void PPSave::LevelupBuilding(Personality personality, const UnlockableBuilding& building,
                             int& currentPBuildingLevel, int& currentEBuildingLevel,
                             bool saveManuallyAfterOperation) {
    currentPBuildingLevel = 0;
    currentEBuildingLevel = 0;
    for (const Personality side : SidesOf(personality)) {
        (side == Personality::Player ? currentPBuildingLevel : currentEBuildingLevel) =
            RaiseLevel(side, building);
    }
    if (saveManuallyAfterOperation) {
        Save();
    }
}

int PPSave::GetBUpgradeLevel(Personality personality, const UnlockableBuilding& building) {
    RequireOneSide(personality, "return statement");
    const int id = building.UnicUnlockableIdentificator();
    std::unordered_map<int, int>& cache = personality == Personality::Player ? _cashedPBL : _cashedEBL;
    if (const auto cached = cache.find(id); cached != cache.end()) {
        return cached->second;
    }
    const std::string key = Key(KeysOf(personality).level, id);
    // The 0 for an absent key is not cached: Unlock writes level 1 straight to Prefs, and a cached
    // 0 would hide it from later queries.
    if (!Prefs::HasKey(key)) {
        return 0;
    }
    const int level = Prefs::GetInt(key);
    cache.emplace(id, level);
    return level;
}

void PPSave::Lock(Personality side, std::size_t position, bool clearPPValues) {
    const UnlockableBuilding& building = _allUBuildings[position];
    const int id = building.UnicUnlockableIdentificator();
    (side == Personality::Player ? _playerUBuildings : _enemiesUBuildings)[position] = false;
    // Either form reads back from Prefs as locked: the constructor wants a value above 0, and a
    // level key that is absent gives 0 just as a stored 0 does.
    for (const char* prefix : {KeysOf(side).unlocked, KeysOf(side).level}) {
        if (clearPPValues) {
            Prefs::DeleteKey(Key(prefix, id));
        } else {
            Prefs::SetInt(Key(prefix, id), 0);
        }
    }
    BuildingList& list = side == Personality::Player ? _cashedPUB : _cashedEUB;
    // Compares addresses, which works because building refers to the store's own entry, as the
    // list's pointers do. The remaining entries keep their order.
    std::erase(list, &building);
}

void PPSave::LockBuilding(Personality personality, const UnlockableBuilding& building, bool clearPPValues,
                          bool saveManuallyAfterOperation) {
    const std::size_t position = PositionOf(building);
    for (const Personality side : SidesOf(personality)) {
        Lock(side, position, clearPPValues);
    }
    Debug(std::string(NameOf(personality)) + " lock " + building.AssetName());
    if (saveManuallyAfterOperation) {
        Save();
    }
}

void PPSave::LockBuildings(Personality personality, const std::vector<UnlockableBuilding>& buildings,
                           bool clearPPValues) {
    for (const UnlockableBuilding& building : buildings) {
        LockBuilding(personality, building, clearPPValues, false);
    }
    Save();
}

bool PPSave::IsUnlocked(Personality personality, const UnlockableBuilding& building) const {
    RequireOneSide(personality, "return statement");
    const std::size_t position = PositionOf(building);
    return (personality == Personality::Player ? _playerUBuildings : _enemiesUBuildings)[position];
}

int PPSave::GetUnlockedCount(Personality personality) const {
    RequireOneSide(personality, "return count of unlocked buildings");
    return static_cast<int>(GetUnlocked(personality).size());
}

int PPSave::GetLockedCount(Personality personality) const {
    RequireOneSide(personality, "return count of locked buildings");
    return GetAllUBCount() - GetUnlockedCount(personality);
}

const PPSave::BuildingList& PPSave::GetUnlocked(Personality personality) const {
    RequireOneSide(personality, "return unlocked buildings list");
    // This is the live list: later unlocks append to it and locks remove from it, so don't change
    // the side's unlocks while iterating over it.
    return personality == Personality::Player ? _cashedPUB : _cashedEUB;
}

void PPSave::CalculateCashedList(Personality personality) {
    RequireOneSide(personality, "cash unlocked buildings list");
    const std::vector<bool>& flags =
        personality == Personality::Player ? _playerUBuildings : _enemiesUBuildings;
    BuildingList& list = personality == Personality::Player ? _cashedPUB : _cashedEUB;
    list.clear();
    for (std::size_t i = 0; i < _allUBuildings.size(); ++i) {
        if (flags[i]) {
            list.push_back(&_allUBuildings[i]);
        }
    }
}

int PPSave::AbsUnlockedCountDifference() const {
    int difference = 0;
    for (std::size_t i = 0; i < _allUBuildings.size(); ++i) {
        // Counts one way only: enemies holding positions 0, 1 and 2 against a player holding 0
        // gives 2, and a building only the player holds adds nothing.
        difference += _enemiesUBuildings[i] && !_playerUBuildings[i] ? 1 : 0;
    }
    return difference;
}

const PPSave::UnlockableBuilding* PPSave::NextToUnlock() const {
    // A negative stored level counts as none won.
    const int level = std::max(0, Prefs::GetInt(kLevelKey));
    // With 5 buildings, levels 0 to 4 pick positions 0 to 4, and from level 5 on there is nothing
    // left to offer.
    if (level >= GetAllUBCount()) {
        return nullptr;
    }
    return &_allUBuildings[static_cast<std::size_t>(level)];
}

const PPSave::UnlockableBuilding* PPSave::GetBuildingById(int id) const {
    const auto found = _positionOf.find(id);
    return found != _positionOf.end() ? &_allUBuildings[found->second] : nullptr;
}

void PPSave::Clear() {
    // Releasing the countdowns first deletes their keys, which LockBuildings does not touch; the
    // unlocks this causes are undone by the locking right after. In the other order, released
    // buildings would end up unlocked.
    UnlockAllDelayedBuildings(Personality::All);
    LockBuildings(Personality::All, _allUBuildings, true);
    _cashedPUB.clear();
    _cashedEUB.clear();
    // Locking deletes the level keys but not these cached copies; left in place, they would go on
    // answering with the old levels.
    _cashedPBL.clear();
    _cashedEBL.clear();
    OnSaveClear.Raise();
}

void PPSave::Save() {
    Prefs::Save();
}

void PPSave::ShowCashedInConsole() const {
    for (const Personality side : {Personality::Player, Personality::Enemies}) {
        const BuildingList& list = GetUnlocked(side);
        std::string text =
            std::string(NameOf(side)) + " unlock list[" + std::to_string(list.size()) + "]: \n";
        for (const UnlockableBuilding* building : list) {
            text += building->AssetName() + "\n";
        }
        Engine::Log::Info(text);
    }
}

void PPSave::Debug(const std::string& line) const {
    if (_onChangeDebug) {
        Engine::Log::Info(line);
    }
}

}  // namespace Voral::Balance
