#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class GameObject;
class Material;
class ParticleSystem;
class Text;
class Transform;
}  // namespace Engine

class BaseButton;
class BaseBuildTutorialMerge;
class Upgradeable;

// The base scene's controller: restores the base from the save file, keeps the selection and the
// build panels, performs every purchase, the merge and the fight's end, keeps the unit bar, and
// adds what the camps made while the player was away. Every change is written at once.
class BuildControl : public Engine::Component {
public:
    enum class BuildState { None = 0, Camp = 1, Attack = 2, Upgrade = 3 };

    static constexpr int BuyBuildingCost = 50;
    static constexpr int BuyAttackerCost = 10;
    static constexpr int BuyTileCost = 10;
    static constexpr int BuyUpgradeCost = 0;
    static constexpr int kFightReward = 100;
    static constexpr float kGridStep = 2.0f;
    static constexpr float kBuildingHeight = 0.5f;
    static constexpr float kNear = 0.5f;

    static inline Engine::Ref<BuildControl> Instance;
    // False while the bar is full or a video for more units is pending: the base ignores taps.
    static inline bool CanBuild = true;
    // Units waiting in each camp, indexed like the live camp list.
    static inline std::vector<int> SavedCampUnitCount;

    // Bar and fight.
    Engine::Ref<Engine::Text> _unitCountText;
    Engine::Transform* _line = nullptr;
    Engine::Ref<Engine::GameObject> _onFullUnitStar;
    Engine::Ref<Engine::GameObject> _panelBattle;
    Engine::Ref<Engine::ParticleSystem> _unitSpwanFx;
    Engine::Ref<Engine::GameObject> _moreUnitButton;
    // Building.
    BuildState State = BuildState::None;
    Engine::Ref<Engine::GameObject> _inputPanel;
    Engine::Ref<Engine::GameObject> _buildPanel;
    std::string _camp;
    std::string _attackBuild;
    Engine::Ref<BaseBuildTutorialMerge> _tutor;
    Engine::Ref<Upgradeable> _lastBuilding;
    Engine::Ref<Upgradeable> _prevlastBuilding;
    Engine::Ref<BaseButton> _lastTile;
    Engine::Event<> _onBuild;
    Engine::Event<> _onUpgrade;
    // Lists.
    std::vector<Engine::Ref<Upgradeable>> _camps;
    std::vector<Engine::Ref<Upgradeable>> _attackers;
    std::vector<Engine::Vector3> _savedCamps;
    std::vector<Engine::Vector3> _savedTurrels;
    std::vector<Engine::Vector3> _savedTiles;
    std::vector<int> _savedCampUpgrade;
    std::vector<int> _savedTurrelsUpgrade;
    // Tiles.
    std::string _tile;
    std::string _emptyTile;
    std::uint32_t _mask = 1u << 10;
    std::uint32_t _maskButton = 1u << 11;
    std::shared_ptr<Engine::Material> _tileMaterial;
    Engine::Ref<Engine::GameObject> _buildEmptyTilePanel;
    Engine::Ref<BaseButton> _lastEmptyTile;
    // Merge.
    Engine::Ref<Engine::GameObject> UpgradeFX;

    void Awake() override;

    void SetState(int state) { State = static_cast<BuildState>(state); }
    void BuyBuilding();
    void BuyBuildingAd();
    void BuyBuildingReward();
    void BuyEmptyTile();
    void BuyEmptyTileAd();
    void BuyEmptyTileAdRwards();
    void BuyUpgrade(Upgradeable& toBuild, Upgradeable& fromBuild);
    void EndBattleWithBonus();
    void EndBattleSimple();
    void EndBattle();
    void GetMoreMoneyBonusByAd();
    void GetMoreUnits();
    void SetAllToNull();
    void SetLastTileNull();
    void SetLastEmptyTileNull();

    static int UnitCount();
    // Clamps to [0, UnitRequire], stores it, redraws the bar; a full bar calls the fight.
    void SetUnitCount(int value);
    static int Level();
    static void SetLevel(int level);
    static int UnitRequireAt(int level) { return level * level * 10 + 15; }
    static int UnitRequire() { return UnitRequireAt(Level()); }
    static void SetFxPosition(Engine::Vector3 position);
    // Writes one camp's waiting units into the live list (grown to reach it) and the save file.
    static void StoreCampUnitCount(int index, int count);

    Upgradeable& Upgrade(Upgradeable& upgradeable);
    Upgradeable& Build(Engine::Vector3 position);

    // The tile (not a building on it) within reach of a point, or null.
    BaseButton* TileAt(Engine::Vector3 position);

private:
    void LoadLists();
    void Compact();
    void LoadBuildings(BuildState state, const std::vector<Engine::Vector3>& positions,
                       std::vector<int>& upgrades, const char* key);
    void OfflineProduction();
    void SpawnTile(Engine::Vector3 position);
    void SpawnEmptyTiles(Engine::Vector3 position);
    void HideBorder(Engine::Vector3 position, BaseButton& tile);
    void SelectTile(BaseButton* tile);
    void SelectEmptyTile(BaseButton* button);
    void SetOutline(BaseButton* tile, bool shown);
    void PlaceEmptyTile(BaseButton& button);
    void PlaceBuilding();
    void ShowMergeHint();
    void ClosePanels();
    void RefreshMoreUnitButton();
    void Paint(Engine::GameObject& object);
    bool TryBuy(int cost);

    Engine::Collider* _colliders[3] = {nullptr, nullptr, nullptr};
};
