/*
 * Runs the base scene from its saved lists: Awake loads and compacts them, spawns tiles, empty
 * places and buildings, then hands the camps what they made while the player was away. A tap
 * selects a tile or an empty place, and a purchase or a watched video builds there and saves the
 * lists. Saved positions, saved upgrades and live buildings run in parallel, a building's Index
 * being its slot in them. A full unit bar shuts input through CanBuild until EndBattle raises the
 * level and drops the count to the permanent units.
 */
#include "game/base/BuildControl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"
#include "game/base/AttackBuilding.h"
#include "game/base/BaseBuildTutorialMerge.h"
#include "game/base/BaseButton.h"
#include "game/base/BaseUnitHelper.h"
#include "game/base/CampScript.h"
#include "game/base/CountForEndLevel.h"
#include "game/base/Paintable.h"
#include "game/base/StateButton.h"
#include "game/publisher/EasyADS.h"
#include "game/publisher/TumoSDKManager.h"

using Engine::GameObject;
using Engine::SaveFile;
using Engine::Vector3;

namespace {
constexpr const char* kTilesKey = "SavedTilesBuild";
constexpr const char* kCampsKey = "SavedCampsBuild";
constexpr const char* kTurrelsKey = "SavedTurrelsBuild";
constexpr const char* kCampUpgradeKey = "SavedCampUpgrade";
constexpr const char* kTurrelUpgradeKey = "SavedTurrelUpgrade";
constexpr const char* kCampUnitKey = "SavedCampUnitCount";
constexpr const char* kUnitCountKey = "SavedBaseUnitCount";
constexpr const char* kLevelKey = "BaseSceneLevel";
constexpr const char* kLastTimeKey = "LastTimeInBase";
constexpr const char* kMergeTutorKey = "UseMergeTutor";
// Marks the slot of a building that was merged into another. Compact knows it by its y below zero,
// so a tile that carries a building must have a y of zero or more.
const Vector3 kMergedAway(0.0f, -1.0f, 0.0f);

// A neighbour's direction, and the border children that face each other across it.
struct Side {
    Vector3 direction;
    int neighbourBorder;
    int ownBorder;
};
// Child 2 is a tile's back border, 3 its right, 4 its left and 5 its front.
constexpr std::array<Side, 4> kSides{{
    {{0.0f, 0.0f, 1.0f}, 2, 5},
    {{0.0f, 0.0f, -1.0f}, 5, 2},
    {{1.0f, 0.0f, 0.0f}, 4, 3},
    {{-1.0f, 0.0f, 0.0f}, 3, 4},
}};

// A reference that yields no object is skipped, so a panel may be left out of the scene.
void Show(const Engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

void HideChild(GameObject& tile, int index) {
    if (index < tile.ChildCount()) {
        tile.GetChild(index).SetActive(false);
    }
}

// The building part of a building template's copy: a template without one is a set-up fault.
Upgradeable& BuildingOf(GameObject& object) {
    auto* building = object.GetComponent<Upgradeable>();
    if (building == nullptr) {
        throw std::logic_error("Base building template without a building: " + object.Name());
    }
    return *building;
}

// Whole minutes from `last` to now, toward zero; negative when the clock was set back.
long long MinutesSince(const Engine::DateTime& last) {
    return static_cast<long long>((Engine::DateTime::Now() - last).TotalMinutes());
}
}  // namespace

// The order matters. The lists are compacted before anything is built, so that slots and Index
// agree. All tiles stand before the first empty place is probed, or an empty button could land
// where a later tile belongs. Buildings follow the tiles, because Build switches off the tile
// beneath, and production comes last because it fills live camps.
void BuildControl::Awake() {
    Instance = this;
    CanBuild = true;
    LoadLists();
    Compact();
    RefreshMoreUnitButton();
    SetUnitCount(UnitCount());
    for (const Vector3& tile : _savedTiles) {
        SpawnTile(tile);
    }
    for (const Vector3& tile : _savedTiles) {
        SpawnEmptyTiles(tile);
    }
    LoadBuildings(BuildState::Camp, _savedCamps, _savedCampUpgrade, kCampUpgradeKey);
    LoadBuildings(BuildState::Attack, _savedTurrels, _savedTurrelsUpgrade, kTurrelUpgradeKey);
    State = BuildState::None;
    OfflineProduction();
    // SetUnitCount touches the battle panel only when the count changes, so a bar that was already
    // full when the scene loaded needs this call to show it.
    Show(_panelBattle, UnitCount() >= UnitRequire());
}

void BuildControl::LoadLists() {
    // Without saved tiles the base starts as a single one at the origin.
    _savedTiles = SaveFile::Load<std::vector<Vector3>>(kTilesKey, {Vector3(0.0f)});
    _savedCamps = SaveFile::Load<std::vector<Vector3>>(kCampsKey);
    _savedTurrels = SaveFile::Load<std::vector<Vector3>>(kTurrelsKey);
    _savedCampUpgrade = SaveFile::Load<std::vector<int>>(kCampUpgradeKey);
    _savedTurrelsUpgrade = SaveFile::Load<std::vector<int>>(kTurrelUpgradeKey);
    SavedCampUnitCount = SaveFile::Load<std::vector<int>>(kCampUnitKey);
}

// Drops the slots of merged-away buildings, so that the Index values given out while loading run
// without gaps. A merged slot has a y below zero in the positions and -1 in the upgrades, so both
// lists lose the same slots. Camps A, merged, C with upgrades 1, -1, 0 and waiting units 4, 0, 7
// become A, C with 1, 0 and 4, 7.
void BuildControl::Compact() {
    // The waiting units are kept per camp slot of the last visit, so they shrink with the camps.
    for (std::size_t i = _savedCamps.size(); i-- > 0;) {
        // Going from the back keeps the slots still to be visited in place when one is erased.
        if (_savedCamps[i].y < 0.0f) {
            _savedCamps.erase(_savedCamps.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < SavedCampUnitCount.size()) {
                SavedCampUnitCount.erase(SavedCampUnitCount.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    std::erase_if(_savedTurrels, [](const Vector3& p) { return p.y < 0.0f; });
    std::erase_if(_savedCampUpgrade, [](int n) { return n < 0; });
    std::erase_if(_savedTurrelsUpgrade, [](int n) { return n < 0; });
    // A list cut short (an interrupted write of an older version) gets level-1 entries.
    _savedCampUpgrade.resize(_savedCamps.size(), 0);
    _savedTurrelsUpgrade.resize(_savedTurrels.size(), 0);
}

// Replays each building from its first template: a stored 2 means one Build and two Upgrade calls.
// State is set first because Build picks the template by it, and `upgrades` must be as long as
// `positions`, which Compact sees to.
void BuildControl::LoadBuildings(BuildState state, const std::vector<Vector3>& positions,
                                 std::vector<int>& upgrades, const char* key) {
    State = state;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Upgradeable* building = &Build(positions[i]);
        for (int n = 0; n < upgrades[i]; ++n) {
            // Upgrade destroys the building it is given, so the next round must go on with the one
            // it returns.
            building = &Upgrade(*building);
        }
    }
    SaveFile::Save(key, upgrades);
}

// Multiplies the whole minutes away by the rate of all camps together. A missing time reads as now
// and yields nothing, and a clock that was set back counts as zero minutes.
void BuildControl::OfflineProduction() {
    const Engine::DateTime now = Engine::DateTime::Now();
    const long long minutes = MinutesSince(SaveFile::Load<Engine::DateTime>(kLastTimeKey, now));
    // Saved before the units are handed out, so the next load does not count the same minutes
    // again.
    SaveFile::Save(kLastTimeKey, now);
    Engine::Log::Info("Base: " + std::to_string(SavedCampUnitCount.size()) + " stored camp counts, " +
                      std::to_string(_camps.size()) + " camps");
    // Gives each camp slot a count, so the lookups by Index below stay inside the list; stored
    // counts beyond the camps are kept.
    SavedCampUnitCount.resize(std::max(SavedCampUnitCount.size(), _camps.size()), 0);
    std::vector<CampScript*> camps;
    for (const auto& camp : _camps) {
        if (auto* live = dynamic_cast<CampScript*>(camp.Get())) {
            live->SetUnitCount(SavedCampUnitCount[static_cast<std::size_t>(live->Index)]);
            camps.push_back(live);
        }
    }
    const long long made =
        static_cast<long long>(BaseUnitHelper::UnitGenerateCount()) * std::max(minutes, 0LL);
    if (made < 1 || camps.empty()) {
        return;
    }
    // The camps take the units in turns, one at a time; each stops at its cap, so a camp's share
    // is handed over at once, never more than the camp can hold.
    const auto count = static_cast<long long>(camps.size());
    for (long long i = 0; i < count; ++i) {
        CampScript& camp = *camps[static_cast<std::size_t>(i)];
        // Seven units for three camps make shares of 3, 2 and 2, the remainder going to the first
        // ones. A camp with room for 1 of its 2 takes 1, and the other is not passed on to its
        // neighbours.
        const long long share = made / count + (i < made % count ? 1 : 0);
        const long long room = std::max(camp.UnitCap() - camp.UnitCount(), 0);
        camp.SetUnitCount(camp.UnitCount() + static_cast<int>(std::min(share, room)));
    }
}

void BuildControl::Paint(GameObject& object) {
    if (auto* paintable = object.GetComponent<Paintable>(); paintable != nullptr && _tileMaterial) {
        paintable->Paint(_tileMaterial);
    }
}

// Finds a tile by a physics query around the position, limited to the layers in _mask. The result
// is null when no collider found there belongs to an object with a BaseButton.
BaseButton* BuildControl::TileAt(Vector3 position) {
    const int found = Engine::Physics::OverlapSphereNonAlloc(position, kNear, _colliders, _mask);
    // A building stands over its tile and reaches into the same ball: look past it to the tile.
    for (int i = 0; i < found; ++i) {
        if (auto* tile = _colliders[i]->GetGameObject().GetComponent<BaseButton>()) {
            return tile;
        }
    }
    return nullptr;
}

void BuildControl::SpawnTile(Vector3 position) {
    GameObject& object = GameObject::Instantiate(_tile, position);
    Paint(object);
    auto* tile = object.GetComponent<BaseButton>();
    tile->OnClickWithButton.Add(this, &BuildControl::SelectTile);
    HideBorder(position, *tile);
}

// Removes the borders between touching tiles on both sides at once, so it is enough to run it for
// whichever tile is spawned later. For a new tile one step in front of an old one, the old tile is
// found in the -z direction: it loses its front border, child 5, and the new one its back border,
// child 2.
void BuildControl::HideBorder(Vector3 position, BaseButton& tile) {
    for (const Side& side : kSides) {
        BaseButton* neighbour = TileAt(position + kGridStep * side.direction);
        if (neighbour == nullptr || neighbour == &tile) {
            continue;
        }
        HideChild(neighbour->GetGameObject(), side.neighbourBorder);
        HideChild(tile.GetGameObject(), side.ownBorder);
    }
}

// Offers the free sides of a tile as places to buy. Whatever the query finds there on the
// _maskButton layers counts as taken, which keeps two neighbouring tiles from offering the same
// place twice. The quarter turn about x lays the button flat.
void BuildControl::SpawnEmptyTiles(Vector3 position) {
    const Engine::Quaternion flat =
        glm::angleAxis(-90.0f * Engine::Mathf::Deg2Rad, Vector3(1.0f, 0.0f, 0.0f));
    for (const Side& side : kSides) {
        const Vector3 place = position + kGridStep * side.direction;
        if (Engine::Physics::OverlapSphereNonAlloc(place, kNear, _colliders, _maskButton) > 0) {
            continue;
        }
        GameObject& object = GameObject::Instantiate(_emptyTile, place, flat);
        object.GetComponent<BaseButton>()->OnClickWithButton.Add(this, &BuildControl::SelectEmptyTile);
    }
}

void BuildControl::SetOutline(BaseButton* tile, bool shown) {
    if (tile != nullptr) {
        if (auto* outline = tile->GetGameObject().GetComponent<StateButton>()) {
            outline->OutlineChangerForce(shown);
        }
    }
}

// Keeps one selection at a time. While an empty place is selected the tap is ignored. While a tile
// is selected, a tap on that tile or another one only closes the panels and clears the selection,
// so changing tiles takes two taps.
void BuildControl::SelectTile(BaseButton* tile) {
    if (_lastEmptyTile) {
        return;
    }
    if (_lastTile) {
        ClosePanels();
        SetAllToNull();
        return;
    }
    _lastTile = tile;
    SetOutline(tile, true);
    Show(_inputPanel, true);
    Show(_buildPanel, true);
    Show(_buildEmptyTilePanel, false);
}

// Unlike a tap on a tile, this one does not clear an existing selection; it is dropped until the
// selection has been ended some other way.
void BuildControl::SelectEmptyTile(BaseButton* button) {
    if (_lastTile || _lastEmptyTile) {
        return;
    }
    _lastEmptyTile = button;
    Show(_inputPanel, true);
    Show(_buildEmptyTilePanel, true);
    Show(_buildPanel, false);
}

void BuildControl::SetAllToNull() {
    SetLastTileNull();
    SetLastEmptyTileNull();
}

void BuildControl::SetLastTileNull() {
    SetOutline(_lastTile.Get(), false);
    _lastTile = nullptr;
}

void BuildControl::SetLastEmptyTileNull() {
    _lastEmptyTile = nullptr;
}

void BuildControl::ClosePanels() {
    Show(_inputPanel, false);
    Show(_buildPanel, false);
    Show(_buildEmptyTilePanel, false);
}

// Takes the whole cost or nothing; a balance equal to the cost is enough and leaves zero.
bool BuildControl::TryBuy(int cost) {
    const int balance = BuildResources::BuildRes();
    if (balance < cost) {
        return false;
    }
    BuildResources::SetBuildRes(balance - cost);
    return true;
}

// Turns an empty place into a tile without touching the crystals, so the paid and the video path
// can share it. The new tile then offers its own free sides, which is how the base grows outward
// step by step.
void BuildControl::PlaceEmptyTile(BaseButton& button) {
    const Vector3 position = button.GetTransform().Position();
    button.GetGameObject().SetActive(false);
    SpawnTile(position);
    SpawnEmptyTiles(position);
    _savedTiles.push_back(position);
    SaveFile::Save(kTilesKey, _savedTiles);
}

void BuildControl::BuyEmptyTile() {
    BaseButton* button = _lastEmptyTile.Get();
    if (button == nullptr || BuildResources::BuildRes() < BuyTileCost) {
        return;
    }
    PlaceEmptyTile(*button);
    BuildResources::SetBuildRes(BuildResources::BuildRes() - BuyTileCost);
    Show(_buildEmptyTilePanel, false);
    Show(_inputPanel, false);
    SetAllToNull();
}

// The selection may be gone by the time the video ends; then nothing is placed or saved, but the
// panels still close.
void BuildControl::BuyEmptyTileAdRwards() {
    if (BaseButton* button = _lastEmptyTile.Get()) {
        PlaceEmptyTile(*button);
    }
    Show(_buildEmptyTilePanel, false);
    Show(_inputPanel, false);
    SetAllToNull();
}

void BuildControl::BuyEmptyTileAd() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowReward(
            "", Orix::AdCallback(Engine::Ref<Engine::Object>(this), [this] { BuyEmptyTileAdRwards(); }));
    }
}

void BuildControl::BuyBuildingAd() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowReward(
            "", Orix::AdCallback(Engine::Ref<Engine::Object>(this), [this] { BuyBuildingReward(); }));
    }
}

