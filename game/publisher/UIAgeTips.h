#pragma once
#include "game/publisher/TipsPanel.h"

namespace Orix {

// The age notice; its OK hands on to the system notice.
class UIAgeTips : public TipsPanel<UIAgeTips> {
public:
    void Show();
    void OnOk();
};

}  // namespace Orix
