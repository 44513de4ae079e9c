#pragma once
#include "game/publisher/TipsPanel.h"

namespace Orix {

// The system notice, shown after the age notice.
class UISystemTips : public TipsPanel<UISystemTips> {
public:
    void Show();
    void OnOk();
};

}  // namespace Orix
