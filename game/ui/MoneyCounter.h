#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// Keeps the HUD's money text (InGameUI's MoneyText on the same object) showing the soft currency:
// on its first frame and whenever the balance changes.
class MoneyCounter : public Engine::Component {
public:
    void Start() override;

private:
    void Refresh();
};

}  // namespace Voral::UI
