/*
 * Builds the hidden help offer: a backdrop, a card with the picture, the text and the video
 * button, and a "no thanks" button below the card. Both buttons call the fightPanel component on
 * the panel, which the caller reaches through the layout to complete its setup before the panel is
 * opened.
 */
#include "content/ui/HelpPanelBuilder.h"

#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/panels/fightPanel.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;

const Color kBackdrop(0.03f, 0.05f, 0.12f, 0.78f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kVideo(0.2f, 0.55f, 0.9f);
const Color kNo(0.35f, 0.35f, 0.38f);
}  // namespace

HelpPanelBuilder::Layout HelpPanelBuilder::Build(GameObject& canvas) {
    Layout layout;
    GameObject& panel =
        UiBuild::Panel("FightPanel", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop).GetGameObject();
    // The component added below sleeps until the panel is first opened, which leaves the caller
    // time to fill it in.
    panel.SetActive(false);
    GameObject& card =
        UiBuild::Panel("Card", panel, {140.0f, 620.0f}, {800.0f, 700.0f}, kCard).GetGameObject();
    UiBuild::Label("Title", card, {0.0f, 580.0f}, {800.0f, 100.0f}, "FIGHTHELP", 64, kGold);
    UiBuild::Panel("Help", card, {300.0f, 300.0f}, {200.0f, 200.0f}, Color::White()).SetSprite("help");
    UiBuild::Label("Offer", card, {40.0f, 220.0f}, {720.0f, 70.0f}, "HELPOFFER", 40);

    auto& help = panel.AddComponent<Kestrow::fightPanel>();
    layout.take =
        &UiBuild::LabelledButton("Take", card, {150.0f, 60.0f}, {500.0f, 140.0f}, kVideo, "GETHELP", 56);
    layout.take->OnClick.Add(&help, &Kestrow::fightPanel::GetReward);
    // A child of the button, so it moves with it; (140 - 90) / 2 = 25 centres it in the button's
    // height.
    UiBuild::Panel("Icon", layout.take->GetGameObject(), {20.0f, 25.0f}, {90.0f, 90.0f}, Color::White())
        .SetSprite("video");
    layout.close =
        &UiBuild::LabelledButton(kClosePath, panel, {390.0f, 460.0f}, {300.0f, 110.0f}, kNo, "NOTHANKS", 44);
    layout.close->OnClick.Add(&help, &Kestrow::fightPanel::NoThanck);

    layout.panel = &panel;
    layout.help = &help;
    return layout;
}

}  // namespace Tilefleet::Content