// Puts up a building of the kind State names, without paying or saving, so that loading and buying
// can share it. `position` is the tile's own, which is also what the lists store; the building
// height is added to the spawned object alone.
Upgradeable& BuildControl::Build(Vector3 position) {
    if (BaseButton* tile = TileAt(position)) {
        tile->SetEnabled(false);
    }
    const bool camp = State == BuildState::Camp;
    GameObject& object =
        GameObject::Instantiate(camp ? _camp : _attackBuild, position + Vector3(0.0f, kBuildingHeight, 0.0f));
    Paint(object);
    Upgradeable& building = BuildingOf(object);
    auto& list = camp ? _camps : _attackers;
    // The slot is the length of the live list before the append. Merged-away buildings stay in
    // that list as null, so after slots 0 to 2 the next building gets Index 3 even when slot 1 is
    // empty, in step with the saved lists.
    building.Index = static_cast<int>(list.size());
    list.emplace_back(&building);
    _prevlastBuilding = _lastBuilding;
    _lastBuilding = &building;
    _onBuild.Raise();
    return building;
}

void BuildControl::BuyBuilding() {
    if (!_lastTile) {
        return;
    }
    const int cost = State == BuildState::Camp ? BuyBuildingCost : BuyAttackerCost;
    if (!TryBuy(cost)) {
        return;
    }
    PlaceBuilding();
}

