/*
 * Creates the three skin pickers and fills their managers from the skin data: colours as a row on
 * the start screen, decks and hats as grids on two panels that start hidden. For each data entry a
 * cell is made, its button, selection frame and lock go to the manager, and the press is bound
 * with the entry's index as the id. The order of the data therefore sets the ids, the places of
 * the cells and the order of the layout's button lists.
 */
#include "content/ui/SkinShopsBuilder.h"

#include <string>

#include "content/skins/SkinsData.h"
#include "content/ui/UiBuild.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/skins/RaftColorSkinManager.h"
#include "game/skins/RaftMeshSkinManager.h"
#include "game/ui/StartScreen.h"

namespace Tilefleet::Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// The colour row, in the 1080 x 1920 reference canvas.
constexpr float kColorSide = 110.0f;
constexpr float kColorStep = 122.0f;
constexpr float kColorRowY = 300.0f;
// The panels' grid of four by two cells.
constexpr int kColumns = 4;
constexpr float kCell = 200.0f;
constexpr float kCellStep = 230.0f;
// Centred across the canvas: 60 + 960 + 60 = 1080.
const Vector2 kPlateCorner(60.0f, 560.0f);
const Vector2 kPlateSize(960.0f, 760.0f);
const Color kShade(0.0f, 0.0f, 0.0f, 0.55f);
const Color kPlate(0.12f, 0.2f, 0.36f, 0.97f);
const Color kCellFace(0.25f, 0.36f, 0.56f);
const Color kSelected(1.0f, 0.78f, 0.19f);
const Color kShopButton(0.55f, 0.3f, 0.8f);

// The sprite's name doubles as the object's name. Raycasts are off so that a press on the picture
// reaches the button it lies on.
Engine::Image& Icon(GameObject& parent, const std::string& sprite, Vector2 corner, Vector2 size) {
    Engine::Image& icon = UiBuild::Panel(sprite, parent, corner, size, Color::White());
    icon.SetSprite(sprite);
    icon.SetRaycastTarget(false);
    return icon;
}

// A frame behind the face that shows on the chosen cell, and a lock over a locked one.
struct Cell {
    Engine::Button* button;
    GameObject* selected;
    GameObject* locked;
};

// The frame is made before the plate under the same parent, so it is drawn first and shows only as
// a border: for a side of 110 it is 126 wide and starts 8 further left and lower. The lock is a
// child of the plate, added after the icon so that it lies on top. Frame and lock are both left
// active, as nothing here decides which cell is chosen or locked.
Cell MakeCell(GameObject& parent, const std::string& name, Vector2 corner, float side, Color face,
              const std::string& sprite) {
    Engine::Image& frame =
        UiBuild::Panel(name + "Selected", parent, corner - Vector2(8.0f), Vector2(side + 16.0f), kSelected);
    frame.SetRaycastTarget(false);
    Engine::Image& plate = UiBuild::Panel(name, parent, corner, Vector2(side), face);
    plate.SetSprite("button");
    auto& button = plate.GetGameObject().AddComponent<Engine::Button>();
    // An empty sprite name leaves the plain face. Otherwise the icon takes the middle 80 percent:
    // on a cell of 200 it is 160 wide with 20 around it.
    if (!sprite.empty()) {
        Icon(plate.GetGameObject(), sprite, Vector2(side * 0.1f), Vector2(side * 0.8f));
    }
    GameObject& lock =
        Icon(plate.GetGameObject(), "lock", Vector2(side * 0.55f, side * 0.05f), Vector2(side * 0.4f))
            .GetGameObject();
    return {&button, &frame.GetGameObject(), &lock};
}

// Fills the rows from the left and from the top down. Index 5 is column 1, row 1, so its corner is
// (50 + 230, 380 - 230) = (280, 150). The plate has room for eight cells: index 8 would start at y
// = -80, below its bottom edge.
Vector2 GridCorner(int i) {
    const float x = 50.0f + kCellStep * static_cast<float>(i % kColumns);
    const float y = kPlateSize.y - 380.0f - kCellStep * static_cast<float>(i / kColumns);
    return {x, y};
}

