/*
 * Builds the tower screen on a canvas of its own: a backdrop with a two-column grid of tower
 * cards, one large info card inside that screen, and a new-tower offer beside it. Build creates
 * the canvas and calls one helper per part; each helper makes the widgets and stores pointers to
 * them in the game component on its panel. Texts that depend on a tower are created empty. The
 * returned Layout refers to the finished objects, and its Open and Hide switch them on and off.
 */
#include "content/ui/BuildingScreenBuilder.h"

#include <string>

#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/balance/NewTowerMenu.h"
#include "game/balance/TowerUpgradeUiHandler.h"
#include "game/balance/UpgradeCardBig.h"

namespace Tilefleet::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// Over the HUD and the menus.
constexpr int kSortingOrder = 10;
// Two cards fill the 1080 wide screen: 20 margin, 500 card, 40 gap, 500 card, 20 margin. A change
// of width here has to keep that sum.
constexpr Vector2 kCardSize{500.0f, 300.0f};
constexpr Vector2 kButtonSize{440.0f, 90.0f};
constexpr float kGridTop = 1700.0f;
// The card height of 300 plus a gap of 30, so it must grow along with kCardSize.
constexpr float kRowStep = 330.0f;
const Color kBackdrop(0.05f, 0.08f, 0.16f, 0.94f);
const Color kCard(0.16f, 0.25f, 0.45f, 1.0f);
const Color kLocked(0.35f, 0.35f, 0.38f, 1.0f);
const Color kVideo(0.2f, 0.55f, 0.9f, 1.0f);
const Color kMoney(0.16f, 0.68f, 0.3f, 1.0f);
const Color kMax(0.85f, 0.6f, 0.1f, 1.0f);
const Color kIcon(0.95f, 0.8f, 0.35f, 1.0f);
const Color kGold(1.0f, 0.78f, 0.19f);

// Each state button of a card gets the same place and size, so they lie exactly over one another
// and the active one decides what the player sees. Pass null for button when the caller needs only
// the object to switch on and off.
GameObject& StateButton(const char* name, GameObject& card, Color color, const std::string& caption,
                        Engine::Ref<Engine::Button>* button) {
    Engine::Button& made =
        UiBuild::LabelledButton(name, card, {30.0f, 20.0f}, kButtonSize, color, caption, 44);
    if (button != nullptr) {
        *button = &made;
    }
    return made.GetGameObject();
}

// The index counts from zero, left to right and then down, while the object name counts from one.
// Index 3 is TowerCard4, in the right column of the second row: x is 20 + 540 = 560 and y is 1700
// - 300 - 330 = 1070.
void TowerCard(GameObject& grid, int index) {
    const float x = 20.0f + static_cast<float>(index % 2) * (kCardSize.x + 40.0f);
    const float y = kGridTop - kCardSize.y - static_cast<float>(index / 2) * kRowStep;
    Engine::Image& face =
        UiBuild::Panel("TowerCard" + std::to_string(index + 1), grid, {x, y}, kCardSize, kCard);
    GameObject& card = face.GetGameObject();
    auto& handler = card.AddComponent<Voral::Balance::TowerUpgradeUiHandler>();
    Engine::Image& icon = UiBuild::Panel("Icon", card, {30.0f, 130.0f}, {140.0f, 140.0f}, kIcon);
    handler._iTowerIcon = &icon;
    // The button sits on the icon object itself, so the picture is the area to press.
    handler._bBInfo = &icon.GetGameObject().AddComponent<Engine::Button>();
    handler._tTowerName = &UiBuild::Label("Name", card, {190.0f, 210.0f}, {300.0f, 70.0f}, "", 44,
                                          Color::White(), Engine::TextAnchor::MiddleLeft);
    UiBuild::Label("LevelCaption", card, {190.0f, 130.0f}, {140.0f, 70.0f}, "LEVEL", 38, kGold,
                   Engine::TextAnchor::MiddleLeft);
    handler._tTowerUpgradesLevel = &UiBuild::Label("Level", card, {340.0f, 130.0f}, {140.0f, 70.0f}, "", 52,
                                                   kGold, Engine::TextAnchor::MiddleLeft);

    handler._gTLockedButtonObj = &StateButton("Locked", card, kLocked, "", nullptr);
    // The caption is built empty and handed over as the unlock level text. The button has to be
    // fetched from its object because StateButton was given no place to store it.
    handler._tTowerUnlockLevel =
        &UiBuild::Caption(*handler._gTLockedButtonObj->GetComponent<Engine::Button>());
    // The locked state is a notice only, so it must not react to presses.
    handler._gTLockedButtonObj->GetComponent<Engine::Button>()->SetInteractable(false);
    handler._gTUnlockButtonObj = &StateButton("Unlock", card, kVideo, "UNLOCK", &handler._bTUnlock);
    handler._gTAdsUpgradeButtonObj =
        &StateButton("AdsUpgrade", card, kVideo, "UPGRADE", &handler._bTAdsUpgrade);
    handler._gTMoneyUpgradeButtonObj =
        &StateButton("MoneyUpgrade", card, kMoney, "", &handler._bTMoneyUpgrade);
    // Has to follow the StateButton call above, which fills _bTMoneyUpgrade; before that there is
    // no button to take the caption from.
    handler._tTowerUpgradePrice = &UiBuild::Caption(*handler._bTMoneyUpgrade);
    handler._gTMaxLevelButtonObj = &StateButton("MaxLevel", card, kMax, "MAX", nullptr);
}