// Builds without taking crystals. The tile is checked again because the selection can change
// between the request and the reward.
void BuildControl::BuyBuildingReward() {
    if (_lastTile) {
        PlaceBuilding();
    }
}

// Needs a selected tile. The saved lists are appended to just as Build appended to the live one,
// so building.Index names the same slot in each. A camp's points raise the production rate and a
// turret's the permanent units, while both also go onto the bar.
void BuildControl::PlaceBuilding() {
    BaseButton& tile = *_lastTile;
    const Vector3 position = tile.GetTransform().Position();
    const bool camp = State == BuildState::Camp;
    Upgradeable& building = Build(position);
    if (camp) {
        _savedCamps.push_back(position);
        SaveFile::Save(kCampsKey, _savedCamps);
        _savedCampUpgrade.push_back(0);
        SaveFile::Save(kCampUpgradeKey, _savedCampUpgrade);
        BaseUnitHelper::SetUnitGenerateCount(BaseUnitHelper::UnitGenerateCount() + building.Points());
        StoreCampUnitCount(building.Index, 0);
    } else {
        _savedTurrels.push_back(position);
        SaveFile::Save(kTurrelsKey, _savedTurrels);
        _savedTurrelsUpgrade.push_back(0);
        SaveFile::Save(kTurrelUpgradeKey, _savedTurrelsUpgrade);
        BaseUnitHelper::SetPermanentUnitCount(BaseUnitHelper::PermanentUnitCount() + building.Points());
    }
    SetFxPosition(position);
    SetUnitCount(UnitCount() + building.Points());
    ShowMergeHint();
    Show(_inputPanel, false);
    tile.SetEnabled(false);
    State = BuildState::None;
    SetLastTileNull();
}

