/*
 * Builds the daily reward panel on a canvas: a full-screen backdrop, a card with the two balances,
 * five day cards, the countdown text and the close button. Build makes the panel inactive, hangs
 * the widgets on it, and hands the references to one DayReward on the panel and a DayLineReward on
 * each day card. DayCorner places a day card, RewardShown draws what it pays, and Day wires its
 * buttons. The day cards share the same two balance texts. Only after all this is the panel
 * switched on or left hidden, as the caller asks.
 */
#include "content/ui/DayRewardBuilder.h"

#include <string>

#include "content/ui/RewardsDef.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/DayLineReward.h"
#include "game/panels/DayReward.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// DayCorner has room for exactly this many cards. A sixth would start at 195 + 2 * 280 = 755 and
// end at 1005, past the card's width of 960.
constexpr int kDays = 5;
constexpr int kMoneyDay = 1;
constexpr int kCrystalDay = 3;
constexpr int kColourDay = 4;
constexpr const char* kClaimedSprite = "claimed";
const Color kBackdrop(0.03f, 0.05f, 0.12f, 0.82f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kDay(0.24f, 0.36f, 0.62f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);
const Color kClaim(0.16f, 0.68f, 0.3f);
const Color kVideo(0.2f, 0.55f, 0.9f);
const Color kClose(0.78f, 0.32f, 0.22f);
const Color kTimer(0.85f, 0.9f, 1.0f);

// Where day `day` (1 to 5) lies on the card: three on the upper row, two below.
Vector2 DayCorner(int day) {
    constexpr float kWidth = 250.0f;
    constexpr float kGap = 30.0f;
    // Corners count up from the bottom of the card, so 560 is the upper row. Days 1 to 3 start at
    // x = 55, 335 and 615, days 4 and 5 at 195 and 475; the lower row ends at 170 + 360 = 530, 30
    // units under the upper one.
    if (day <= 3) {
        return {55.0f + static_cast<float>(day - 1) * (kWidth + kGap), 560.0f};
    }
    return {195.0f + static_cast<float>(day - 4) * (kWidth + kGap), 170.0f};
}

// What the day pays, as its card shows it; the days that pay nothing show nothing.
void RewardShown(GameObject& day, int index, const RewardsDef& def) {
    const char* icon = index == kMoneyDay     ? "coin"
                       : index == kCrystalDay ? "gem"
                       : index == kColourDay  ? "paint"
                                              : nullptr;
    // Days 2 and 5 leave here with neither icon nor amount. Day 4 goes on and gets the paint icon,
    // but its amount text stays blank.
    if (icon == nullptr) {
        return;
    }
    UiBuild::Panel("Icon", day, {75.0f, 170.0f}, {100.0f, 100.0f}, Color::White()).SetSprite(icon);
    const std::string amount = index == kMoneyDay     ? std::to_string(def.DayLineDef.Money)
                               : index == kCrystalDay ? std::to_string(def.DayLineDef.Crystals)
                                                      : std::string();
    UiBuild::Label("Amount", day, {0.0f, 120.0f}, {250.0f, 50.0f}, amount, 44, kGold);
}

Kestrow::DayLineReward& Day(GameObject& card, int index, const RewardsDef& def, Engine::Text& money,
                            Engine::Text& crystals) {
    Engine::Image& face =
        UiBuild::Panel("Day" + std::to_string(index), card, DayCorner(index), {250.0f, 360.0f}, kDay);
    GameObject& day = face.GetGameObject();
    auto& background = day.AddComponent<Engine::Button>();
    // The first child wears the claimed mark once the day is claimed.
    auto& mark = UiBuild::Box("Mark", day, {180.0f, 290.0f}, {60.0f, 60.0f}).AddComponent<Engine::Image>();
    // Kept transparent rather than inactive, and out of the raycast, so that until it is used it
    // neither shows nor takes presses meant for the card's own button.
    mark.SetColor(Color::Clear());
    mark.SetRaycastTarget(false);
    UiBuild::Label("Caption", day, {0.0f, 290.0f}, {250.0f, 60.0f}, "DAY" + std::to_string(index), 40);
    RewardShown(day, index, def);

    auto& line = day.AddComponent<Kestrow::DayLineReward>();
    line.DayIndex = index;
    line.BGButton = &background;
    Engine::Button& get =
        UiBuild::LabelledButton("Get", day, {25.0f, 60.0f}, {200.0f, 60.0f}, kClaim, "CLAIM", 36);
    get.OnClick.Add(&line, &Kestrow::DayLineReward::ButtonEvent);
    line.GetButton = &get;
    line.GetButtonImage = get.GetComponent<Engine::Image>();
    line.alreadyGetButton = kClaimedSprite;
    line.AdGet =
        &UiBuild::LabelledButton("Video", day, {25.0f, 0.0f}, {200.0f, 55.0f}, kVideo, "VIDEOAGAIN", 30);
    line.MoneyText = &money;
    line.zuanShiText = &crystals;
    // Each card receives all three amounts whatever its day, so DayIndex is what tells one day's
    // component from another's.
    line.MoneyReward = def.DayLineDef.Money;
    line.CrystalReward = def.DayLineDef.Crystals;
    line.ColourCount = def.DayLineDef.ColourCount;
    return line;
}

}  // namespace

DayRewardBuilder::Layout DayRewardBuilder::Build(GameObject& canvas, const RewardsDef& def, bool shown) {
    Layout layout;
    GameObject& panel =
        UiBuild::Panel("DayRewardPanel", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop).GetGameObject();
    // Wired before its components first wake.
    panel.SetActive(false);
    GameObject& card =
        UiBuild::Panel("Card", panel, {60.0f, 380.0f}, {960.0f, 1180.0f}, kCard).GetGameObject();
    UiBuild::Label("Title", card, {0.0f, 1060.0f}, {960.0f, 100.0f}, "DAYREWARD", 68, kGold);
    Engine::Text& money = UiBuild::Balance("Money", card, {120.0f, 960.0f}, "coin", kGold);
    Engine::Text& crystals = UiBuild::Balance("Crystals", card, {560.0f, 960.0f}, "gem", kGold);

    auto& reward = panel.AddComponent<Kestrow::DayReward>();
    reward.sprite = kClaimedSprite;
    for (int index = 1; index <= kDays; ++index) {
        Kestrow::DayLineReward& line = Day(card, index, def, money, crystals);
        // Both lists are filled in day order from an empty start, so day n sits at position n - 1
        // in each.
        reward.DayButton.emplace_back(&line.GetGameObject());
        layout.days.emplace_back(&line);
    }
    reward.timeText = &UiBuild::Label("Timer", card, {0.0f, 60.0f}, {960.0f, 80.0f}, "", 44, kTimer);
    layout.close = &UiBuild::LabelledButton("CloseButton", panel, {390.0f, 200.0f}, {300.0f, 120.0f}, kClose,
                                            "CLOSE", 56);
    // The capture refers to the panel object itself and not to a local of Build, so the handler
    // still works after Build has returned, for as long as the panel exists.
    layout.close->OnClick.Add(&panel, [&panel] { panel.SetActive(false); });

    layout.panel = &panel;
    layout.reward = &reward;
    // With `shown` false the components stay asleep, and their first wake comes when something
    // opens the panel.
    panel.SetActive(shown);
    return layout;
}

}  // namespace Tilefleet::Content
