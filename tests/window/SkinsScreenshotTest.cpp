// The skins as the player sees them, drawn offscreen and judged by regions and colours: the start
// screen's colour row and its deck and hat shops, a ship dressed in another colour, deck and hat,
// and the map deals floating on the sea.
#include <gtest/gtest.h>

#include <string>

#include "content/balance/BuildingsData.h"
#include "content/skins/SkinCollectorBuilder.h"
#include "content/skins/SkinsData.h"
#include "content/ui/LanguageFiles.h"
#include "content/ui/ScoreMenuBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "engine/gui/GuiLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/balance/UnlockableEntities.h"
#include "game/core/ConnectSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/skins/HatUnitSkinManager.h"
#include "game/units/HatCosmetic.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Tests::PixelRegion;
using Tests::Share;

namespace {

// The buoys' gold, in light and in shade.
bool IsGold(Color c) {
    return c.r > 0.5f && c.g > 0.4f && c.b < 0.3f && c.r > c.b + 0.3f;
}

class SkinsScreenshot : public Tests::OffscreenScene, public testing::Test {
protected:
    SkinsScreenshot() { Tilefleet::Content::SkinCollectorBuilder::Build(); }

    Engine::Bitmap Frame(const char* name, bool withInterface) {
        Engine::Bitmap frame = withInterface ? Draw([this] { gui.Render(); }) : Draw();
        Tests::KeepPicture(frame, name);
        return frame;
    }
    // A rectangle of the reference canvas (lower-left corner, size) as bitmap rows, at half size.
    static PixelRegion OnCanvas(float x, float y, float width, float height) {
        return {static_cast<int>(x / 2) + 2, kHeight - static_cast<int>((y + height) / 2) + 2,
                static_cast<int>((x + width) / 2) - 2, kHeight - static_cast<int>(y / 2) - 2};
    }
    // Where a world point lands, as a square of bitmap rows around it.
    PixelRegion Around(Engine::Vector3 world, int half) const {
        const Engine::Vector3 at = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(at.x);
        const int y = kHeight - static_cast<int>(at.y);
        return {x - half, y - half, x + half, y + half};
    }

    Engine::GuiLayer gui{window};
};

TEST_F(SkinsScreenshot, TheStartScreenShowsTheColourRowAndOpensTheDeckAndHatShops) {
    camera.SetEnabled(false);
    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    const auto result = Tilefleet::Content::ScoreMenuBuilder::Build(canvasObject);
    const auto start =
        Tilefleet::Content::StartScreenBuilder::Build(canvasObject, result.menu.Get(), nullptr, nullptr);
    Tilefleet::Content::LanguageFiles::AddManager(Engine::GameObject::Create("Localization"));
    app.RunSeconds(0.5);

    const Engine::Bitmap screen = Frame("skins_start", true);
    const auto& colors = Tilefleet::Content::SkinsData::Authored().Colors;
    // The row lies centred at y 300 of the reference canvas, buttons of 110 every 122; a face's
    // upper left part is clear of its lock.
    const float row = 122.0f * static_cast<float>(colors.size() - 1) + 110.0f;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float left = (1080.0f - row) * 0.5f + 122.0f * static_cast<float>(i);
        const PixelRegion face = OnCanvas(left + 20.0f, 350.0f, 40.0f, 40.0f);
        EXPECT_GT(Share(screen, face, [&](Color c) { return Tests::Near(c, colors[i].Raft, 0.25f); }), 0.5)
            << "colour button " << i;
    }

    ASSERT_TRUE(start.shops.openMeshes->Press());
    app.RunFrames(2);
    const Engine::Bitmap decks = Frame("skins_decks", true);
    // Every cell shows its deck: wood where the panel is blue.
    const PixelRegion plate = OnCanvas(60.0f, 560.0f, 960.0f, 760.0f);
    EXPECT_GT(
        Share(decks, plate, [](Color c) { return c.r > 0.55f && c.g > 0.3f && c.g < 0.6f && c.b < 0.35f; }),
        0.08);

    start.shops.meshPanel->SetActive(false);
    ASSERT_TRUE(start.shops.openHats->Press());
    app.RunFrames(2);
    const Engine::Bitmap hats = Frame("skins_hats", true);
    // The crown in gold, in the last cell (its icon 20 to 180 of the cell at 800, 710).
    EXPECT_GT(
        Share(hats, OnCanvas(830.0f, 780.0f, 100.0f, 80.0f), [](Color c) { return Tests::IsYellow(c); }),
        0.2);
}

