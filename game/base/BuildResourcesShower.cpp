/*
 * Shows the crystal balance in a label and registers the object as the balance's counter as soon
 * as it wakes.
 */
#include "game/base/BuildResourcesShower.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"

void BuildResourcesShower::Awake() {
    BuildResources::SetCounter(Engine::Ref<IBuildResourcesCounter>(this));
    UpdateBuildRes();
}

void BuildResourcesShower::UpdateBuildRes() {
    if (_countText) {
        _countText->SetText(std::to_string(BuildResources::BuildRes()));
    }
}
