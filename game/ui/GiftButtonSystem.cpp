/*
 * Picks a random locked shop item and offers it in a pop-up. PopUpCall filters _shopButtons, opens
 * the panel and passes one button to Offer, which stores it in _callBack and copies its picture.
 * CallGift later raises that button's click event, so the gift does whatever a click in the shop
 * does.
 */
#include "game/ui/GiftButtonSystem.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skins/GlobalSkinBuySystem.h"

namespace Voral::UI {

namespace {
constexpr int kImageChild = 0;
constexpr int kLockChild = 2;
}  // namespace

bool GiftButtonSystem::IsLocked(const Engine::Button& button) {
    const Engine::GameObject& object = button.GetGameObject();
    // A button with fewer than three children has no marker and counts as unlocked.
    return object.ChildCount() > kLockChild && object.GetChild(kLockChild).ActiveSelf();
}

void GiftButtonSystem::PopUpCall() {
    // From the last to the first, so removing keeps the indices still to visit.
    for (auto index = static_cast<int>(_shopButtons.size()) - 1; index >= 0; --index) {
        const Engine::Ref<Engine::Button>& button = _shopButtons[static_cast<std::size_t>(index)];
        if (!button || !IsLocked(*button)) {
            // Erased from the member list itself, so later calls start from the shortened list.
            _shopButtons.erase(_shopButtons.begin() + index);
        }
    }
    if (_shopButtons.empty()) {
        if (_skinBuyChecher) {
            _skinBuyChecher->BattleCall();
        }
        return;
    }
    if (_panelPopUp) {
        _panelPopUp->SetActive(true);
    }
    Offer(*_shopButtons[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_shopButtons.size())))]);
}

void GiftButtonSystem::Offer(Engine::Button& button) {
    // Stored before the picture checks, so CallGift still works when there is no image to show.
    _callBack = &button;
    const Engine::GameObject& object = button.GetGameObject();
    if (!_itemOffer || object.ChildCount() <= kImageChild) {
        return;
    }
    if (const auto* image = object.GetChild(kImageChild).GetComponent<Engine::Image>()) {
        _itemOffer->SetSprite(image->Sprite());
        _itemOffer->SetColor(image->GetColor());
    }
}

void GiftButtonSystem::CallGift() {
    if (_callBack) {
        _callBack->OnClick.Raise();
    }
}

}  // namespace Voral::UI
