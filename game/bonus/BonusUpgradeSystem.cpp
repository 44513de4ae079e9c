/*
 * Shows the tower for the saved level and the offer for the next one. Start reads the level,
 * clamped to the list, and uses it for both; a rewarded video then leads to Upgrade, which raises
 * the saved value, swaps the tower and closes the menu.
 */
#include "game/bonus/BonusUpgradeSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/publisher/EasyADSDirect.h"

namespace {
constexpr int kHealthPerLevel = 10;
constexpr int kDamagePerLevel = 22;
constexpr int kFirstDamage = 11;

void Write(const Engine::Ref<Engine::Text>& text, int value) {
    if (text) {
        text->SetText(std::to_string(value));
    }
}
}  // namespace

int BonusUpgradeSystem::HealthLabel(int level) {
    return kHealthPerLevel * level + kHealthPerLevel;
}

int BonusUpgradeSystem::DamageLabel(int level) {
    // Level 0 shows 11, level 1 shows 33.
    return kDamagePerLevel * level + kFirstDamage;
}

int BonusUpgradeSystem::NextDamageLabel(int level) {
    return kDamagePerLevel * level + kDamagePerLevel;
}

int BonusUpgradeSystem::ShownLevel() const {
    const int last = static_cast<int>(towers.size()) - 1;
    // The upper bound is held at 0 for an empty list, because clamp needs its bounds in order;
    // with three towers a stored 7 gives 2.
    return std::clamp(Engine::Prefs::GetInt(kUpgradeKey), 0, std::max(last, 0));
}

void BonusUpgradeSystem::Start() {
    const int level = ShownLevel();
    PutUp(level);
    ShowOffer(level);
}

// A stored level beyond the list (a save from a build with more towers) shows the last tower.
void BonusUpgradeSystem::PutUp(int level) {
    // All towers go off first, so at most the chosen one ends up active.
    for (const Engine::Ref<Engine::GameObject>& tower : towers) {
        if (tower) {
            tower->SetActive(false);
        }
    }
    if (towers.empty() || !towers[static_cast<std::size_t>(level)]) {
        return;
    }
    Engine::GameObject& tower = *towers[static_cast<std::size_t>(level)];
    tower.SetActive(true);
    // Keeps the run's tower reference on the one now shown.
    if (levelsystem) {
        levelsystem->Tower = &tower;
    }
}

void BonusUpgradeSystem::ShowOffer(int level) {
    // An empty list counts as last too, 0 against -1, so the menu hides.
    const bool last = level >= static_cast<int>(towers.size()) - 1;
    if (last) {
        if (UpgradeMenu) {
            UpgradeMenu->SetActive(false);
        }
        return;
    }
    const auto sprite = [this](int at) {
        return at < static_cast<int>(towersprite.size()) ? towersprite[static_cast<std::size_t>(at)] : "";
    };
    if (ctower) {
        ctower->SetSprite(sprite(level));
    }
    if (ntower) {
        ntower->SetSprite(sprite(level + 1));
    }
    Write(chealth, HealthLabel(level));
    Write(nhealth, HealthLabel(level + 1));
    Write(cdmg, DamageLabel(level));
    Write(ndmg, NextDamageLabel(level));
}

void BonusUpgradeSystem::CallUpgrade() {
    Voral::Ads::EasyADSDirect::CallReward(kPlacement, Orix::AdCallback(this, [this] { Upgrade(); }));
}

void BonusUpgradeSystem::Upgrade() {
    // Counts from the raw stored value; ShownLevel clamps the result again.
    Engine::Prefs::SetInt(kUpgradeKey, Engine::Prefs::GetInt(kUpgradeKey) + 1);
    PutUp(ShownLevel());
    if (UpgradeMenu) {
        UpgradeMenu->SetActive(false);
    }
}
