#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

// The effects that mark a selected tile (its outline and a spark at each corner): switched on
// with the selection, and put out whenever the component is switched off, so that no spark is left
// burning on a tile that is no longer selected.
class TileFX : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> CornerFXes;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCorners(bool shown);
};