// Two buildings count as twins when they would turn into the same next template. The key is saved
// before the hint is looked up, so the hint comes up at most once per save.
void BuildControl::ShowMergeHint() {
    if (SaveFile::Load<bool>(kMergeTutorKey, false) || !_lastBuilding || !_prevlastBuilding ||
        _lastBuilding->NextUpgrade != _prevlastBuilding->NextUpgrade) {
        return;
    }
    SaveFile::Save(kMergeTutorKey, true);
    if (BaseBuildTutorialMerge* hint = _tutor.Get()) {
        hint->GetTransform().SetPosition(_prevlastBuilding->GetTransform().Position());
        hint->target = &_lastBuilding->GetGameObject();
        hint->GetGameObject().SetActive(true);
    }
}

// Swaps a building for its next template on the same spot. OnCallUpgrade and Index are carried
// over before the old object is destroyed. The new building's kind picks the list, so NextUpgrade
// must lead from camp to camp and from turret to turret, or Index would name a slot in the wrong
// list.
Upgradeable& BuildControl::Upgrade(Upgradeable& upgradeable) {
    GameObject& object =
        GameObject::Instantiate(upgradeable.NextUpgrade, upgradeable.GetTransform().Position(),
                                upgradeable.GetTransform().Rotation());
    Paint(object);
    Upgradeable& next = BuildingOf(object);
    next.OnCallUpgrade = std::move(upgradeable.OnCallUpgrade);
    next.Index = upgradeable.Index;
    Engine::Object::Destroy(&upgradeable.GetGameObject());
    auto& list = next.IsCamp() ? _camps : _attackers;
    list[static_cast<std::size_t>(next.Index)] = &next;
    _onUpgrade.Raise();
    return next;
}

