#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Voral::Skins {

// One hat button: the button, the mark on the worn hat and the lock. Whether the hat is unlocked
// is kept in the save file under "USE_HAT_PLAYER_ID_" and the button object's name.
struct SkinButtonData {
    Engine::Ref<Engine::Button> MainButton;
    Engine::Ref<Engine::GameObject> ShowUseButton;
    Engine::Ref<Engine::GameObject> LockUseButton;

    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked) const;

private:
    std::string Key() const;
};

}  // namespace Voral::Skins
