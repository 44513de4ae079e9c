/*
 * Draws a random locked skin when the deal is placed and keeps its id for the tap, when the shop
 * is asked for that same skin. The tap pauses the game, and Close undoes the pause however the
 * request ends.
 */
#include "game/mapdeal/SkinDeal.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/publisher/AdvertManager.h"
#include "game/skins/SkinShopManager.h"

namespace Voral::MapDeal {

namespace {
constexpr int kShownChild = 1;
}  // namespace

Engine::GameObject* SkinDeal::InstantiateObject(Engine::Transform& parent) {
    Skins::SkinShopManager* shop = Shop();
    _locked.clear();
    if (shop != nullptr) {
        shop->GetLockedSkinsNonAlloc(_locked);
    }
    // A missing shop counts as nothing locked and retires the deal too.
    if (_locked.empty()) {
        Active = false;
        return nullptr;
    }
    // The upper bound has to be exclusive: with 3 locked skins the index must be 0, 1 or 2. Dress
    // reads `_id`, so it is drawn before the object is placed.
    _id = _locked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_locked.size())))];
    Engine::GameObject* placed = Deal::InstantiateObject(parent);
    if (placed != nullptr && placed->ChildCount() > kShownChild) {
        Dress(placed->GetChild(kShownChild));
    }
    return placed;
}

void SkinDeal::OnClick() {
    Skins::SkinShopManager* shop = Shop();
    if (shop == nullptr) {
        return;
    }
    // Registered before the shop is asked, so that a close reported during TrySetSkin already
    // finds its handler.
    Ads::AdvertManager::OnClose += Orix::AdCallback(Engine::Ref<Engine::Object>(this), [this] { Close(); });
    Pause();
    shop->TrySetSkin(_id);
    // The skin was unlocked meanwhile, or the video was refused: nothing will close, so the game
    // must not wait for it.
    if (!shop->IsWaitingVideo()) {
        Ads::AdvertManager::OnClose.DropUnclaimed();
        Close();
    }
}

void SkinDeal::Close() {
    Resume();
    if (DealObject) {
        DealObject->SetActive(false);
    }
    HideOffer();
}

}  // namespace Voral::MapDeal