// Merges fromBuild into toBuild, which must be another building of the same kind, since the merged
// one decides which lists both slots are looked up in. The freed slot is marked, not erased,
// because erasing would shift the slots that later buildings hold as their Index. Merging slot 0
// into slot 2 turns upgrades 0, 0, 0 into -1, 0, 1.
void BuildControl::BuyUpgrade(Upgradeable& toBuild, Upgradeable& fromBuild) {
    if (GameObject* fx = UpgradeFX.Get()) {
        fx->GetTransform().SetPosition(toBuild.GetTransform().Position());
        fx->SetActive(true);
    }
    // Points and slot are read now because Upgrade destroys toBuild and the change in points is
    // needed afterwards.
    const int before = toBuild.Points();
    const auto from = static_cast<std::size_t>(fromBuild.Index);
    Upgradeable& merged = Upgrade(toBuild);
    const auto to = static_cast<std::size_t>(merged.Index);
    Vector3 freed;
    if (!merged.IsCamp()) {
        _savedTurrelsUpgrade[to] += 1;
        // Taken before the marker overwrites it: the last step needs the old position to find the
        // freed tile and switch it back on.
        freed = _savedTurrels[from];
        _savedTurrels[from] = kMergedAway;
        _savedTurrelsUpgrade[from] = -1;
        _attackers[from] = nullptr;
        BaseUnitHelper::SetPermanentUnitCount(BaseUnitHelper::PermanentUnitCount() + merged.Points() -
                                              before);
        SetUnitCount(UnitCount() + merged.Points() - before);
        SaveFile::Save(kTurrelsKey, _savedTurrels);
        SaveFile::Save(kTurrelUpgradeKey, _savedTurrelsUpgrade);
    } else {
        _savedCampUpgrade[to] += 1;
        freed = _savedCamps[from];
        _savedCamps[from] = kMergedAway;
        _savedCampUpgrade[from] = -1;
        _camps[from] = nullptr;
        SaveFile::Save(kCampsKey, _savedCamps);
        SaveFile::Save(kCampUpgradeKey, _savedCampUpgrade);
        BaseUnitHelper::SetUnitGenerateCount(BaseUnitHelper::UnitGenerateCount() + merged.Points() - before);
        SetUnitCount(UnitCount() + merged.Points());
    }
    SetFxPosition(merged.GetTransform().Position());
    if (BaseButton* tile = TileAt(freed)) {
        tile->SetEnabled(true);
    }
}

