#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/ExtraUnitDeal.h"
#include "game/ui/MoreDpDeal.h"
#include "game/ui/MoreHpDeal.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Voral::Core {
class Ship;
}

namespace Voral::UI {

class StartScreen;

// The block of three end-of-stage offers on the result menu (more crew, more health, more damage),
// and the way every deal is bought, the revival included: for money when the player can afford
// it, otherwise for a rewarded video. A deal waiting for its video ignores further presses.
class UpgradeEndStage : public Engine::Component {
public:
    static constexpr int kExtraMoneyStep = 100;

    Engine::Ref<Engine::Button> MoreUnitButton;
    Engine::Ref<Engine::Button> HpUpgradeButton;
    Engine::Ref<Engine::Button> DpUpgradeButton;
    Engine::Ref<Engine::Text> MoreUnitText;
    Engine::Ref<Engine::Text> HpUpgradText;
    Engine::Ref<Engine::Text> DpUpgradText;
    // Prices, shown only while affordable.
    Engine::Ref<Engine::Text> MoreUnitCostText;
    Engine::Ref<Engine::Text> HpUpgradCostText;
    Engine::Ref<Engine::Text> DpUpgradCostText;
    // Video icons, shown only while the price is not affordable.
    Engine::Ref<Engine::GameObject> MoreUnitAdIcon;
    Engine::Ref<Engine::GameObject> HpUpgradAdIcon;
    Engine::Ref<Engine::GameObject> DpUpgradAdIcon;

    std::shared_ptr<ExtraUnitDeal> UnitDeal = std::make_shared<ExtraUnitDeal>();
    std::shared_ptr<MoreHpDeal> HpDeal = std::make_shared<MoreHpDeal>();
    std::shared_ptr<MoreDpDeal> DpDeal = std::make_shared<MoreDpDeal>();
    // Raised with the number of units the crew deal grants; the scene's listeners add them.
    Engine::Event<int> OnExtraUnits;

    UpgradeEndStage();

    void SetPlayer(Core::Ship* player);
    void SetStartScreen(StartScreen* startScreen);

    // Refreshes the texts and buttons and binds the three buttons to their deals.
    void Awake() override;

    int callExtraMoneyCounter() const { return _callExtraMoneyCounter; }
    int RewardedMoney() const { return kExtraMoneyStep * (_callExtraMoneyCounter + 1); }

    void BuyUpgrade(std::shared_ptr<UpgradeDeal> deal);
    void CallMoreUnit() { BuyUpgrade(UnitDeal); }
    void CallHpUpgrade() { BuyUpgrade(HpDeal); }
    void CallDpUpgrade() { BuyUpgrade(DpDeal); }
    // Labels, prices and video icons.
    void UpdateText();
    // Which buttons can be pressed.
    void UpdateStatus();
    void ResetAdsWatch();
    // Asks for the video that pays RewardedMoney after a level.
    void CallExtraMoney();

private:
    void Apply(UpgradeDeal& deal);
    void GrantedByVideo(UpgradeDeal& deal);
    void VideoEnded(UpgradeDeal& deal);

    Engine::Ref<Core::Ship> _player;
    Engine::Ref<StartScreen> _startScreen;
    int _callExtraMoneyCounter = 0;
};

}  // namespace Voral::UI
