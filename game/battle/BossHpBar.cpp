#include "game/battle/BossHpBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/CountStats.h"
#include "game/core/Ship.h"

namespace Voral::BossModule {

void BossHpBar::Start() {
    auto* ship = GetComponent<Core::Ship>();
    if (ship == nullptr || !ship->HasSystem<Battle::CountStats>()) {
        return;
    }
    _ship = ship;
    _stats = &ship->GetSystem<Battle::CountStats>();
    // A boss that starts with next to no health still shows a bar that can empty.
    _startHp = _stats->Healty() <= 1.0f ? 1.0f : _stats->Healty();
}

void BossHpBar::Update() {
    Engine::GameObject* bar = _barRect.Get();
    if (!_ship || _stats == nullptr || bar == nullptr) {
        return;
    }
    const float healty = _stats->Healty();
    if (healty > _startHp) {
        _startHp = healty;
    }
    // A beaten boss's health may dip below zero; the bar then is empty, not turned inside out.
    bar->GetTransform().SetLocalScale({std::max(healty, 0.0f) / _startHp, 1.0f, 1.0f});
}

}  // namespace Voral::BossModule
