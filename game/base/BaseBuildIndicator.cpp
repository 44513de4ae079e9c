/*
 * Compares the crystals with MinRes each time the component is enabled: the marker follows that
 * comparison alone, while the button follows a saved flag that is set here and not cleared.
 */
#include "game/base/BaseBuildIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/balance/BaseBuildResources.h"

void BaseBuildIndicator::OnEnable() {
    const bool enough = BuildResources::BuildRes() >= MinRes;
    if (Indicator) {
        Indicator->SetActive(enough);
    }
    if (enough) {
        Engine::SaveFile::Save(kOpenKey, true);
    }
    // Spending the crystals later does not close the base again.
    if (BaseButton) {
        BaseButton->SetInteractable(Engine::SaveFile::Load<bool>(kOpenKey, false));
    }
}
