/*
 * Builds the end-of-stage menu as a tree of widgets and stores each part the menu component works
 * with in that component. Build hides the root, adds the components that live on it, then fills
 * the card from helpers for the stage row, the figures and the deal cards. The three deals are run
 * by a second component on their own block, which the menu refers to. The root is left inactive,
 * and the layout returned gives the caller the two components, the buttons and two of the texts.
 */
#include "content/ui/ScoreMenuBuilder.h"

#include <string>

#include "content/ui/UiBuild.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/UpgradeEndStage.h"

namespace Tilefleet::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float kCardWidth = 920.0f;
constexpr float kSoundSeconds = 0.6f;
const Color kCard(0.12f, 0.2f, 0.36f, 0.97f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kLoseRed(0.82f, 0.16f, 0.16f);
const Color kStageIcon(0.55f, 0.62f, 0.72f);
const Color kNext(0.16f, 0.68f, 0.3f);
const Color kVideo(0.2f, 0.55f, 0.95f);
const Color kDim(0.78f, 0.84f, 0.92f);

// Carries the parts of one deal card from Deal to Build, which copies them into the matching
// members. The pointers own nothing; the widgets belong to the scene.
struct DealCard {
    Engine::Button* button;
    Engine::Text* label;
    Engine::Text* price;
    GameObject* adIcon;
};

GameObject& VideoBadge(GameObject& parent, Vector2 corner) {
    Engine::Image& badge = UiBuild::Panel("AdIcon", parent, corner, {140.0f, 80.0f}, kVideo);
    UiBuild::Label("Label", badge.GetGameObject(), {0.0f, 0.0f}, {140.0f, 80.0f}, "VIDEO", 40);
    return badge.GetGameObject();
}

// Cards are 260 wide and start 290 apart, which leaves gaps of 30. With index 2 the card runs from
// 580 to 840, exactly the width of the block, so a fourth card would not fit.
DealCard Deal(GameObject& block, int index, const char* caption, Color color) {
    constexpr Vector2 kSize{260.0f, 340.0f};
    Engine::Button& button =
        UiBuild::LabelledButton(std::string(caption) + "Deal", block,
                                {static_cast<float>(index) * 290.0f, 0.0f}, kSize, color, caption, 44);
    GameObject& face = button.GetGameObject();
    // The caption sits at the top; the offer's label takes the middle.
    UiBuild::Caption(button).GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 110.0f});
    Engine::Text& label = UiBuild::Label("Offer", face, {0.0f, 120.0f}, {260.0f, 120.0f}, "", 84);
    Engine::Text& price = UiBuild::Label("Cost", face, {0.0f, 20.0f}, {260.0f, 90.0f}, "", 60, kGold);
    // The badge lies over the same strip at the foot of the card as the price. They are returned
    // separately so that each can be shown without the other.
    GameObject& badge = VideoBadge(face, {60.0f, 25.0f});
    return {&button, &label, &price, &badge};
}

void Stats(GameObject& card, Voral::UI::ScoreMenu& menu) {
    const char* captions[] = {"SIZE", "ARMY", "INFLUENCE"};
    // These are the addresses of the menu's own references, so the assignment in the loop fills
    // the menu directly. The order must match captions, or a figure would stand under the wrong
    // heading.
    Engine::Ref<Engine::Text>* values[] = {&menu.SizeText, &menu.ArmyCountText, &menu.InfluenceText};
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0f + static_cast<float>(i) * 300.0f;
        UiBuild::Label(std::string(captions[i]) + "Caption", card, {x, 930.0f}, {300.0f, 70.0f}, captions[i],
                       44, kDim);
        *values[i] = &UiBuild::Label(captions[i], card, {x, 830.0f}, {300.0f, 100.0f}, "0", 72);
    }
}

