#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Kestrow {

// Writes the shop screen's event name to the log each time the screen is shown.
class ShopMenuEvent : public Engine::Component {
public:
    std::string eventName;

    void OnEnable() override;
};

}  // namespace Kestrow
