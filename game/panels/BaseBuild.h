#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The base scene's entry: a full-screen video on its first frame.
class BaseBuild : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Kestrow