TEST_F(SkinsScreenshot, AShipInAnotherColourDeckAndHatShowsThemOnEveryTile) {
    Engine::Prefs::SetInt("ActiveSkin", 1);
    Engine::Prefs::SetInt("ActiveSkinRaftMesh", 4);
    Engine::SaveFile::Save<int>("USE_HAT_PLAYER_ID", 4);
    Engine::GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(
            Tilefleet::Content::BuildingsData::Authored().Progression);
    camera.GetTransform().SetPosition({1.0f, 12.0f, 1.0f});
    auto& player = *Engine::GameObject::Instantiate("Vessels/Player").GetComponent<Voral::Core::Ship>();
    app.RunFrames(1);
    for (const Engine::Vector3 at : {Engine::Vector3(2.0f, 0.0f, 0.0f), Engine::Vector3(0.0f, 0.0f, 2.0f),
                                     Engine::Vector3(2.0f, 0.0f, 2.0f)}) {
        auto& raft =
            *Engine::GameObject::Instantiate("Rafts/LooseRaft", at).GetComponent<Voral::Core::Raft>();
        player.GetSystem<Voral::Core::ConnectSystem>().RaftConnect(*player.Rafts.front(), raft);
    }
    app.RunSeconds(1.0);
    const Engine::Bitmap frame = Frame("skins_ship", false);

    const Color blue = Tilefleet::Content::SkinsData::Authored().Colors[1].Raft;
    const PixelRegion ship = Around({1.0f, 0.0f, 1.0f}, 150);
    EXPECT_GT(Share(frame, ship, [&](Color c) { return Tests::Near(c, blue, 0.25f); }), 0.01) << "blue rails";
    EXPECT_LT(Share(frame, ship, [](Color c) { return Tests::IsRed(c); }), 0.002)
        << "no red of the first colour";
    // The checked deck: dark squares beside light ones.
    EXPECT_GT(Share(frame, ship, [](Color c) { return c.r < 0.35f && c.g < 0.25f && c.b < 0.2f; }), 0.05);
    EXPECT_GT(Share(frame, ship, [](Color c) { return c.r > 0.5f && c.g > 0.35f && c.b < 0.4f; }), 0.05);
}

TEST_F(SkinsScreenshot, TheDealsFloatOnTheSeaInTheirGoldBuoys) {
    camera.GetTransform().SetPosition({0.0f, 14.0f, 0.0f});
    Engine::GameObject& hat = Engine::GameObject::Instantiate("World/HatDeal", {-3.0f, 0.0f, 3.0f});
    hat.GetChild(1).GetComponent<Voral::Units::HatCosmetic>()->SetHat(
        Voral::Skins::HatUnitSkinManager::CROWN_ID);
    Engine::GameObject::Instantiate("World/RaftMeshDeal", {3.0f, 0.0f, 3.0f});
    Engine::GameObject::Instantiate("World/MoneyGemDeal", {-3.0f, 0.0f, -3.0f});
    Engine::GameObject::Instantiate("World/MegaTurretDeal", {3.0f, 0.0f, -3.0f});
    app.RunSeconds(0.5);
    const Engine::Bitmap frame = Frame("skins_deals", false);
    for (const Engine::Vector3 at : {Engine::Vector3(-3.0f, 0.0f, 3.0f), Engine::Vector3(3.0f, 0.0f, 3.0f),
                                     Engine::Vector3(-3.0f, 0.0f, -3.0f)}) {
        EXPECT_GT(Share(frame, Around(at, 45), IsGold), 0.3) << "a buoy at " << at.x << ", " << at.z;
    }
    // The turret raft: its deck and gun, not the empty sea.
    const Engine::Bitmap sea = [&] {
        Engine::Object::Destroy(Engine::GameObject::Find("MegaTurretDeal"));
        app.RunFrames(1);
        return Draw();
    }();
    const PixelRegion turret = Around({3.0f, 0.0f, -3.0f}, 30);
    int changed = 0;
    for (int y = turret.top; y < turret.bottom; ++y) {
        for (int x = turret.left; x < turret.right; ++x) {
            changed += Tests::Near(frame.At(x, y), sea.At(x, y), 0.1f) ? 0 : 1;
        }
    }
    EXPECT_GT(changed, 60 * 60 / 3);
}

}  // namespace
