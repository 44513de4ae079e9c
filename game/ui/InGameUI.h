#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Voral::UI {

// The game scene's heads-up display: for now the money counter and the money boost of pick-ups.
class InGameUI : public Engine::Component {
public:
    static inline InGameUI* Instance = nullptr;

    Engine::Ref<Engine::Text> MoneyText;
    bool isMoneyBuff = false;
    int isMoneyBuffCount = 1;

    InGameUI();
    ~InGameUI() override;

    // Shows the current soft currency.
    void UpdateMoney();
    // Pays a money chest of `count`, boosted while the money buff is on; the balance stops at the
    // largest int.
    void TakeChest(int count);
};

}  // namespace Voral::UI