void StageRow(GameObject& card, Voral::UI::ScoreMenu& menu) {
    menu.Shine =
        &UiBuild::Panel("Shine", card, {150.0f, 1045.0f}, {620.0f, 130.0f}, {1.0f, 0.95f, 0.55f, 0.3f})
             .GetGameObject();
    auto& progress =
        UiBuild::Box("Progress", card, {170.0f, 1090.0f}, {580.0f, 40.0f}).AddComponent<Engine::Slider>();
    // This slider only displays progress, so the player must not be able to drag it.
    progress.SetInteractable(false);
    menu.Progress = &progress;
    // The icons fit a bar of five parts: it starts at 170 and is 580 wide, so a part is 116. The
    // first icon is centred at 193 + 35 = 228, the middle of the first part (170 + 58). A sixth
    // would be centred at 808, beyond the bar's end at 750, so a larger kStageCount needs new
    // positions.
    for (int i = 0; i < Voral::UI::ScoreMenu::kStageCount; ++i) {
        Engine::Image& icon =
            UiBuild::Panel("Stage" + std::to_string(i + 1), card,
                           {193.0f + static_cast<float>(i) * 116.0f, 1075.0f}, {70.0f, 70.0f}, kStageIcon);
        icon.SetSprite("stage");
        menu.Stages[i] = &icon;
    }
    menu.Flag = &UiBuild::Panel("Flag", card, {745.0f, 1135.0f}, {36.0f, 56.0f}, kLoseRed).GetGameObject();
    menu.Clevel = &UiBuild::Label("Clevel", card, {30.0f, 1060.0f}, {130.0f, 100.0f}, "0", 64, kGold);
    menu.Nlevel = &UiBuild::Label("Nlevel", card, {760.0f, 1060.0f}, {130.0f, 100.0f}, "1", 64, kGold);
}

}  // namespace

