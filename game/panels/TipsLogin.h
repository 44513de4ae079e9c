#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Kestrow {

// Shows and hides the login tips, from the scene's buttons.
class TipsLogin : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> tips;

    void show();
    void close();
};

}  // namespace Kestrow
