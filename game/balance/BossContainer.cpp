/*
 * Raises the modifiers of the arrangement's ships once, at Start, by adding the authored bonuses
 * to what each ship already has.
 */
#include "game/balance/BossContainer.h"

#include "engine/scene/GameObject.h"
#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"

namespace Voral::Balance {

void BossContainer::Start() {
    Core::Ship* boss = BossShip.Get();
    // Comparing addresses tells whether the boss sits on this very object.
    if (boss != nullptr && &boss->GetGameObject() == &GetGameObject()) {
        Strengthen(*boss);
        return;
    }
    for (Core::Ship* ship : GetGameObject().GetComponentsInChildren<Core::Ship>(true)) {
        Strengthen(*ship);
    }
}

void BossContainer::Strengthen(Core::Ship& ship) const {
    // A ship without statistics has no modifiers to raise.
    if (!ship.HasSystem<Core::IUpgradable>()) {
        return;
    }
    auto& stats = ship.GetSystem<Core::IUpgradable>();
    // A modifier of 1.0 with HpMod 0.5 becomes 1.5; a second call would add the bonus again.
    stats.SetHealtyMod(stats.HealtyMod() + HpMod);
    stats.SetDamageMod(stats.DamageMod() + DpMod);
}

}  // namespace Voral::Balance
