/*
 * Connects the progress store with the building screen, the rewarded videos and the money. Setup
 * reads levels from the store into the cards and gives them callbacks that lead back here; a click
 * then ends in UnlockedByAds or LevelUp, which write the store first and update the display
 * afterwards. Money is settled within the call, while a video's result comes later through
 * Ads::AdvertManager::OnReward. Init must run once per manager, whether Awake or an earlier
 * Instance call gets there first.
 */
#include "game/balance/UnlockableEntities.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/Placements.h"

namespace Voral::Balance {

namespace {

// The card interface gives no access to a game object, so the card is viewed as a component first.
// A card under a hidden parent counts as not shown, even if it is active itself.
bool IsShown(const Engine::Ref<ITowerUpgradeCard>& card) {
    const Engine::Ref<Engine::Component> component = card.As<Engine::Component>();
    return component && component->GetGameObject().ActiveInHierarchy();
}
}  // namespace

// The lists and numbers are kept as members of the manager, and the store is not touched until
// Init.
UnlockableEntities::UnlockableEntities(const BuildingProgression& progression, BuildingScreen screen)
    : _basicBuildings(progression.BasicBuildings),
      _unlockOrder(progression.UnlockOrder),
      _screen(std::move(screen)),
      _bUiData(progression.Cards),
      _upgradePriceStep(progression.UpgradePriceStep),
      _maxLevel(progression.MaxLevel),
      _enemiesUnlockDelay(progression.EnemiesUnlockDelay) {}

void UnlockableEntities::Awake() {
    // Instance may have registered and set up this manager already. A second Init would subscribe
    // Setup to OnSaveClear twice.
    if (_instance) {
        return;
    }
    _instance = this;
    Init();
}

void UnlockableEntities::OnDestroy() {
    // Existing is used instead of GetSave so that tearing down the scene does not create a store.
    // The store outlives the scene, so the subscription has to be removed here.
    if (PPSave* save = PPSave::Existing()) {
        save->OnSaveClear.RemoveAll(this);
    }
}

UnlockableEntities& UnlockableEntities::Instance() {
    if (_instance) {
        return *_instance;
    }
    // Covers callers that come before this component's Awake.
    auto* found = Engine::GameObject::FindObjectOfType<UnlockableEntities>();
    if (found == nullptr) {
        throw std::logic_error(kNoInstance);
    }
    // Registered before Init, so that a call to Instance during the setup finds this manager and
    // does not start a second one.
    _instance = found;
    found->Init();
    return *found;
}

void UnlockableEntities::Init() {
    // The count lives only in memory and starts at zero with every manager; it is not read from
    // the store.
    _passedStagesCount = 0;
    PPSave& save = GetSave();
    Setup();
    save.OnSaveClear.Add(this, &UnlockableEntities::Setup);
}

PPSave& UnlockableEntities::GetSave() {
    return PPSave::Instance(_unlockOrder);
}

void UnlockableEntities::Setup() {
    const int currentLevel = Engine::Prefs::GetInt(PPSave::kLevelKey);
    const int cardsNeeded = static_cast<int>(_basicBuildings.size() + _unlockOrder.size());
    // Setup runs again after every wipe of the progress, so the cards are collected afresh.
    _uiHandlers.clear();
    if (_screen.TowerCardsGridOrigin) {
        for (ITowerUpgradeCard* card :
             _screen.TowerCardsGridOrigin->GetComponentsInChildren<ITowerUpgradeCard>()) {
            _uiHandlers.emplace_back(card);
        }
        // Checked only when there is a grid. Without one the list stays empty and SetupCard skips
        // every index, but the loop over the basic buildings still grants their first levels.
        if (static_cast<int>(_uiHandlers.size()) < cardsNeeded) {
            throw std::logic_error("Not enough tower cards in ui");
        }
    }
    PPSave& save = GetSave();
    for (std::size_t i = 0; i < _basicBuildings.size(); ++i) {
        const UnlockableBuilding& building = _basicBuildings[i];
        int level = save.GetBUpgradeLevel(Personality::Player, building);
        // Applies on a first start and after a wipe. `level` is passed on to be updated, so the
        // card below shows the level just granted; the enemies' result is not needed.
        if (level <= 0) {
            int enemies = 0;
            save.LevelupBuilding(Personality::All, building, level, enemies, true);
        }
        // Unlock number 0 means a game level of 0 or more never locks a basic building.
        SetupCard(static_cast<int>(i), building, level, 0, currentLevel);
    }
    // Cards continue after the basic ones, while unlock numbers start at 1. With 3 basic
    // buildings, the order's entry 2 gets card 5 and unlock number 3.
    for (std::size_t j = 0; j < _unlockOrder.size(); ++j) {
        const UnlockableBuilding& tower = _unlockOrder[j];
        SetupCard(static_cast<int>(_basicBuildings.size() + j), tower, TowerUpgadeLevel(tower),
                  static_cast<int>(j) + 1, currentLevel);
    }
    // Spare cards are hidden: 8 buildings in a grid of 10 leave cards 8 and 9 unused.
    for (std::size_t k = static_cast<std::size_t>(cardsNeeded); k < _uiHandlers.size(); ++k) {
        if (_uiHandlers[k]) {
            _uiHandlers[k]->Hide();
        }
    }
    if (_screen.BInfoUi) {
        // The info card may outlive this manager, so its callbacks check the reference before
        // using it.
        const Engine::Ref<UnlockableEntities> self(this);
        _screen.BInfoUi->Setup(
            [self](int buildingIndex, int currentBLevel) {
                if (self) {
                    self->InfoCardMUpgrade(buildingIndex, currentBLevel);
                }
            },
            [self](int buildingIndex) {
                if (self) {
                    self->InfoCardADUpgrade(buildingIndex);
                }
            },
            *this);
    }
    ShowCounter();
    CheckoutLockedBuildingsCount();
}

void UnlockableEntities::SetupCard(int index, const UnlockableBuilding& building, int level, int unlockNumber,
                                   int currentLevel) {
    // Having no card for an index is normal when there is no grid, so it is skipped silently.
    if (static_cast<std::size_t>(index) >= _uiHandlers.size() || !_uiHandlers[index]) {
        return;
    }
    ITowerUpgradeCard& card = *_uiHandlers[index];
    card.SetupUI(*this, building, building.Name(), level, unlockNumber, building.UiIcon, currentLevel);
    // The card's buttons may outlive this manager.
    const Engine::Ref<UnlockableEntities> self(this);
    card.SetupCallbacks(
        [self](const UnlockableBuilding& tower, ITowerUpgradeCard::OnFinishUnlock onFinish) {
            return self && self->UnlockBuildingUiCallback(tower, std::move(onFinish));
        },
        [self](const UnlockableBuilding& tower, int upgradePrice,
               ITowerUpgradeCard::OnFinishUpgrade onFinish) {
            return self && self->UpgradeBuilding(tower, upgradePrice, std::move(onFinish));
        });
}

void UnlockableEntities::ShowCounter() {
    if (!_screen.UnlockedTowersCounterText) {
        return;
    }
    // Basic buildings count as unlocked without asking the store, since Setup has given them level
    // 1. With 3 of them and 2 of 5 others unlocked the text is "5/8".
    int unlocked = static_cast<int>(_basicBuildings.size());
    for (const UnlockableBuilding& tower : _unlockOrder) {
        unlocked += TowerUpgadeLevel(tower) > 0 ? 1 : 0;
    }
    const int total = static_cast<int>(_basicBuildings.size() + _unlockOrder.size());
    _screen.UnlockedTowersCounterText->SetText(std::to_string(unlocked) + "/" + std::to_string(total));
}

void UnlockableEntities::CheckoutLockedBuildingsCount() {
    if (!_screen.LockedTowersMarker) {
        return;
    }
    const int waiting = GetSave().AbsUnlockedCountDifference();
    _screen.LockedTowersMarker->SetActive(waiting > 0);
    // With nothing waiting the badge is hidden and its old number stays in the text, unseen.
    if (waiting > 0 && _screen.LockedTowersMarkerText) {
        _screen.LockedTowersMarkerText->SetText(std::to_string(waiting));
    }
}

void UnlockableEntities::UnlockBuilding(const UnlockableBuilding& toUnlock, Personality personality) {
    GetSave().UnlockBuilding(personality, toUnlock, true);
}

void UnlockableEntities::UnlockBuildingImmediately(const UnlockableBuilding& building,
                                                   Personality personality) {
    // Goes through Instance, so it throws when the scene has no manager.
    Instance().UnlockBuilding(building, personality);
}

bool UnlockableEntities::UnlockBuildingByAds(const UnlockableBuilding& building,
                                             std::function<void()> callback, bool delayEnemiesUnlock) {
    return Instance().UnlockBuildingByAdsView(building, std::move(callback), delayEnemiesUnlock);
}

bool UnlockableEntities::UnlockBuildingByAdsView(const UnlockableBuilding& building,
                                                 std::function<void()> callback, bool delayEnemiesUnlock) {
    // The video ends later, on the main thread: the reward goes with this manager.
    Ads::AdvertManager::OnReward = Orix::AdCallback(
        this, [this, building, callback = std::move(callback)] { UnlockedByAds(building, callback); });
    const bool shown = Ads::AdvertManager::ShowRewardAd(Ads::Placements::kCallBuildingUnlock);
    Engine::Log::Info("升级建筑");
    if (!shown) {
        return false;
    }
    OnRewardVideoTaken.Raise();
    // SDK answers arrive as messages in a later frame, so the enemies' delay is scheduled before
    // the video can end, and stays whatever its outcome.
    if (delayEnemiesUnlock) {
        GetSave().UnlockBuildingWithDelay(Personality::Enemies, building.UnicUnlockableIdentificator(),
                                          _enemiesUnlockDelay);
    }
    return true;
}

void UnlockableEntities::UnlockedByAds(const UnlockableBuilding& building,
                                       const std::function<void()>& callback) {
    // The unlock is stored before the callback runs, because the callback may read the new level,
    // as the one from UnlockBuildingUiCallback does. The badge comes after it too, since the
    // unlock changes the difference it shows.
    UnlockBuilding(building, Personality::Player);
    if (callback) {
        callback();
    } else {
        OnAdsSuccessfullyWatched.Raise();
    }
    CheckoutLockedBuildingsCount();
    OnBuildingUnlockedByAds.Raise(building);
}

bool UnlockableEntities::UnlockBuildingUiCallback(const UnlockableBuilding& building,
                                                  ITowerUpgradeCard::OnFinishUnlock onFinish) {
    // The level is read when the video has ended, not now. The final false means an unlock from a
    // card schedules nothing for the enemies.
    return UnlockBuildingByAdsView(
        building,
        [this, building, onFinish = std::move(onFinish)] {
            if (onFinish) {
                onFinish(TowerUpgadeLevel(building));
            }
        },
        false);
}

bool UnlockableEntities::UpgradeBuilding(const UnlockableBuilding& building, int upgradePrice,
                                         ITowerUpgradeCard::OnFinishUpgrade onFinish) {
    // On this path true only means that the video was accepted; the level rises later, in the
    // reward handler. On the money path the level has already risen when true is returned.
    if (upgradePrice <= 0) {
        Ads::AdvertManager::OnReward = Orix::AdCallback(
            this, [this, building, onFinish = std::move(onFinish)] { LevelUp(building, onFinish); });
        return Ads::AdvertManager::ShowRewardAd(Ads::Placements::kCallBuildingUpgrade);
    }
    if (!Currency::Money::TryBuyForMoney(upgradePrice)) {
        if (onFinish) {
            // The 0 is only a filler, so receivers must check the flag before they use the level.
            onFinish(0, false);
        }
        return false;
    }
    LevelUp(building, onFinish);
    return true;
}

void UnlockableEntities::LevelUp(const UnlockableBuilding& building,
                                 const ITowerUpgradeCard::OnFinishUpgrade& onFinish) {
    int player = 0;
    int enemies = 0;
    // Only the player's side is raised. `player` receives the new level, which goes to `onFinish`
    // below.
    GetSave().LevelupBuilding(Personality::Player, building, player, enemies, true);
    // Refreshed before `onFinish`, so the active cards already show the new level when the caller
    // reacts.
    RefreshActiveCards();
    if (onFinish) {
        onFinish(player, true);
    }
}

void UnlockableEntities::RefreshActiveCards() {
    // Active cards reread their own level and also weigh their price against the changed money, so
    // all of them are visited, not just the upgraded one.
    for (const Engine::Ref<ITowerUpgradeCard>& card : _uiHandlers) {
        if (IsShown(card)) {
            card->UpdateUiAfterUpgrade();
        }
    }
}

void UnlockableEntities::InfoCardMUpgrade(int buildingIndex, int currentBLevel) {
    // An index outside the library throws std::out_of_range; a negative one turns into a huge
    // unsigned value and throws as well.
    const UnlockableBuilding building =
        _bUiData.cards.at(static_cast<std::size_t>(buildingIndex)).ReferenceBuilding;
    // The price comes from the level the info card passes in: level 2 with a step of 50 costs 100.
    // Level 0 gives price 0, which UpgradeBuilding treats as a request for a video.
    UpgradeBuilding(building, UpgradePrice(currentBLevel),
                    [this](int cLevel, bool upgraded) { ResetBInfoCardAfterUpgrade(cLevel, upgraded); });
}

void UnlockableEntities::InfoCardADUpgrade(int buildingIndex) {
    const UnlockableBuilding building =
        _bUiData.cards.at(static_cast<std::size_t>(buildingIndex)).ReferenceBuilding;
    // The fixed price 0 chooses the video whatever the building's level is.
    UpgradeBuilding(building, 0,
                    [this](int cLevel, bool upgraded) { ResetBInfoCardAfterUpgrade(cLevel, upgraded); });
}

void UnlockableEntities::ResetBInfoCardAfterUpgrade(int cLevel, bool succcessfullyUpgraded) {
    // After a failed purchase `cLevel` is 0 and not a real level, so the info card is left alone.
    if (succcessfullyUpgraded && _screen.BInfoUi) {
        _screen.BInfoUi->AfterUpgrade(cLevel);
    }
}

void UnlockableEntities::OpenBuildingInfoUi(const UnlockableBuilding& bRef, int currentLevel) {
    // Looked up before the screen is checked, so a building without a library card throws even
    // where there is no info card to open.
    const int index = _bUiData.GetIdByReference(bRef);
    if (!_screen.BInfoUi) {
        return;
    }
    if (const Engine::Ref<Engine::Component> card = _screen.BInfoUi.As<Engine::Component>()) {
        card->GetGameObject().SetActive(true);
    }
    _screen.BInfoUi->SetValues(index, currentLevel);
}

void UnlockableEntities::OnStagePassed() {
    ++_passedStagesCount;
    PPSave& save = GetSave();
    // The scheduled unlocks are counted down before the next building is chosen.
    save.OnStagePassed();
    const UnlockableBuilding* next = save.NextToUnlock();
    if (next == nullptr) {
        // With nothing left to unlock, the count is not reset and keeps growing.
        OnNothingToUnlock.Raise();
    } else if (next->RequiredPassedStageCount() > _passedStagesCount) {
        OnBuildingIsNotReadyToUnlock.Raise(*next);
    } else {
        // Reset before the event, so listeners that read PassedStagesCount see 0. The offer starts
        // a new wait: if the same building is still next, it comes up again only after its full
        // number of stages.
        _passedStagesCount = 0;
        OnBuildingReadyToUnlock.Raise(*next);
    }
}

void UnlockableEntities::Clear() {
    // Wiping the store leads back into Setup through OnSaveClear, which also gives the basic
    // buildings their first level again.
    GetSave().Clear();
    _passedStagesCount = 0;
}

}  // namespace Voral::Balance
