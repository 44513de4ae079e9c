#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gui/FontLocator.h"

using Engine::FontLocator;

namespace {

TEST(FontLocator, FindsTheInstalledChineseFont) {
    unsetenv("TILEFLEET_FONT");
    EXPECT_EQ(FontLocator::ChineseFont().filename(), "wqy-microhei.ttc");
}

TEST(FontLocator, AMissingFontIsAnErrorThatNamesWhereItLookedAndWhatToInstall) {
    setenv("TILEFLEET_FONT", "/nowhere/font.ttc", 1);
    try {
        FontLocator::ChineseFont();
        ADD_FAILURE() << "a font that does not exist was found";
    } catch (const std::runtime_error& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("/nowhere/font.ttc"));
        EXPECT_THAT(fault.what(), testing::HasSubstr("fonts-wqy-microhei"));
    }
    unsetenv("TILEFLEET_FONT");
}

}  // namespace
