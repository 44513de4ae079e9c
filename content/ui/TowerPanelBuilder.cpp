/*
 * Builds an overlay over the whole canvas with a card for one building and two buttons, one to
 * take it and one to skip it. The builder chooses no building itself: it gives the AddTowerPanel
 * component the list, the icon and the text, and binds both presses to it.
 */
#include "content/ui/TowerPanelBuilder.h"

#include "content/balance/BuildingsData.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/balance/AddTowerPanel.h"

namespace Tilefleet::Content {

using Engine::Color;
using Engine::GameObject;

namespace {
const Color kBackdrop(0.05f, 0.08f, 0.16f, 0.94f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kVideo(0.2f, 0.55f, 0.9f, 1.0f);
const Color kSkip(0.35f, 0.35f, 0.38f, 1.0f);
const Color kIcon(0.95f, 0.8f, 0.35f, 1.0f);
}  // namespace

AddTowerPanel& TowerPanelBuilder::Build(GameObject& canvas) {
    // The whole screen: the game is paused under it.
    GameObject& panel =
        UiBuild::Panel("TowerPanel", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop).GetGameObject();
    // Has to come before AddComponent below: on an active object the component would wake at once,
    // before its list and widgets are set.
    panel.SetActive(false);
    GameObject& card =
        UiBuild::Panel("Card", panel, {90.0f, 560.0f}, {900.0f, 800.0f}, kCard).GetGameObject();
    UiBuild::Label("Title", card, {0.0f, 660.0f}, {900.0f, 100.0f}, "ADDTOWER", 64, kGold);

    auto& tower = panel.AddComponent<AddTowerPanel>();
    tower.type = 1;
    tower.buildings = BuildingsData::Authored().Buildings;
    tower.images = &UiBuild::Panel("Icon", card, {300.0f, 330.0f}, {300.0f, 300.0f}, kIcon);
    tower.texts = &UiBuild::Label("Text", card, {50.0f, 200.0f}, {800.0f, 110.0f}, "", 40);
    Engine::Button& take =
        UiBuild::LabelledButton("Take", card, {470.0f, 50.0f}, {380.0f, 130.0f}, kVideo, "GETTOWER", 56);
    take.OnClick.Add(&tower, &AddTowerPanel::AddTower);
    // The names Card and Skip are spelled out in the header's kSkipPath, so renaming either object
    // means changing that path too.
    Engine::Button& skip =
        UiBuild::LabelledButton("Skip", card, {50.0f, 50.0f}, {380.0f, 130.0f}, kSkip, "SKIP", 56);
    skip.OnClick.Add(&tower, &AddTowerPanel::NoEvent);
    return tower;
}

}  // namespace Tilefleet::Content
