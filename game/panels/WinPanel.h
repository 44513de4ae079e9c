#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The won level's panel: a full-screen video each time it is shown.
class WinPanel : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Kestrow
