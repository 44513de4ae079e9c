#include "tests/battle/BattleKit.h"

#include "game/battle/BattleMoveLock.h"
#include "game/battle/LockableBattleSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "tests/core/ShipKit.h"

namespace {
const Voral::Core::ShipSystemRegistry::Registration<Tests::AliveStats> stats("Tests.Battle.AliveStats",
                                                                             "Tests.Battle");
const Voral::Core::ShipSystemRegistry::Registration<Tests::IdleCommander> commander(
    "Tests.Battle.IdleCommander", "Tests.Battle");
const Voral::Core::ShipSystemRegistry::Registration<Tests::QuietReceiver> receiver(
    "Tests.Battle.QuietReceiver", "Tests.Battle");
}  // namespace

std::vector<Voral::Core::SavableSystem> Tests::FighterSystems(std::vector<Voral::Core::SavableSystem> first,
                                                              bool aggressor) {
    // Appended after the caller's own systems, so the stats and commander passed in `first` stand
    // ahead of the battle system in the list.
    first.push_back(Saved<Voral::Battle::BattleSystem>());
    if (aggressor) {
        first.push_back(Saved<Voral::Battle::BattleMoveLock>());
        first.push_back(Saved<Voral::Battle::LockableBattleSystem>());
    } else {
        first.push_back(Saved<QuietReceiver>());
    }
    return first;
}
