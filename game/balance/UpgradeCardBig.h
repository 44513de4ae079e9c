#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/IBuildingInfoCard.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Voral::Balance {

// The large info card of the building screen: a page of the card library at a level, with the
// parameter now and after the next upgrade, and the money or the video button for that upgrade
// (at the highest level only the value and a placeholder).
class UpgradeCardBig : public Engine::Component, public IBuildingInfoCard {
public:
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> DiscrText;
    Engine::Ref<Engine::Text> ParamText;
    Engine::Ref<Engine::Text> CValueText;
    Engine::Ref<Engine::Text> NValueText;
    Engine::Ref<Engine::Text> UValueText;
    Engine::Ref<Engine::Image> TowerImage;
    Engine::Ref<Engine::Image> ParamImage;
    Engine::Ref<Engine::Button> MUButton;
    Engine::Ref<Engine::Button> ADUButton;
    Engine::Ref<Engine::GameObject> MaxLevelButtonPlaceholder;
    Engine::Ref<Engine::GameObject> OnUpgradeFX;

    void Setup(MoneyUpgrade onClickMUpgrade, VideoUpgrade onClickADUpgrade,
               UnlockableEntities& manager) override;
    void SetValues(int i, int level) override;
    void AfterUpgrade(int cLevel) override;

    int SelectedBuildingIndex() const { return _selectedBuildingIndex; }

    void OnEnable() override;

private:
    Engine::Ref<UnlockableEntities> _manager;
    int _selectedBuildingIndex = 0;
    int _selectedBuidlingLevel = 0;
    MoneyUpgrade _mUpgradeCallback;
    VideoUpgrade _adUpgradeCallback;
};

}  // namespace Voral::Balance
