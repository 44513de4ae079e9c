/*
 * Writes the requirement minus the bar's units on each enable: at level 2 with 20 units, 55 - 20
 * gives 35.
 */
#include "game/base/CountForEndLevel.h"

#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/base/BuildControl.h"

void CountForEndLevel::OnEnable() {
    Instance = this;
    UpdateUnitCount();
}

void CountForEndLevel::UpdateUnitCount() {
    if (_countText) {
        _countText->SetText(Engine::NumberFormat::Signed(BuildControl::UnitRequireAt(BuildControl::Level()) -
                                                         BuildControl::UnitCount()));
    }
}
