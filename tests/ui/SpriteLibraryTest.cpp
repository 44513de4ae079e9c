/*
 * Checks how images find their pictures, either from a single PNG file or by name in an atlas, and
 * what happens when that fails. The fixture gives each test a temporary folder for its files, a
 * log capture to count errors and a sprite library reset to its initial state. The last tests
 * leave the temporary atlases behind and examine the game's own one: that it holds the listed
 * names with something drawn in each, and that the generator script still produces the committed
 * files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/gl/PngFile.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiFixture.h"

using Engine::Image;
using Engine::LogKind;
using Engine::Sprite;
using Engine::SpriteLibrary;
using Engine::Vector2;

namespace {

// Read in binary mode, so the comparison sees the bytes unchanged. A file that can't be opened
// gives an empty string instead of an error.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The library is shared by the whole process, so it is reset on both sides of a test to keep
// atlases and pictures from leaking into the next. The destructor's reset runs before the members
// are destroyed, while the temporary folder still exists.
class Sprites : public testing::Test, protected Tests::UiFixture {
protected:
    Sprites() { SpriteLibrary::Reset(); }
    ~Sprites() override { SpriteLibrary::Reset(); }

    Image& ImageWidget() { return Widget("image", {0.0f, 0.0f}, {10.0f, 10.0f}).AddComponent<Image>(); }

    Tests::TempDir folder;
    Engine::LogCapture log;
};

TEST_F(Sprites, AnImageNamingAPngFileShowsItAndTakesItsSize) {
    Engine::Bitmap picture(3, 2);
    // In a picture 3 wide, pixel (1, 1) has index 1 x 3 + 1 = 4. At four bytes a pixel its green
    // byte is 4 x 4 + 1 = 17.
    picture.rgba[4 * 4 + 1] = 200;  // the second row's middle pixel, green
    std::string error;
    ASSERT_TRUE(Engine::PngFile::Write(folder.Path() / "flag.png", picture, error)) << error;

    Image& image = ImageWidget();
    image.SetFile(folder.Path() / "flag.png");
    const Sprite* sprite = image.Resolved();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->picture, nullptr);
    EXPECT_EQ(sprite->Size(), Vector2(3.0f, 2.0f));
    EXPECT_NEAR(sprite->picture->At(1, 1).g, 200.0f / 255.0f, 1e-6f);
    // The widget starts at 10 x 10, so a size of 3 x 2 can only have come from the picture.
    ASSERT_TRUE(image.SetNativeSize());
    EXPECT_EQ(image.GetComponent<Engine::RectTransform>()->Size(), Vector2(3.0f, 2.0f));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Sprites, AMissingOrUnreadablePictureLogsOneErrorNamingItsFileAndLeavesTheColour) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // image is asked for it.
    std::ofstream(folder.Path() / "broken.png") << "not a picture";
    for (const char* name : {"missing.png", "broken.png"}) {
        // Cleared for each name, so that the count of one below belongs to this file alone.
        log.Clear();
        Image& image = ImageWidget();
        image.SetFile(folder.Path() / name);
        EXPECT_EQ(image.Resolved(), nullptr) << name;
        // The second request and SetNativeSize fail as well but add no error, so an image drawn
        // every frame doesn't flood the log.
        EXPECT_EQ(image.Resolved(), nullptr) << "asked again";
        EXPECT_FALSE(image.SetNativeSize());
        EXPECT_EQ(log.ErrorCount(), 1) << name;
        EXPECT_TRUE(log.Contains((folder.Path() / name).string(), LogKind::Error)) << name;
    }
}

// Two different names are looked up and one error is logged, so a missing atlas is reported once
// and not for each sprite.
TEST_F(Sprites, AMissingAtlasLogsOnceAndEverySpriteNameThenShowsTheColour) {
    SpriteLibrary::UseAtlas(folder.Path() / "nowhere.json");
    EXPECT_EQ(SpriteLibrary::Find("coin"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("panel"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("nowhere.json", LogKind::Error));
}

// The sprite starts at x = 4 and is 8 wide, so it would end at 12 in a picture 8 wide. The error
// has to name the sprite, and the refused atlas must not offer it afterwards.
TEST_F(Sprites, AnAtlasWhoseSpriteLiesOutsideItsPictureIsRefused) {
    std::string error;
    ASSERT_TRUE(Engine::PngFile::Write(folder.Path() / "small.png", Engine::Bitmap(8, 8), error));
    std::ofstream(folder.Path() / "small.json")
        << R"({"texture": "small.png", "sprites": [{"name": "a", "x": 4, "y": 0, "width": 8, "height": 8}]})";
    Engine::SpriteAtlas atlas;
    EXPECT_FALSE(atlas.Load(folder.Path() / "small.json", error));
    EXPECT_NE(error.find("'a'"), std::string::npos) << error;
    EXPECT_EQ(atlas.Find("a"), nullptr);
}

// Every picture the interface draws is in the game's atlas, inside its picture; the backgrounds
// carry the border that keeps their rounded corners.
TEST_F(Sprites, TheGamesAtlasHoldsEveryInterfacePicture) {
    const char* names[] = {"coin",   "gem",        "towers",        "tent",         "armoury",  "vent",
                           "magnet", "barracks",   "turret",        "tower",        "aircraft", "paint",
                           "hat",    "stage_done", "stage_current", "stage_locked", "video",    "lock",
                           "gear",   "sound_on",   "sound_off",     "vibration",    "water",    "close",
                           "back",   "panel",      "button"};
    for (const char* name : names) {
        // No atlas was chosen with UseAtlas, so after the fixture's reset the library falls back
        // to the game's own.
        const Sprite* sprite = SpriteLibrary::Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(sprite->picture, nullptr) << name;
        EXPECT_LE(sprite->rect.x + sprite->rect.width, static_cast<float>(sprite->picture->width)) << name;
        EXPECT_LE(sprite->rect.y + sprite->rect.height, static_cast<float>(sprite->picture->height)) << name;
        // No picture is empty: a good part of its cell is drawn.
        int drawn = 0;
        for (int y = 0; y < static_cast<int>(sprite->rect.height); ++y) {
            for (int x = 0; x < static_cast<int>(sprite->rect.width); ++x) {
                // x and y count within the sprite; adding the corner of its rectangle gives the
                // pixel in the shared atlas picture.
                const Engine::Color c = sprite->picture->At(static_cast<int>(sprite->rect.x) + x,
                                                            static_cast<int>(sprite->rect.y) + y);
                drawn += c.a > 0.5f ? 1 : 0;
            }
        }
        // More than 15 percent of the cell must be over half opaque. A 64 x 64 cell, for example,
        // needs more than 614 of its 4096 pixels.
        EXPECT_GT(drawn, static_cast<int>(sprite->rect.width * sprite->rect.height * 0.15f)) << name;
    }
    EXPECT_FALSE(SpriteLibrary::Find("panel")->border.Empty());
    EXPECT_FALSE(SpriteLibrary::Find("button")->border.Empty());
    EXPECT_TRUE(SpriteLibrary::Find("coin")->border.Empty());
    // An unknown name in a loaded atlas gives null without an error, as the count below confirms.
    EXPECT_EQ(SpriteLibrary::Find("no such sprite"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The committed pictures are what the generator draws, so neither can drift from the other.
TEST_F(Sprites, TheCommittedAtlasIsWhatTheGeneratorDraws) {
    // The project's root is two levels above the default settings file; both the script and the
    // committed pictures are found from there.
    const std::filesystem::path root = Engine::Settings::DefaultFile().parent_path().parent_path();
    const std::string command = "python3 \"" + (root / "scripts" / "make_ui_pictures.py").string() +
                                "\" --out \"" + folder.Path().string() + "\"";
    // Needs python3 on the path. The quotes keep folders with spaces in one piece, and a failing
    // script ends the test before files it didn't write are compared.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::filesystem::path committed = root / "data" / "ui";
    EXPECT_EQ(TextOf(folder.Path() / "atlas.json"), TextOf(committed / "atlas.json"));
    Engine::Bitmap drawn;
    Engine::Bitmap kept;
    std::string error;
    ASSERT_TRUE(Engine::PngFile::Read(folder.Path() / "atlas.png", drawn, error)) << error;
    ASSERT_TRUE(Engine::PngFile::Read(committed / "atlas.png", kept, error)) << error;
    EXPECT_EQ(drawn.width, kept.width);
    EXPECT_EQ(drawn.height, kept.height);
    // The decoded pixels are compared, not the PNG files, so a different compression doesn't
    // matter. EXPECT_TRUE on the comparison keeps a failure from printing both pixel arrays.
    EXPECT_TRUE(drawn.rgba == kept.rgba) << "run scripts/make_ui_pictures.py and commit data/ui";
}

}  // namespace
