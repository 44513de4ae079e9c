#pragma once
#include <string>

#include "game/publisher/TipsPanel.h"

namespace Orix {

// The user notice: shows a message, and its OK quits the game.
class UIUserTips : public TipsPanel<UIUserTips> {
public:
    void Show(const std::string& str);
    void OnOk();
};

}  // namespace Orix