// One card serves the whole grid: Build makes it once and passes it on through BInfoUi. As a child
// of the screen it goes out of sight when the screen is switched off.
Voral::Balance::UpgradeCardBig& InfoCard(GameObject& screen) {
    Engine::Image& face = UiBuild::Panel("InfoCard", screen, {60.0f, 360.0f}, {960.0f, 1200.0f}, kCard);
    GameObject& card = face.GetGameObject();
    // Hidden until a card opens it: it asks for an interstitial each time it shows.
    card.SetActive(false);
    // The component joins an object that is already off, so the fields below are all set before
    // the card is first shown.
    auto& info = card.AddComponent<Voral::Balance::UpgradeCardBig>();
    info.TowerImage = &UiBuild::Panel("TowerImage", card, {330.0f, 820.0f}, {300.0f, 300.0f}, kIcon);
    info.NameText = &UiBuild::Label("Name", card, {0.0f, 720.0f}, {960.0f, 90.0f}, "", 64);
    UiBuild::Label("LevelCaption", card, {300.0f, 640.0f}, {200.0f, 70.0f}, "LEVEL", 44, kGold);
    info.LevelText = &UiBuild::Label("Level", card, {500.0f, 640.0f}, {160.0f, 70.0f}, "", 52, kGold);
    info.DiscrText = &UiBuild::Label("Discr", card, {60.0f, 470.0f}, {840.0f, 160.0f}, "", 36);
    info.ParamImage = &UiBuild::Panel("ParamImage", card, {80.0f, 350.0f}, {90.0f, 90.0f}, kIcon);
    info.ParamText = &UiBuild::Label("Param", card, {190.0f, 350.0f}, {260.0f, 90.0f}, "", 48, Color::White(),
                                     Engine::TextAnchor::MiddleLeft);
    info.CValueText = &UiBuild::Label("Current", card, {450.0f, 350.0f}, {200.0f, 90.0f}, "", 52);
    UiBuild::Label("Arrow", card, {640.0f, 350.0f}, {80.0f, 90.0f}, ">", 52, kGold);
    info.NValueText = &UiBuild::Label("Next", card, {710.0f, 350.0f}, {200.0f, 90.0f}, "", 52, kGold);
    // The money, ads and max level buttons share one rectangle, centred on the 960 wide card (255
    // + 450 + 255). Move all three together.
    Engine::Button& money =
        UiBuild::LabelledButton("MoneyUpgrade", card, {255.0f, 170.0f}, {450.0f, 120.0f}, kMoney, "", 56);
    info.MUButton = &money;
    info.UValueText = &UiBuild::Caption(money);
    info.ADUButton = &UiBuild::LabelledButton("AdsUpgrade", card, {255.0f, 170.0f}, {450.0f, 120.0f}, kVideo,
                                              "UPGRADE", 56);
    info.MaxLevelButtonPlaceholder =
        &UiBuild::LabelledButton("MaxLevel", card, {255.0f, 170.0f}, {450.0f, 120.0f}, kMax, "MAX", 56)
             .GetGameObject();
    info.OnUpgradeFX =
        &UiBuild::Label("OnUpgradeFX", card, {0.0f, 1110.0f}, {960.0f, 80.0f}, "UPGRADED", 52, kGold)
             .GetGameObject();
    Engine::Button& close =
        UiBuild::LabelledButton("Close", card, {355.0f, 30.0f}, {250.0f, 100.0f}, kLocked, "CLOSE", 48);
    // The lambda refers to the scene object and not to a local, so it stays usable after this
    // function returns, for as long as the card exists.
    close.OnClick.Add(&card, [&card] { card.SetActive(false); });
    return info;
}

