#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

// Reveals the debug console to the player who enters its secret name (the setting
// "console.secretName") and hides it again for any other name. The name is compared before anything
// stores, logs or shows it.
class SecretName : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> InGameConsole;

    // True when `name` is the secret: the console window is then shown.
    bool CheckName(const std::string& name);
    static bool Revealed();

    void OnDestroy() override;

private:
    void Reveal(bool shown);
};
