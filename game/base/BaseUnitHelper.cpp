/*
 * Keeps both totals in the save file alone, with no copy in memory, so a total that was not saved
 * yet reads as 0.
 */
#include "game/base/BaseUnitHelper.h"

#include "engine/storage/SaveFile.h"
#include "game/base/UnitGenerationCountShower.h"

namespace {
constexpr const char* kGenerateKey = "UnitGenerateCount";
constexpr const char* kPermanentKey = "PermanentUnitCount";
}  // namespace

int BaseUnitHelper::UnitGenerateCount() {
    return Engine::SaveFile::Load<int>(kGenerateKey, 0);
}

void BaseUnitHelper::SetUnitGenerateCount(int value) {
    Engine::SaveFile::Save(kGenerateKey, value);
    // The save comes first, since the counter is told to refresh without being handed the new
    // value.
    if (UnitGenerationCountShower* shower = UnitGenerationCountShower::Instance.Get()) {
        shower->UpdateBuildRes();
    }
}

int BaseUnitHelper::PermanentUnitCount() {
    return Engine::SaveFile::Load<int>(kPermanentKey, 0);
}

void BaseUnitHelper::SetPermanentUnitCount(int value) {
    Engine::SaveFile::Save(kPermanentKey, value);
}
