#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/panels/GamePause.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Kestrow {

// The gift panel: a rewarded video pays 100 money (type 1) or 100 crystals (type 2), and the
// panel's two balances show the new figures. The game waits under it.
class GetzuanshiPanel : public Engine::Component {
public:
    static constexpr int kMoneyType = 1;
    static constexpr int kCrystalType = 2;

    int Type = kMoneyType;
    Engine::Ref<Engine::Text> MoneyText;
    Engine::Ref<Engine::Text> zuanShiText;
    Engine::Ref<Engine::GameObject> Panel;
    // What the video pays (data/rewards.json).
    int MoneyReward = 100;
    int CrystalReward = 100;

    void OnEnable() override;
    void OnDisable() override;

    void ButtonEvent();
    void NoThank();

private:
    void Pay() const;
    void Refresh() const;

    GamePause _pause;
};

}  // namespace Kestrow
