/*
 * Clicks through the game's menus, with at most one accepted press per call of Act. Act is a chain
 * of early exits: start-up screens first, then a missing or new level manager, running videos and
 * the pause between presses, then panels to decline, and last the control that suits the level's
 * phase. Every press goes through Press, which sets the shared time before which nothing else is
 * pressed.
 */
#include "app/MenuPilot.h"

#include "content/ui/BuildingScreenBuilder.h"
#include "content/ui/HelpPanelBuilder.h"
#include "content/ui/TowerPanelBuilder.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/balance/LevelManager.h"
#include "game/balance/Money.h"
#include "game/balance/NewTowerMenu.h"
#include "game/panels/fightPanel.h"
#include "game/publisher/UIAgeTips.h"
#include "game/publisher/UISystemTips.h"
#include "game/publisher/UserInfo.h"
#include "game/ui/ReviveDeal.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"
#include "game/ui/UpgradeDeal.h"
#include "game/ui/UpgradeEndStage.h"

namespace Tilefleet {

namespace {
using Voral::Balance::LevelManager;

// A video asked for by a deal has not answered yet (its close and its reward come a frame apart).
bool Waiting(const Voral::UI::UpgradeEndStage* deals, const Voral::UI::UpgradeDeal* revive) {
    // Either pointer may be null: a missing menu or revival deal counts as not waiting.
    const bool reviveWaits = revive != nullptr && revive->isWaitingVideo;
    return reviveWaits ||
           (deals != nullptr && (deals->UnitDeal->isWaitingVideo || deals->HpDeal->isWaitingVideo ||
                                 deals->DpDeal->isWaitingVideo));
}

// A deal's button that money pays for now.
bool Affordable(const Engine::Ref<Engine::Button>& button, const Voral::UI::UpgradeDeal* deal) {
    return button && deal != nullptr && button->IsInteractable() &&
           Voral::Currency::Money::isEnoughMoney(deal->Cost());
}

// A press of the control of that name, when it is on screen.
Engine::Button* Shown(const char* name) {
    // An object that is missing, hidden or without a button gives null, which Press turns into a
    // plain false.
    Engine::GameObject* object = Engine::GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Engine::Button>()
                                                            : nullptr;
}
}  // namespace

// The result says that the start-up screens hold the stage, not that something was pressed. It is
// also true during the pause and when no button was ready, so that Act leaves the level's menus
// alone.
bool MenuPilot::ActOnStartup() {
    const bool notice = (Orix::UIAgeTips::instance && Orix::UIAgeTips::instance->Shown()) ||
                        (Orix::UISystemTips::instance && Orix::UISystemTips::instance->Shown());
    if (!notice && !Orix::UserInfo::Instance) {
        return false;
    }
    if (Engine::Time::UnscaledElapsed() < _nextPress) {
        return true;
    }
    // Tried in this order, and the first accepted press ends the loop. A control that is hidden or
    // refuses is passed over in the same call.
    for (const char* name : {"AgeTipsOk", "SystemTipsOk", "PrivacyAccept", "PermissionsOk"}) {
        if (Press(Shown(name))) {
            break;
        }
    }
    return true;
}

void MenuPilot::Act() {
    if (ActOnStartup()) {
        return;
    }
    LevelManager* manager = LevelManager::Instance.Get();
    if (manager == nullptr) {
        return;
    }
    // A new scene is looked at before anything is pressed; its components have not started yet.
    if (manager->Id() != _manager) {
        // Managers are told apart by object id, so one from a reloaded scene is noticed even if it
        // sits at the old address. The offer panel kept from the former scene is dropped with it.
        _manager = manager->Id();
        _offer.Reset();
        _nextPress = Engine::Time::UnscaledElapsed() + kSecondsBetweenPresses;
    }
    const Voral::UI::UpgradeEndStage* deals = manager->menu ? manager->menu->RewardBonus.Get() : nullptr;
    // The ad alone is not enough to test: a video's close and its reward come a frame apart, and a
    // press between them would act on a menu whose deal is still open.
    if (Engine::SimulatedPublisherSdk::CurrentAd() || Waiting(deals, manager->RevivePlayerDeal.get()) ||
        Engine::Time::UnscaledElapsed() < _nextPress) {
        return;
    }
    // These panels are looked for whatever the phase is, and before it, so one that covers a
    // result menu is cleared before that menu is used.
    if (DeclineTowerOffers(*manager) || DeclineHelp()) {
        return;
    }
    // One video request is allowed per phase entered. A loss that follows a revival gets its own
    // request, once Running has been seen in between.
    if (manager->CurrentPhase() != _phase) {
        _phase = manager->CurrentPhase();
        _videoAsked = false;
    }
    switch (_phase) {
        case LevelManager::Phase::StartScreen:
            if (manager->startScreen && manager->startScreen->startButton) {
                Press(manager->startScreen->startButton->GetComponent<Engine::Button>());
            }
            break;
        case LevelManager::Phase::Won:
            ActOnWin();
            break;
        case LevelManager::Phase::Lost:
            ActOnLoss();
            break;
        case LevelManager::Phase::Running:
        case LevelManager::Phase::LevelEnd:
            break;
    }
}

// Returns true only if the button took the press. Only then does the pause start, so after a
// refusal the caller can try another control at once. OnPress is told before the press, while the
// control is still in the state it was shown in.
bool MenuPilot::Press(Engine::Button* button) {
    if (button == nullptr || !button->IsInteractable()) {
        return false;
    }
    if (OnPress) {
        OnPress(*button);
    }
    if (!button->Press()) {
        return false;
    }
    // Counted in unscaled time, so that a game paused by its help panel does not hold up the
    // pilot.
    _nextPress = Engine::Time::UnscaledElapsed() + kSecondsBetweenPresses;
    return true;
}

// The button at `path` under `panel`, while the panel is shown.
Engine::Button* MenuPilot::ShownButton(const Engine::GameObject* panel, const char* path) {
    // Only the panel's visibility is checked here; whether the button can be pressed is left to
    // Press.
    if (panel == nullptr || !panel->ActiveInHierarchy()) {
        return nullptr;
    }
    const Engine::Transform* found = panel->GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<Engine::Button>() : nullptr;
}

bool MenuPilot::DeclineTowerOffers(const LevelManager& manager) {
    const Engine::GameObject* panel = manager.startScreen ? manager.startScreen->TowerPanel.Get() : nullptr;
    if (Press(ShownButton(panel, Tilefleet::Content::TowerPanelBuilder::kSkipPath))) {
        return true;
    }
    // The search includes hidden panels, so the offer can be kept before it is ever shown;
    // ShownButton then decides in each call whether it is up.
    if (!_offer) {
        _offer = Engine::GameObject::FindObjectOfType<Voral::Balance::NewTowerMenu>(true);
    }
    const Voral::Balance::NewTowerMenu* offer = _offer.Get();
    return Press(ShownButton(offer != nullptr ? &offer->GetGameObject() : nullptr,
                             Tilefleet::Content::BuildingScreenBuilder::kOfferSkipPath));
}

bool MenuPilot::DeclineHelp() {
    const auto* help = Engine::GameObject::FindObjectOfType<Kestrow::fightPanel>();
    return Press(ShownButton(help != nullptr ? &help->GetGameObject() : nullptr,
                             Tilefleet::Content::HelpPanelBuilder::kClosePath));
}

// Nothing is bought until Next can be pressed. Each call makes one choice, so with money for both
// deals the first call takes health, a later one damage if the money left still covers it, then
// comes the video and finally Next.
bool MenuPilot::ActOnWin() {
    Voral::UI::ScoreMenu* menu = LevelManager::Instance->menu.Get();
    if (menu == nullptr || !menu->NextButton || !menu->NextButton->IsInteractable()) {
        return false;
    }
    if (Voral::UI::UpgradeEndStage* deals = menu->RewardBonus.Get()) {
        if (Affordable(deals->HpUpgradeButton, deals->HpDeal.get())) {
            return Press(deals->HpUpgradeButton.Get());
        }
        if (Affordable(deals->DpUpgradeButton, deals->DpDeal.get())) {
            return Press(deals->DpUpgradeButton.Get());
        }
        // The flag is set only when the press is accepted; if it is refused, Next is pressed in
        // the same call.
        if (!_videoAsked && Press(deals->MoreUnitButton.Get())) {
            _videoAsked = true;
            return true;
        }
    }
    return Press(menu->NextButton.Get());
}

// Next is reached when the revival was already asked for or its button cannot be pressed. A
// revival that succeeds moves the phase back to Running, and this method is then no longer called.
bool MenuPilot::ActOnLoss() {
    Voral::UI::ScoreMenu* menu = LevelManager::Instance->menu.Get();
    if (menu == nullptr) {
        return false;
    }
    if (!_videoAsked && Press(menu->RewardRevive.Get())) {
        _videoAsked = true;
        return true;
    }
    return Press(menu->NextButton.Get());
}

}  // namespace Tilefleet
