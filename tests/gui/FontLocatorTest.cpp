/*
 * Checks which font file the locator returns when TILEFLEET_FONT is unset, names a usable font or
 * names something unusable. The fixture writes candidate files into a temporary directory, and the
 * installed font supplies their bytes: whole for the good case, cut off for two of the bad ones.
 * The tests therefore need wqy-microhei.ttc on the machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/gui/FontLocator.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

using Engine::FontLocator;

namespace {

class ChosenFont : public testing::Test {
protected:
    // The variable belongs to the whole process, so a value left behind would steer the font
    // search of later tests.
    ~ChosenFont() override { unsetenv("TILEFLEET_FONT"); }

    std::filesystem::path Write(const std::string& name, const std::vector<char>& bytes) const {
        const std::filesystem::path file = dir.Path() / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone opens the returned path.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // Clears the variable first so that the search yields the installed font. A test must
    // therefore call this before it sets its own choice, not after.
    static std::vector<char> InstalledFontBytes() {
        unsetenv("TILEFLEET_FONT");
        std::ifstream in(FontLocator::ChineseFont(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Tests::TempDir dir;
};

TEST_F(ChosenFont, FindsTheInstalledChineseFont) {
    unsetenv("TILEFLEET_FONT");
    EXPECT_EQ(FontLocator::ChineseFont().filename(), "wqy-microhei.ttc");
}

// A chosen font the atlas cannot build from would stop the game in an ImGui assertion or inside
// the font reader: it is reported, and the installed fonts are searched instead.
TEST_F(ChosenFont, OneTheAtlasCannotBuildFromIsReportedAndTheInstalledFontIsUsed) {
    std::vector<char> noise(200'000);
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    const std::vector<char> font = InstalledFontBytes();
    // The first third keeps the start of the font intact but lacks later data, while 64 bytes are
    // too few for any font, so the two cuts must be reported differently.
    std::vector<char> truncated(font.begin(), font.begin() + static_cast<std::ptrdiff_t>(font.size() / 3));
    std::vector<char> header(font.begin(), font.begin() + 64);
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {Write("noise.ttf", noise), "is no TrueType or OpenType font"},
        {Write("truncated.ttc", truncated), "is cut short"},
        {Write("header.ttc", header), "is too small to be a font"},
        {dir.Path(), "is a directory"},
        {"/dev/zero", "is not a regular file"},
        {"/nowhere/font.ttc", "cannot be read"}};
    for (const auto& [file, fault] : cases) {
        setenv("TILEFLEET_FONT", file.c_str(), 1);
        // A new capture for each case, so that an error logged for an earlier file cannot satisfy
        // this one.
        Engine::LogCapture log;
        EXPECT_EQ(FontLocator::ChineseFont().filename(), "wqy-microhei.ttc") << file;
        EXPECT_TRUE(log.Contains("TILEFLEET_FONT: " + file.string() + " " + fault, Engine::LogKind::Error))
            << file;
    }
}

TEST_F(ChosenFont, AGoodChosenFontIsUsed) {
    const std::filesystem::path copy = Write("copy.ttc", InstalledFontBytes());
    setenv("TILEFLEET_FONT", copy.c_str(), 1);
    Engine::LogCapture log;
    // Compares the whole path, and the copy has its own file name, so falling back to the
    // installed font would fail here.
    EXPECT_EQ(FontLocator::ChineseFont(), copy);
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