// Its parent is the canvas and not the screen, so the offer can show while the screen is closed.
// Both buttons only call the component; nothing here closes the panel on a press.
Voral::Balance::NewTowerMenu& Offer(GameObject& canvas) {
    Engine::Image& face = UiBuild::Panel("NewTowerMenu", canvas, {90.0f, 560.0f}, {900.0f, 800.0f}, kCard);
    GameObject& panel = face.GetGameObject();
    auto& offer = panel.AddComponent<Voral::Balance::NewTowerMenu>();
    UiBuild::Label("Title", panel, {0.0f, 660.0f}, {900.0f, 100.0f}, "NEWTOWER", 64, kGold);
    offer.NewTowerUnlockIcon = &UiBuild::Panel("Icon", panel, {300.0f, 320.0f}, {300.0f, 300.0f}, kIcon);
    offer.InfoAnchor = &UiBuild::Box("Info", panel, {50.0f, 200.0f}, {800.0f, 110.0f});
    Engine::Button& buy =
        UiBuild::LabelledButton("Buy", panel, {470.0f, 50.0f}, {380.0f, 130.0f}, kVideo, "UNLOCK", 56);
    buy.OnClick.Add(&offer, &Voral::Balance::NewTowerMenu::OnCallBuyTower);
    Engine::Button& skip = UiBuild::LabelledButton(BuildingScreenBuilder::kOfferSkipPath, panel,
                                                   {50.0f, 50.0f}, {380.0f, 130.0f}, kLocked, "SKIP", 56);
    skip.OnClick.Add(&offer, &Voral::Balance::NewTowerMenu::OnCallSkipTower);
    return offer;
}

}  // namespace

void BuildingScreenBuilder::Layout::Open() const {
    screen->SetActive(true);
}

// The offer needs its own switch because it is not under the screen. The info card's own flag is
// left alone.
void BuildingScreenBuilder::Layout::Hide() const {
    screen->SetActive(false);
    offer->GetGameObject().SetActive(false);
}

// Nothing here switches the screen or the offer off, so a caller that wants them out of sight at
// first calls Hide on the result. A cardCount of zero leaves the grid empty.
BuildingScreenBuilder::Layout BuildingScreenBuilder::Build(int cardCount) {
    Layout layout;
    GameObject& canvas = GameObject::Create("BuildingCanvas");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(kSortingOrder);
    layout.canvas = &canvas;

    Engine::Image& backdrop =
        UiBuild::Panel("BuildingScreen", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f}, kBackdrop);
    GameObject& screen = backdrop.GetGameObject();
    layout.screen = &screen;
    UiBuild::Label("Title", screen, {40.0f, 1760.0f}, {600.0f, 110.0f}, "TOWERS", 72, kGold,
                   Engine::TextAnchor::MiddleLeft);
    layout.cards.UnlockedTowersCounterText =
        &UiBuild::Label("Counter", screen, {760.0f, 1760.0f}, {280.0f, 110.0f}, "", 72, kGold);
    GameObject& grid = UiBuild::Fill("Grid", screen);
    layout.cards.TowerCardsGridOrigin = &grid;
    // Eight cards stay clear of the Close button: the fourth row has its lower edge at 1400 - 3 *
    // 330 = 410, and the button ends at 190.
    for (int i = 0; i < cardCount; ++i) {
        TowerCard(grid, i);
    }
    Engine::Button& close =
        UiBuild::LabelledButton("Close", screen, {340.0f, 60.0f}, {400.0f, 130.0f}, kLocked, "CLOSE", 56);
    close.OnClick.Add(&screen, [&screen] { screen.SetActive(false); });
    layout.info = &InfoCard(screen);
    layout.cards.BInfoUi = layout.info.Get();

    layout.offer = &Offer(canvas);
    return layout;
}

}  // namespace Tilefleet::Content
