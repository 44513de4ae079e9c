#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "game/balance/Personality.h"
#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Voral::Balance {

// The progress store of buildings: which are unlocked for the player's side and for the enemies'
// side, the upgrade level of each per side, and unlocks scheduled some passed stages ahead. All
// of it is kept in Prefs under keys of the building's identifier ("pub_{0}", "eub_{0}" unlocked;
// "pbl_{0}", "ebl_{0}" levels; "dpub_{0}", "deub_{0}" stages still to wait), and mirrored in
// memory so that readers never wait for the store.
//
// One instance per process, held by the class itself: the first Instance call makes it with its
// unlock order, and it then lives across scene loads until the process ends. DestroyInstance ends
// it early, with what it registered; it exists for tests between cases. Main thread only.
class PPSave {
public:
    using UnlockableBuilding = Unlockables::UnlockableBuilding;
    // Entries point into the store's own copy of the unlock order.
    using BuildingList = std::vector<const UnlockableBuilding*>;

    // Completed levels, owned by the level flow; read here.
    static constexpr const char* kLevelKey = "Level";
    // Debug logging of the store from start-up on, when above 0; nothing in the game writes it.
    static constexpr const char* kDebugKey = "ue_d";

    ~PPSave();
    PPSave(const PPSave&) = delete;
    PPSave& operator=(const PPSave&) = delete;

    // The store, made with `unlockOrder` (copied) if there is none yet; a later caller's order is
    // ignored. Making it throws std::logic_error when two buildings of the order share an
    // identifier: such an order is a set-up error, and no store is kept.
    static PPSave& Instance(const std::vector<UnlockableBuilding>& unlockOrder);
    // The store if one has been made, else null; makes none.
    static PPSave* Existing();
    // Ends the store and everything it registered (its console command, its listeners), so that the
    // next Instance call makes a fresh one from what Prefs holds. Nothing may hold the store
    // across this call; tests call it between cases.
    static void DestroyInstance();
    // Switches the store's debug lines on or off for this run, and logs "Save debug enabled" or
    // "Save debug disabled". The console command "set.savedebug".
    static void SetDebugMode(bool state);

    // Unlocks for one side or both, player first: a side that was locked gets its flag, 1 in its
    // unlocked key and its level key, and the building at the end of its unlocked list; a side
    // that was unlocked keeps its level. The building must be in the unlock order.
    void UnlockBuilding(Personality personality, const UnlockableBuilding& building,
                        bool saveManuallyAfterOperation);
    // Each in turn, then one flush.
    void UnlockBuildings(Personality personality, const std::vector<UnlockableBuilding>& buildings);
    // Schedules an unlock `delay` passed stages from now (a delay of 1 or less: the next passed
    // stage); nothing is unlocked now and nothing is flushed.
    void UnlockBuildingWithDelay(Personality personality, int buildingId, int delay);
    // Counts every scheduled unlock down by one passed stage and unlocks those that are due.
    void OnStagePassed();
    // Unlocks at once whatever is scheduled for the side (All: for either side, unlocked for both).
    void UnlockAllDelayedBuildings(Personality personality);
    // Raises the side's level (All: the player's, then the enemies') by one and writes it; the
    // outputs receive the new levels, 0 for a side not raised. No upper limit here.
    void LevelupBuilding(Personality personality, const UnlockableBuilding& building,
                         int& currentPBuildingLevel, int& currentEBuildingLevel,
                         bool saveManuallyAfterOperation);
    // The side's upgrade level: 0 while its key is absent. Any building, in the order or not.
    int GetBUpgradeLevel(Personality personality, const UnlockableBuilding& building);
    // Clears the side's flag (All: both) and takes the building from its unlocked list; the keys
    // are deleted when `clearPPValues`, else set to 0. The building must be in the unlock order.
    void LockBuilding(Personality personality, const UnlockableBuilding& building, bool clearPPValues,
                      bool saveManuallyAfterOperation);
    // Each in turn, then one flush.
    void LockBuildings(Personality personality, const std::vector<UnlockableBuilding>& buildings,
                       bool clearPPValues);

    // The queries below take Player or Enemies; All is a set-up error (std::logic_error).
    bool IsUnlocked(Personality personality, const UnlockableBuilding& building) const;
    int GetUnlockedCount(Personality personality) const;
    int GetLockedCount(Personality personality) const;
    // The side's unlocked list itself, in the order of unlocking, for callers that pick by index.
    const BuildingList& GetUnlocked(Personality personality) const;
    // Rebuilds the side's unlocked list from its flags, in unlock order.
    void CalculateCashedList(Personality personality);

    int GetAllUBCount() const { return static_cast<int>(_allUBuildings.size()); }
    // Buildings unlocked for the enemies and not for the player.
    int AbsUnlockedCountDifference() const;
    // The entry of the unlock order at index "Level" (read now), or null past its end.
    const UnlockableBuilding* NextToUnlock() const;
    const std::vector<UnlockableBuilding>& UnlockOrder() const { return _allUBuildings; }
    // The first building of the unlock order with that identifier, or null.
    const UnlockableBuilding* GetBuildingById(int id) const;

    // Wipes the progress of every building of the unlock order, scheduled unlocks included, then
    // raises OnSaveClear. "Level", "ue_d" and buildings outside the order keep their keys.
    void Clear();
    // Writes the stores to disk now.
    void Save();
    // Logs both unlocked lists. The console command "call.showsave".
    void ShowCashedInConsole() const;

    // Raised at the end of Clear, after the wipe.
    Engine::Event<> OnSaveClear;

private:
    explicit PPSave(const std::vector<UnlockableBuilding>& unlockOrder);

    std::size_t PositionOf(const UnlockableBuilding& building) const;
    void Unlock(Personality side, std::size_t position);
    void Lock(Personality side, std::size_t position, bool clearPPValues);
    int RaiseLevel(Personality side, const UnlockableBuilding& building);
    // Counts one scheduled unlock of the side down; true when it found one.
    bool CountDown(Personality side, std::size_t position);
    void Debug(const std::string& line) const;

    static inline std::unique_ptr<PPSave> _instance;

    std::vector<UnlockableBuilding> _allUBuildings;
    // Unlocked flags by position in the unlock order.
    std::vector<bool> _playerUBuildings;
    std::vector<bool> _enemiesUBuildings;
    std::unordered_map<int, std::size_t> _positionOf;
    BuildingList _cashedPUB;
    BuildingList _cashedEUB;
    std::unordered_map<int, int> _cashedPBL;
    std::unordered_map<int, int> _cashedEBL;
    bool _onChangeDebug = false;
};

}  // namespace Voral::Balance
