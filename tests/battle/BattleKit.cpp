#include "tests/battle/BattleKit.h"

#include "game/core/ShipSystemRegistry.h"

namespace {
const Voral::Core::ShipSystemRegistry::Registration<Tests::AliveStats> stats("Tests.Battle.AliveStats",
                                                                             "Tests.Battle");
const Voral::Core::ShipSystemRegistry::Registration<Tests::IdleCommander> commander(
    "Tests.Battle.IdleCommander", "Tests.Battle");
const Voral::Core::ShipSystemRegistry::Registration<Tests::QuietReceiver> receiver(
    "Tests.Battle.QuietReceiver", "Tests.Battle");
}  // namespace
