/*
 * Builds the hidden gift panel: a backdrop over the whole canvas, a card with the balances and the
 * gift, and the take and close buttons. One GetzuanshiPanel on the panel receives the type, the
 * amounts and the balance texts, and both buttons call its methods. The caller switches the panel
 * on through the returned layout.
 */
#include "content/ui/GiftPanelBuilder.h"

#include <string>

#include "content/ui/RewardsDef.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/GetzuanshiPanel.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

const Color kBackdrop(0.03f, 0.05f, 0.12f, 0.82f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kVideo(0.2f, 0.55f, 0.9f);
const Color kNo(0.35f, 0.35f, 0.38f);

}  // namespace

GiftPanelBuilder::Layout GiftPanelBuilder::Build(GameObject& canvas, const RewardsDef& def, int type) {
    Layout layout;
    GameObject& panel =
        UiBuild::Panel("GiftPanel", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop).GetGameObject();
    // Switched off before the component is added, so that it first wakes when the panel is opened,
    // with its fields already set.
    panel.SetActive(false);
    GameObject& card =
        UiBuild::Panel("Card", panel, {140.0f, 560.0f}, {800.0f, 820.0f}, kCard).GetGameObject();
    UiBuild::Label("Title", card, {0.0f, 700.0f}, {800.0f, 100.0f}, "GIFTTITLE", 64, kGold);

    auto& gift = panel.AddComponent<Kestrow::GetzuanshiPanel>();
    gift.Type = type;
    gift.Panel = &panel;
    // The component gets both amounts whatever the type; the card below shows just the one that
    // matches.
    gift.MoneyReward = def.GiftDef.Money;
    gift.CrystalReward = def.GiftDef.Crystals;
    gift.MoneyText = &UiBuild::Balance("Money", card, {60.0f, 600.0f}, "coin", kGold);
    gift.zuanShiText = &UiBuild::Balance("Crystals", card, {460.0f, 600.0f}, "gem", kGold);

    // Any type other than kMoneyType is drawn as crystals. With a money gift of 50, say, the card
    // shows the coin and "+50".
    const bool money = type == Kestrow::GetzuanshiPanel::kMoneyType;
    UiBuild::Panel("Gift", card, {300.0f, 330.0f}, {200.0f, 200.0f}, Color::White()).SetSprite("gift");
    UiBuild::Panel("Kind", card, {250.0f, 250.0f}, {70.0f, 70.0f}, Color::White())
        .SetSprite(money ? "coin" : "gem");
    // Starts 10 units right of the kind icon, which ends at 250 + 70 = 320, and is aligned left so
    // that the gap stays the same however long the number is.
    UiBuild::Label("Amount", card, {330.0f, 250.0f}, {250.0f, 70.0f},
                   "+" + std::to_string(money ? def.GiftDef.Money : def.GiftDef.Crystals), 56, kGold,
                   Engine::TextAnchor::MiddleLeft);
    layout.take =
        &UiBuild::LabelledButton("Take", card, {150.0f, 80.0f}, {500.0f, 140.0f}, kVideo, "GETGIFT", 56);
    layout.take->OnClick.Add(&gift, &Kestrow::GetzuanshiPanel::ButtonEvent);
    UiBuild::Panel("Icon", layout.take->GetGameObject(), {20.0f, 25.0f}, {90.0f, 90.0f}, Color::White())
        .SetSprite("video");
    layout.close = &UiBuild::LabelledButton("CloseButton", panel, {390.0f, 400.0f}, {300.0f, 110.0f}, kNo,
                                            "NOTHANKS", 44);
    // Goes to the component and not to a plain hide as on the daily panel, so what declining does
    // is decided in NoThank.
    layout.close->OnClick.Add(&gift, &Kestrow::GetzuanshiPanel::NoThank);

    layout.panel = &panel;
    layout.gift = &gift;
    return layout;
}

}  // namespace Tilefleet::Content
