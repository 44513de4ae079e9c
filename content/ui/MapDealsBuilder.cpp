/*
 * Builds one hidden offer with a video button and one object that carries four deal components and
 * the system over them. The offer comes first because each deal is given a pointer to it and to
 * its button; chances and bonuses come from the skins data, and the system is added once the deals
 * are in place. The layout returned refers to the system and the offer only.
 */
#include "content/ui/MapDealsBuilder.h"

#include "content/skins/SkinsData.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mapdeal/MapDealSystem.h"
#include "game/mapdeal/MapHatSkinDeal.h"
#include "game/mapdeal/MapRaftSkinDeal.h"
#include "game/mapdeal/MegaTurrelDeal.h"
#include "game/mapdeal/MoneyGemDeal.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/skins/RaftMeshSkinManager.h"
#include "game/ui/UITransform.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;

const Engine::Vector2 kOfferSize(260.0f, 130.0f);
const Engine::Color kOfferColor(0.16f, 0.68f, 0.3f);

// A video button that follows the touched deal on screen.
GameObject& MakeOffer(GameObject& canvas, Engine::Button*& button) {
    GameObject& offer = GameObject::Create("DealOffer", &canvas.GetTransform());
    // The pivot is the middle of the bottom edge, so the offer stands above the point it is placed
    // at instead of covering it.
    UiBuild::Widget(offer, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, kOfferSize, {0.0f, 0.0f});
    button = &UiBuild::LabelledButton("Offer", offer, {0.0f, 0.0f}, kOfferSize, kOfferColor, "FREE", 52);
    Engine::Image& icon = UiBuild::Panel("Video", button->GetGameObject(), {10.0f, 25.0f}, {80.0f, 80.0f},
                                         Engine::Color::White());
    icon.SetSprite("video");
    // The icon lies on top of the button, so it must not take a press meant for the button.
    icon.SetRaycastTarget(false);
    offer.AddComponent<Voral::UI::UITransform>();
    offer.SetActive(false);
    return offer;
}

// Works for a type T that has the four members set here. The reference it returns lets the caller
// fill in what only that deal has, such as a skin shop or a bonus.
template <class T>
T& AddDeal(GameObject& object, float chance, const char* objectTemplate, GameObject& offer,
           Engine::Button& button) {
    auto& deal = object.AddComponent<T>();
    deal.DealChance = chance;
    deal.DealObjectTemplate = objectTemplate;
    // The four deals share this offer and button, so what one deal changes on them is changed for
    // the others too.
    deal._uiObject = &offer;
    deal._uiButton = &button;
    return deal;
}
}  // namespace

MapDealsBuilder::Layout MapDealsBuilder::Build(GameObject& canvas, Voral::Skins::HatUnitSkinManager* hats,
                                               Voral::Skins::RaftMeshSkinManager* meshes) {
    return Build(canvas, hats, meshes, SkinsData::Authored());
}

MapDealsBuilder::Layout MapDealsBuilder::Build(GameObject& canvas, Voral::Skins::HatUnitSkinManager* hats,
                                               Voral::Skins::RaftMeshSkinManager* meshes,
                                               const SkinsData& data) {
    // MakeOffer fills this in through its reference parameter, so it may be dereferenced only
    // after that call.
    Engine::Button* button = nullptr;
    GameObject& offer = MakeOffer(canvas, button);
    GameObject& object = GameObject::Create("MapDeals");
    const SkinsData::Deals& deals = data.MapDeals;
    AddDeal<Voral::MapDeal::MapHatSkinDeal>(object, deals.HatDealChance, "World/HatDeal", offer, *button)
        ._skinShopManager = hats;
    AddDeal<Voral::MapDeal::MapRaftSkinDeal>(object, deals.RaftDealChance, "World/RaftMeshDeal", offer,
                                             *button)
        ._skinShopManager = meshes;
    AddDeal<Voral::MapDeal::MegaTurrelDeal>(object, deals.MegaTurretChance, "World/MegaTurretDeal", offer,
                                            *button);
    auto& purse = AddDeal<Voral::MapDeal::MoneyGemDeal>(object, deals.MoneyGemChance, "World/MoneyGemDeal",
                                                        offer, *button);
    purse.MoneyBonus = deals.MoneyBonus;
    purse.BuildResBonus = deals.BuildResBonus;
    // Last: it collects the deals on its object as it is created.
    Layout layout;
    layout.system = &object.AddComponent<Voral::MapDeal::MapDealSystem>();
    layout.offer = &offer;
    return layout;
}

}  // namespace Tilefleet::Content