ScoreMenuLayout ScoreMenuBuilder::Build(GameObject& canvas) {
    GameObject& root = UiBuild::Fill("ScoreMenu", canvas);
    // Everything is wired before the menu's components first wake, on its first showing.
    root.SetActive(false);
    root.AddComponent<Engine::Image>().SetColor({0.02f, 0.05f, 0.1f, 0.6f});
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    auto& animator = root.AddComponent<Engine::Animator>();
    // Starts disabled, so showing the menu does not by itself set an animation going.
    animator.SetEnabled(false);
    auto& audio = root.AddComponent<Engine::AudioSource>();
    // Otherwise the source would play as soon as the menu is first shown; sounds are to start only
    // on request.
    audio.SetPlayOnAwake(false);
    auto& menu = root.AddComponent<Voral::UI::ScoreMenu>();
    menu.ScoreMenuObj = &group;
    menu.audio = &audio;
    menu.WinSound = Engine::AudioClip::Create("menu_win", kSoundSeconds);
    menu.LoseSound = Engine::AudioClip::Create("menu_lose", kSoundSeconds);
    menu.ProgressSound = Engine::AudioClip::Create("menu_progress_click", kSoundSeconds);
    menu.GetStage = Engine::AudioClip::Create("menu_stage_coin", kSoundSeconds);
    menu.NewLevel = Engine::AudioClip::Create("menu_new_level_win", 1.2f);
    menu.LoseSprite = "stage_lost";

    GameObject& card =
        UiBuild::Panel("Card", root, {80.0f, 300.0f}, {kCardWidth, 1360.0f}, kCard).GetGameObject();
    // The two headers and the title share one rectangle: the header gives the colour for a win or
    // a loss, and the same title text serves both.
    menu.win =
        &UiBuild::Panel("WinHeader", card, {0.0f, 1200.0f}, {kCardWidth, 160.0f}, kGold).GetGameObject();
    menu.lose =
        &UiBuild::Panel("LoseHeader", card, {0.0f, 1200.0f}, {kCardWidth, 160.0f}, kLoseRed).GetGameObject();
    menu.Title = &UiBuild::Label("Title", card, {0.0f, 1200.0f}, {kCardWidth, 160.0f}, "", 88);
    StageRow(card, menu);
    Stats(card, menu);
    UiBuild::Label("ScoreCaption", card, {0.0f, 760.0f}, {kCardWidth, 60.0f}, "SCORE", 44, kDim);
    menu.Score = &UiBuild::Label("Score", card, {0.0f, 650.0f}, {kCardWidth, 110.0f}, "0", 100, kGold);

    // The deal block, the money button and the restart box all lie between 290 and 630 on the
    // card, so they are alternatives for one place. A widget that should stay visible beside them
    // has to go outside that band.
    GameObject& block = UiBuild::Box("RewardBonus", card, {40.0f, 290.0f}, {840.0f, 340.0f});
    // The index sets the card's place from left to right, and the assignments below tie each card
    // to its upgrade. All three have the same type, so a mix-up would compile and show prices on
    // the wrong card.
    const DealCard unit = Deal(block, 0, "UNITS", {0.25f, 0.5f, 0.85f});
    const DealCard hp = Deal(block, 1, "HEALTH", {0.2f, 0.62f, 0.36f});
    const DealCard dp = Deal(block, 2, "DAMAGE", {0.78f, 0.32f, 0.22f});
    auto& deals = block.AddComponent<Voral::UI::UpgradeEndStage>();
    deals.MoreUnitButton = unit.button;
    deals.MoreUnitText = unit.label;
    deals.MoreUnitCostText = unit.price;
    deals.MoreUnitAdIcon = unit.adIcon;
    deals.HpUpgradeButton = hp.button;
    deals.HpUpgradText = hp.label;
    deals.HpUpgradCostText = hp.price;
    deals.HpUpgradAdIcon = hp.adIcon;
    deals.DpUpgradeButton = dp.button;
    deals.DpUpgradText = dp.label;
    deals.DpUpgradCostText = dp.price;
    deals.DpUpgradAdIcon = dp.adIcon;
    menu.RewardBonus = &deals;

    Engine::Button& money = UiBuild::LabelledButton("RewardMoney", card, {120.0f, 380.0f}, {680.0f, 170.0f},
                                                    {0.95f, 0.55f, 0.1f}, "", 60);
    // Of the buttons made here, this is the only one whose click is connected in this function.
    // The others are handed to the components and returned in the layout.
    money.OnClick.Add(&menu, &Voral::UI::ScoreMenu::MoneyReward);
    menu.RewardMoney = &money;
    // The button is made with an empty caption because the menu writes into that same text; no
    // second label is laid over it.
    menu.XRewardMoneyText = &UiBuild::Caption(money);
    // At 530 the badge ends at 670, which leaves 10 to the button's right edge, and 45 above and
    // below centres its height of 80 in 170.
    VideoBadge(money.GetGameObject(), {530.0f, 45.0f});

    GameObject& restart = UiBuild::Box("Restart", card, {0.0f, 290.0f}, {kCardWidth, 340.0f});
    Engine::Button& revive = UiBuild::LabelledButton("RewardRevive", restart, {120.0f, 130.0f},
                                                     {680.0f, 180.0f}, kVideo, "REVIVE", 72);
    VideoBadge(revive.GetGameObject(), {530.0f, 50.0f});
    UiBuild::Label("RestartHint", restart, {0.0f, 20.0f}, {kCardWidth, 80.0f}, "RESTART", 44, kDim);
    menu.Restart = &restart;
    menu.RewardRevive = &revive;

    UiBuild::Label("NewTowerCaption", card, {120.0f, 240.0f}, {560.0f, 50.0f}, "NEWTOWER", 40, kDim,
                   Engine::TextAnchor::MiddleLeft);
    auto& towerLine =
        UiBuild::Box("NewTowerLine", card, {120.0f, 195.0f}, {560.0f, 40.0f}).AddComponent<Engine::Slider>();
    towerLine.SetInteractable(false);
    menu.NewTowerLine = &towerLine;
    menu.NewTowerPercent =
        &UiBuild::Label("NewTowerPercent", card, {700.0f, 175.0f}, {180.0f, 80.0f}, "0%", 56, kGold);

    Engine::Button& next =
        UiBuild::LabelledButton("NextButton", card, {210.0f, 30.0f}, {500.0f, 140.0f}, kNext, "NEXT", 72);
    menu.NextButton = &next;

    // The values are matched to the layout's members by position. Six of them are button pointers,
    // so swapping two would compile and give the caller the wrong button; keep this order in line
    // with the struct.
    return {&menu, &deals, &next, &revive, &money, unit.button, hp.button, dp.button, menu.Title, menu.Score};
}

}  // namespace Tilefleet::Content