int BuildControl::UnitCount() {
    return SaveFile::Load<int>(kUnitCountKey, 0);
}

// Brings the value into 0 to UnitRequire, which must be positive because it is also the divisor
// for the bar, then saves it and refreshes what shows it. With 8 stored and room for 10, a value
// of 12 is saved as 10, emits 2 particles, shows the battle panel, shuts building and closes the
// open panels.
void BuildControl::SetUnitCount(int value) {
    const int require = UnitRequire();
    const int count = std::clamp(value, 0, require);
    const int stored = UnitCount();
    // An unchanged count leaves the battle panel as it is and emits nothing, while the text, the
    // bar and CanBuild below are refreshed in either case.
    if (count != stored) {
        Show(_panelBattle, count >= require);
        if (count > stored && _unitSpwanFx) {
            _unitSpwanFx->Emit(count - stored);
        }
    }
    SaveFile::Save(kUnitCountKey, count);
    if (_unitCountText) {
        _unitCountText->SetText(std::to_string(count) + "/" + std::to_string(require));
    }
    if (_line != nullptr) {
        _line->SetLocalScale({static_cast<float>(count) / static_cast<float>(require), 1.0f, 1.0f});
    }
    if (CountForEndLevel* counter = CountForEndLevel::Instance.Get()) {
        counter->UpdateUnitCount();
    }
    Show(_onFullUnitStar, count >= require);
    CanBuild = count < require;
    if (!CanBuild) {
        ClosePanels();
    }
}

