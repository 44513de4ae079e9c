/*
 * Reads the balance through Voral::Currency::BuildResources and saves it under that class's key,
 * so both work on one stored number.
 */
#include "game/balance/BaseBuildResources.h"

#include "engine/storage/SaveFile.h"
#include "game/balance/BuildResources.h"
#include "game/balance/CurrencyMath.h"

int BuildResources::BuildRes() {
    return Voral::Currency::BuildResources::BuildRes();
}

void BuildResources::SetBuildRes(int value) {
    Engine::SaveFile::Save(Voral::Currency::BuildResources::kKey, value);
    if (IBuildResourcesCounter* counter = _counter.Get()) {
        counter->Redisplay();
    }
}

void BuildResources::AddBuildRes(int amount) {
    // With 110 stored, adding 40 saves 150.
    SetBuildRes(Voral::Currency::CurrencyMath::Add(BuildRes(), amount));
}
