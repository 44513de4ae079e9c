#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The new tower's offer: a template advertisement while it is shown.
class NewTowers : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrow
