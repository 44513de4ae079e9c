/*
 * Ties a text label to the crystal balance; Start and Redisplay both end in UpdateBuildRes, which
 * reads the balance afresh, so no copy kept here can go stale.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/balance/IBuildResourcesCounter.h"

namespace Engine {
class Text;
}

// The base scene's crystal counter.
class BuildResourcesShower : public Engine::Component, public IBuildResourcesCounter {
public:
    Engine::Ref<Engine::Text> _countText;

    void Awake() override;
    void Start() override { UpdateBuildRes(); }
    void Redisplay() override { UpdateBuildRes(); }
    void UpdateBuildRes();
};
