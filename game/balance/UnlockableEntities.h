#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/balance/BuildingProgression.h"
#include "game/balance/IBuildingInfoCard.h"
#include "game/balance/ITowerUpgradeCard.h"
#include "game/balance/PPSave.h"
#include "game/balance/Personality.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Voral::Balance {

// The scene's manager of building progression. It makes the progress store with the scene's unlock
// order, gives every basic building level 1 for both sides, unlocks buildings for the player after
// a rewarded video and for the enemies at once or some passed stages later, upgrades them for
// money or after a video, and after every passed stage decides whether the next building of the
// order may be offered. With a building screen it fills the cards and counters; without one it
// does the rest all the same. One per scene; it registers itself when it is created.
class UnlockableEntities : public Engine::Component {
public:
    class DataSaver;

    using UnlockableBuilding = Unlockables::UnlockableBuilding;

    // The widgets of the building screen, each of them optional.
    struct BuildingScreen {
        // The active children carry the tower cards: the basic buildings' first, then the order's.
        Engine::Ref<Engine::GameObject> TowerCardsGridOrigin;
        // "{0}/{1}": unlocked buildings of all.
        Engine::Ref<Engine::Text> UnlockedTowersCounterText;
        // The badge of how many buildings wait to be unlocked, and its number.
        Engine::Ref<Engine::GameObject> LockedTowersMarker;
        Engine::Ref<Engine::Text> LockedTowersMarkerText;
        Engine::Ref<IBuildingInfoCard> BInfoUi;
    };

    static constexpr const char* kNoInstance = "No Unlockable entities instance in scene!";

    explicit UnlockableEntities(const BuildingProgression& progression, BuildingScreen screen = {});

    // The scene's manager; one found in the scene is registered and set up first. Throws
    // "No Unlockable entities instance in scene!" when the scene has none.
    static UnlockableEntities& Instance();
    // The process's progress store, made with this scene's unlock order if there is none yet.
    PPSave& GetSave();

    const PPSave::BuildingList& GetUnlocked(Personality personality) {
        return GetSave().GetUnlocked(personality);
    }
    int GetUnlockedCount(Personality personality) { return GetSave().GetUnlockedCount(personality); }
    // The player's level of the building.
    int TowerUpgadeLevel(const UnlockableBuilding& b) {
        return GetSave().GetBUpgradeLevel(Personality::Player, b);
    }
    // The money the next level costs.
    int UpgradePrice(int currentBLevel) const { return currentBLevel * _upgradePriceStep; }
    // The highest level: the screens offer upgrades below it (nothing here checks it).
    int MaxLevel() const { return _maxLevel; }
    const std::vector<UnlockableBuilding>& BasicBuildings() const { return _basicBuildings; }
    const std::vector<UnlockableBuilding>& UnlockOrder() const { return _unlockOrder; }
    const Unlockables::UpgradeSObj& BUiData() const { return _bUiData; }

    // Unlocks now, flushed.
    void UnlockBuilding(const UnlockableBuilding& toUnlock, Personality personality);
    static void UnlockBuildingImmediately(const UnlockableBuilding& building, Personality personality);
    static bool UnlockBuildingByAds(const UnlockableBuilding& building, std::function<void()> callback,
                                    bool delayEnemiesUnlock);
    // Asks for a rewarded video; when it ends the player has the building at level 1, then
    // `callback` runs (OnAdsSuccessfullyWatched is raised without one). With `delayEnemiesUnlock`
    // the enemies get it a few passed stages from now, whatever the video's outcome. False when
    // the video is refused: then nothing at all changes.
    bool UnlockBuildingByAdsView(const UnlockableBuilding& building, std::function<void()> callback,
                                 bool delayEnemiesUnlock);
    // The tower card's unlock: as above, and `onFinish` is told the player's new level.
    bool UnlockBuildingUiCallback(const UnlockableBuilding& building,
                                  ITowerUpgradeCard::OnFinishUnlock onFinish);
    // Upgrades the player's building by one level: for `upgradePrice` money, or after a rewarded
    // video when the price is 0 or less. Then the active cards are refreshed and `onFinish` gets the
    // new level and true. Without enough money `onFinish` gets (0, false) and nothing changes; a
    // refused video changes nothing and `onFinish` is not called. False in both cases.
    bool UpgradeBuilding(const UnlockableBuilding& building, int upgradePrice,
                         ITowerUpgradeCard::OnFinishUpgrade onFinish);
    // The info card's buttons, for the building of library card `buildingIndex`.
    void InfoCardMUpgrade(int buildingIndex, int currentBLevel);
    void InfoCardADUpgrade(int buildingIndex);
    void ResetBInfoCardAfterUpgrade(int cLevel, bool succcessfullyUpgraded);
    // Opens the info card at the building's library card; throws "No {0} founded in library!" for a
    // building without one.
    void OpenBuildingInfoUi(const UnlockableBuilding& bRef, int currentLevel);

    // Once per passed stage: counts the scheduled unlocks down, then raises one of the three events
    // about the next building of the order.
    void OnStagePassed();
    // Shows the badge with the number of buildings the enemies have and the player has not, or
    // hides it when there are none.
    void CheckoutLockedBuildingsCount();
    // Wipes the building progress; the screen is set up again.
    void Clear();
    // Fills the building screen from the store (and gives the basic buildings their first level).
    // Throws "Not enough tower cards in ui" when the grid has fewer cards than buildings.
    void Setup();

    int PassedStagesCount() const { return _passedStagesCount; }

    // After a passed stage: the next building still waits for more stages, may be offered now, or
    // there is none.
    Engine::Event<const UnlockableBuilding&> OnBuildingIsNotReadyToUnlock;
    Engine::Event<const UnlockableBuilding&> OnBuildingReadyToUnlock;
    Engine::Event<> OnNothingToUnlock;
    // An unlock video ended and its caller gave no callback.
    Engine::Event<> OnAdsSuccessfullyWatched;
    // An unlock video is on its way: the stage counts as one in which a reward video was taken.
    static inline Engine::Event<> OnRewardVideoTaken;
    // A video unlock ended: the building's raft is to be brought to the player's ship.
    static inline Engine::Event<const UnlockableBuilding&> OnBuildingUnlockedByAds;

    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void UnlockedByAds(const UnlockableBuilding& building, const std::function<void()>& callback);
    // Raises the player's level, refreshes the cards and tells `onFinish`.
    void LevelUp(const UnlockableBuilding& building, const ITowerUpgradeCard::OnFinishUpgrade& onFinish);
    void SetupCard(int index, const UnlockableBuilding& building, int level, int unlockNumber,
                   int currentLevel);
    void RefreshActiveCards();
    void ShowCounter();

    static inline Engine::Ref<UnlockableEntities> _instance;

    std::vector<UnlockableBuilding> _basicBuildings;
    std::vector<UnlockableBuilding> _unlockOrder;
    BuildingScreen _screen;
    Unlockables::UpgradeSObj _bUiData;
    int _upgradePriceStep;
    int _maxLevel;
    int _enemiesUnlockDelay;
    std::vector<Engine::Ref<ITowerUpgradeCard>> _uiHandlers;
    int _passedStagesCount = 0;
};

}  // namespace Voral::Balance
