#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Tilefleet::Content {

// Loads the named scene on its first frame (the load itself happens at the end of that frame).
class GoOnToScene : public Engine::Component {
public:
    std::string sceneName;

    void Start() override;
};

}  // namespace Tilefleet::Content