int BuildControl::Level() {
    return SaveFile::Load<int>(kLevelKey, 0);
}

void BuildControl::SetLevel(int level) {
    SaveFile::Save(kLevelKey, level);
}

void BuildControl::SetFxPosition(Vector3 position) {
    if (Instance && Instance->_unitSpwanFx) {
        Instance->_unitSpwanFx->GetTransform().SetPosition(position);
    }
}

// Grows the list when the slot lies beyond it: storing at index 3 with two counts present makes
// four, and slot 2 reads 0. A negative index is ignored.
void BuildControl::StoreCampUnitCount(int index, int count) {
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (SavedCampUnitCount.size() <= slot) {
        SavedCampUnitCount.resize(slot + 1, 0);
    }
    SavedCampUnitCount[slot] = count;
    SaveFile::Save(kCampUnitKey, SavedCampUnitCount);
}

// The button stays hidden on level 0, so it cannot appear before a first fight has been finished.
void BuildControl::RefreshMoreUnitButton() {
    Show(_moreUnitButton, UnitCount() < UnitRequire() && Level() > 0);
}

void BuildControl::EndBattle() {
    BuildResources::AddBuildRes(kFightReward);
    // The bar is drawn against the new level's capacity.
    SetLevel(Level() + 1);
    SetUnitCount(BaseUnitHelper::PermanentUnitCount());
    // Restarts the production clock, so a later load does not count the minutes before the end of
    // the fight.
    SaveFile::Save(kLastTimeKey, Engine::DateTime::Now());
    SetAllToNull();
    RefreshMoreUnitButton();
    ClosePanels();
    // Comes after SetUnitCount, which shuts building when the permanent units alone fill the bar;
    // a finished fight opens the base in that case too.
    CanBuild = true;
}

// A watched video pays kFightReward on top of the one EndBattle pays, so the player gets it twice.
// EndBattle is called whatever comes of the video.
void BuildControl::EndBattleWithBonus() {
    Voral::Ads::EasyADS::CallReward("base_build_fight_bonus",
                                    [] { BuildResources::AddBuildRes(kFightReward); });
    EndBattle();
}

void BuildControl::EndBattleSimple() {
    Voral::Ads::EasyADS::CallInterstitial("base_build_fight_simple", [] { Engine::Log::Info(""); });
    EndBattle();
}

void BuildControl::GetMoreMoneyBonusByAd() {
    const bool before = CanBuild;
    // Shut before the request, because the callbacks set CanBuild themselves and a later
    // assignment here could undo their result.
    CanBuild = false;
    const Engine::Ref<Engine::Object> self(this);
    // A video that closes unwatched gives the base its taps back; one that is watched fills it.
    const bool asked = Voral::Ads::EasyADS::CallReward(
        "rotary_mfzs", Orix::AdCallback(self, [this] { GetMoreUnits(); }),
        Orix::AdCallback(self, [] { CanBuild = UnitCount() < UnitRequire(); }));
    // A refused request puts back the earlier value, which may itself have been false.
    if (!asked) {
        CanBuild = before;
    }
}

// Raises the count to the cap, so SetUnitCount leaves CanBuild false, and shows the battle panel
// if the bar was not full before.
void BuildControl::GetMoreUnits() {
    CanBuild = true;
    SetUnitCount(UnitRequire());
}
