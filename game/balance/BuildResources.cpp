/*
 * Reads and writes one stored balance; changes go through SetBuildRes, so listeners are told after
 * the new value is saved.
 */
#include "game/balance/BuildResources.h"

#include <stdexcept>

#include "engine/storage/SaveFile.h"
#include "game/balance/CurrencyMath.h"

namespace Voral::Currency {

int BuildResources::BuildRes() {
    return Engine::SaveFile::Load<int>(kKey, kStartingBalance);
}

void BuildResources::SetBuildRes(int value) {
    Engine::SaveFile::Save(kKey, value);
    OnBuildResourcesChange.Raise();
}

void BuildResources::AddBuildRes(int amount) {
    SetBuildRes(CurrencyMath::Add(BuildRes(), amount));
}

bool BuildResources::TryBuyForMoney(int buildRes) {
    if (buildRes < 0) {
        throw std::logic_error("BuildResources.TryBuyForMoney: a price cannot be negative");
    }
    // Read once, so that the check and the subtraction use the same number. A price equal to the
    // balance leaves 0.
    const int balance = BuildRes();
    if (balance < buildRes) {
        return false;
    }
    SetBuildRes(balance - buildRes);
    return true;
}

}  // namespace Voral::Currency
