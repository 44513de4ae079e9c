// The gift pop-up before a battle on the skins' own pre-battle check: what it offers, and that a
// shop with nothing left to offer starts the battle through the check.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skins/GlobalSkinBuySystem.h"
#include "game/ui/GiftButtonSystem.h"

namespace {

using Engine::GameObject;

class GiftPopUp : public ::testing::Test {
protected:
    GiftPopUp() {
        GameObject& object = GameObject::Create("GlobalSkinBuySystem");
        check = &object.AddComponent<Voral::Skins::GlobalSkinBuySystem>();
        gift = &object.AddComponent<Voral::UI::GiftButtonSystem>();
        gift->_skinBuyChecher = check;
        gift->_panelPopUp = &panel;
        gift->_itemOffer = &panel.AddComponent<Engine::Image>();
        panel.SetActive(false);
        check->OnStartBattle.Add(check, [this] { ++battles; });
    }

    // A shop button as the shops build it: its skin's picture first, its lock marker third.
    Engine::Button& ShopButton(bool locked) {
        GameObject& object = GameObject::Create("SkinButton");
        GameObject::Create("Picture", &object.GetTransform()).AddComponent<Engine::Image>();
        GameObject::Create("Used", &object.GetTransform());
        GameObject::Create("Locked", &object.GetTransform()).SetActive(locked);
        auto& button = object.AddComponent<Engine::Button>();
        button.OnClick.Add(&button, [this] { ++clicks; });
        gift->_shopButtons.emplace_back(&button);
        return button;
    }

    Engine::Application app;
    GameObject& panel = GameObject::Create("GiftPanel");
    Voral::Skins::GlobalSkinBuySystem* check = nullptr;
    Voral::UI::GiftButtonSystem* gift = nullptr;
    int battles = 0;
    int clicks = 0;
};

TEST_F(GiftPopUp, EveryOfferedSkinUnlockedStartsTheBattleThroughTheCheckAtOnce) {
    ShopButton(false);
    ShopButton(false);

    gift->PopUpCall();

    EXPECT_EQ(battles, 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(gift->_shopButtons.empty());
}

TEST_F(GiftPopUp, ALockedSkinIsOfferedAndTheGiftPressesItsShopButton) {
    ShopButton(false);
    ShopButton(true);

    gift->PopUpCall();

    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(panel.ActiveSelf());
    ASSERT_EQ(gift->_shopButtons.size(), 1U);
    gift->CallGift();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