// A hidden panel over the whole canvas: a shade, a plate with a title and a close button.
GameObject& MakePanel(GameObject& canvas, const char* name, const char* title, GameObject*& plate,
                      Engine::Button*& close) {
    GameObject& panel = UiBuild::Fill(name, canvas);
    panel.AddComponent<Engine::Image>().SetColor(kShade);
    Engine::Image& face = UiBuild::Panel("Plate", panel, kPlateCorner, kPlateSize, kPlate);
    plate = &face.GetGameObject();
    UiBuild::Label("Title", *plate, {0.0f, kPlateSize.y - 130.0f}, {kPlateSize.x, 110.0f}, title, 72);
    Engine::Image& cross = UiBuild::Panel("Close", *plate, {kPlateSize.x - 130.0f, kPlateSize.y - 130.0f},
                                          {110.0f, 110.0f}, Color::White());
    cross.SetSprite("close");
    close = &cross.GetGameObject().AddComponent<Engine::Button>();
    // The panel is hidden, not destroyed, so its cells and their listeners are still there when it
    // is opened again.
    close->OnClick.Add(&panel, [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    return panel;
}

// The icon is added after LabelledButton has made its label, so the label stays the first child,
// where UiBuild::Caption looks for it.
Engine::Button& ShopButton(GameObject& root, const char* name, Vector2 corner, const char* caption,
                           const char* sprite, GameObject& panel) {
    Engine::Button& button =
        UiBuild::LabelledButton(name, root, corner, {320.0f, 110.0f}, kShopButton, caption, 48);
    Icon(button.GetGameObject(), sprite, {12.0f, 10.0f}, {90.0f, 90.0f});
    button.OnClick.Add(&panel, [&panel] { panel.SetActive(true); });
    return button;
}

void BuildColors(GameObject& root, Voral::UI::StartScreen& screen, const SkinsData& data,
                 SkinShopsLayout& layout) {
    // Root is still inactive when this is added, which leaves time to set _menu and fill Skins
    // before the manager wakes.
    auto& colors = root.AddComponent<Voral::Skins::RaftColorSkinManager>();
    colors._menu = &screen;
    // One step for each colour but the last, plus one side. Eight colours give 122 * 7 + 110 =
    // 964, so the row starts at (1080 - 964) / 2 = 58; nine would need 1086 and no longer fit.
    // With no colours the loop does not run and the width goes unused.
    const float width = kColorStep * static_cast<float>(data.Colors.size() - 1) + kColorSide;
    for (std::size_t i = 0; i < data.Colors.size(); ++i) {
        const Vector2 corner((1080.0f - width) * 0.5f + kColorStep * static_cast<float>(i), kColorRowY);
        const Cell cell =
            MakeCell(root, "Skin" + std::to_string(i), corner, kColorSide, data.Colors[i].Raft, "");
        Voral::Skins::Skin skin;
        skin.Button = cell.button;
        skin.color = data.Colors[i].Raft;
        skin.Selekted = cell.selected;
        skin.Locked = cell.locked;
        colors.Skins.push_back(skin);
        // Captured by value below, because the handler outlives the loop's counter.
        const int id = static_cast<int>(i);
        cell.button->OnClick.Add(&colors, [&colors, id] { colors.ChangeSkin(id); });
        screen.Skins.emplace_back(cell.button);
        layout.colorButtons.emplace_back(cell.button);
    }
    layout.colors = &colors;
}

void BuildMeshes(GameObject& root, GameObject& canvas, Voral::UI::StartScreen& screen, const SkinsData& data,
                 SkinShopsLayout& layout) {
    GameObject* plate = nullptr;
    Engine::Button* close = nullptr;
    GameObject& panel = MakePanel(canvas, "DeckShop", "DECKS", plate, close);
    auto& meshes = root.AddComponent<Voral::Skins::RaftMeshSkinManager>();
    meshes._menu = &screen;
    meshes.RaftMeshSkinInfo.skinmesh = data.MakeRaftMeshes();
    for (std::size_t i = 0; i < data.RaftMeshes.size(); ++i) {
        // The sprite name comes from the index, so entry 3 shows deck_3. Reordering the data
        // without renaming the sprites would pair cells with the wrong pictures.
        const Cell cell = MakeCell(*plate, "Deck" + std::to_string(i), GridCorner(static_cast<int>(i)), kCell,
                                   kCellFace, "deck_" + std::to_string(i));
        Voral::Skins::Skin holder;
        holder.Button = cell.button;
        holder.Selekted = cell.selected;
        holder.Locked = cell.locked;
        meshes._skinHolders.push_back(holder);
        const int id = static_cast<int>(i);
        cell.button->OnClick.Add(&meshes, [&meshes, id] { meshes.ChangeSkin(id); });
        layout.meshButtons.emplace_back(cell.button);
    }
    layout.meshes = &meshes;
    layout.meshPanel = &panel;
    layout.openMeshes = &ShopButton(root, "DeckShopButton", {200.0f, 450.0f}, "DECKS", "deck_3", panel);
}

void BuildHats(GameObject& root, GameObject& canvas, Voral::UI::StartScreen& screen, const SkinsData& data,
               SkinShopsLayout& layout) {
    GameObject* plate = nullptr;
    Engine::Button* close = nullptr;
    GameObject& panel = MakePanel(canvas, "HatShop", "HATS", plate, close);
    auto& hats = root.AddComponent<Voral::Skins::HatUnitSkinManager>();
    hats._menu = &screen;
    // The deck manager gets no such reference. MakePanel has already bound this button to hide the
    // panel, so that works without the manager.
    hats.BackButton = close;
    for (std::size_t i = 0; i < data.Hats.size(); ++i) {
        const Cell cell = MakeCell(*plate, "Hat" + std::to_string(i), GridCorner(static_cast<int>(i)), kCell,
                                   kCellFace, "hat_" + std::to_string(i));
        Voral::Skins::SkinButtonData button;
        button.MainButton = cell.button;
        button.ShowUseButton = cell.selected;
        button.LockUseButton = cell.locked;
        hats.Buttons.push_back(button);
        const int id = static_cast<int>(i);
        // The crown's cell calls TryBuyCrown, the others UseHat with their id. The test is on the
        // position in the data, so the crown's entry has to stay at index CROWN_ID; moving it
        // would bind the purchase to another hat.
        if (id == Voral::Skins::HatUnitSkinManager::CROWN_ID) {
            cell.button->OnClick.Add(&hats, [&hats] { hats.TryBuyCrown(); });
        } else {
            cell.button->OnClick.Add(&hats, [&hats, id] { hats.UseHat(id); });
        }
        layout.hatButtons.emplace_back(cell.button);
    }
    layout.hats = &hats;
    layout.hatPanel = &panel;
    layout.openHats = &ShopButton(root, "HatShopButton", {560.0f, 450.0f}, "HATS", "hat_4", panel);
}
}  // namespace

SkinShopsLayout SkinShopsBuilder::Build(GameObject& root, GameObject& canvas,
                                        Voral::UI::StartScreen& screen) {
    return Build(root, canvas, screen, SkinsData::Authored());
}

SkinShopsLayout SkinShopsBuilder::Build(GameObject& root, GameObject& canvas, Voral::UI::StartScreen& screen,
                                        const SkinsData& data) {
    SkinShopsLayout layout;
    // The click handlers made in these three calls capture a manager and an id, not the data
    // itself.
    BuildColors(root, screen, data, layout);
    BuildMeshes(root, canvas, screen, data, layout);
    BuildHats(root, canvas, screen, data, layout);
    return layout;
}

}  // namespace Tilefleet::Content
