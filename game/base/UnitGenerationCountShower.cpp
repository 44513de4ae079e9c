/*
 * Publishes the component through Instance as it awakes and writes the signed unit count into its
 * label on every UpdateBuildRes; without a label nothing happens.
 */
#include "game/base/UnitGenerationCountShower.h"

#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/base/BaseUnitHelper.h"

void UnitGenerationCountShower::Awake() {
    Instance = this;
    UpdateBuildRes();
}

void UnitGenerationCountShower::UpdateBuildRes() {
    if (_countText) {
        _countText->SetText(Engine::NumberFormat::Signed(BaseUnitHelper::UnitGenerateCount()));
    }
}
