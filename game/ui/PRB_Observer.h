#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::UI {

class PRB_CallReciever;

// The Back key (Escape): presses the first receiver, in priority order, that can take it.
class PRB_Observer : public Engine::Component {
public:
    std::vector<Engine::Ref<PRB_CallReciever>> OnEscapePressed;

    void Update() override;
};

}  // namespace Voral::UI
