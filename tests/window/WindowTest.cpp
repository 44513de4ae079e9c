/*
 * Opens real windows and checks what they report, or which error they throw. Options come from
 * Offscreen or are left at their defaults, and ScopedEnvironment steers SDL's choice of video
 * driver around them. Each guard is declared before the window it affects, so the variable is set
 * when the window opens and put back only after the window has gone. Failures caused by the
 * environment are runtime errors whose text is checked, while a bad size is a logic error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/window/Window.h"

using Engine::Window;

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnvironment {
public:
    // The old value is copied because setenv may invalidate the pointer getenv returned. Only the
    // pointer to the name is kept, so the name must outlive the guard, as a string literal does.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, since an empty value is not the same as
    // no value.
    ~ScopedEnvironment() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

Window::Options Offscreen(int width = 540, int height = 960) {
    Window::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    return options;
}

TEST(Window, AnOffscreenWindowHasTheAskedPixelsThroughTheOffscreenDriverWhateverTheEnvironmentSays) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    Window window(Offscreen(360, 640));
    EXPECT_EQ(window.VideoDriver(), "offscreen");
    EXPECT_TRUE(window.Offscreen());
    EXPECT_EQ(window.DrawableWidth(), 360);
    EXPECT_EQ(window.DrawableHeight(), 640);
    EXPECT_FLOAT_EQ(window.PixelScaleX(), 1.0f);
    EXPECT_NE(window.GlContext(), nullptr);
}

TEST(Window, ANewWindowCanBeMadeAfterTheLastOneClosed) {
    { Window first(Offscreen()); }
    Window second(Offscreen());
    EXPECT_EQ(second.Width(), 540);
    EXPECT_EQ(second.Height(), 960);
}

TEST(Window, NoWindowWithoutAUsableVideoDriverIsAnErrorThatSaysWhy) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "no-such-driver");
    // Caught by hand instead of with EXPECT_THROW, because the message has to be read. FAIL leaves
    // the test if the window opens after all.
    try {
        Window window(Window::Options{});
        FAIL() << "a window opened on a driver that does not exist";
    } catch (const std::runtime_error& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("Window: cannot open a window: "));
        EXPECT_THAT(fault.what(), testing::HasSubstr("no-such-driver"));
    }
}

class WindowOnAnInvisibleDriver : public testing::TestWithParam<const char*> {};

TEST_P(WindowOnAnInvisibleDriver, IsNoWindowButAnErrorThatSaysNoDisplayAnswered) {
    {
        // The inner block puts both variables back before the last window is opened.
        ScopedEnvironment driver("SDL_VIDEODRIVER", GetParam());
        ScopedEnvironment display("DISPLAY", ":199");
        try {
            Window window(Window::Options{});
            FAIL() << "a window opened where nobody can see it, on " << window.VideoDriver();
        } catch (const std::runtime_error& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("no display to open a window on (DISPLAY=:199"));
            // GetParam is a plain character pointer, so one operand must be a std::string for the
            // pieces to join.
            EXPECT_THAT(fault.what(), testing::HasSubstr(std::string("'") + GetParam() + "' driver"));
        }
    }
    // Video was let go again: an offscreen window still opens.
    Window offscreen(Offscreen());
    EXPECT_EQ(offscreen.VideoDriver(), "offscreen");
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowOnAnInvisibleDriver, testing::Values("offscreen", "dummy"));

TEST(Window, ASizeThatIsNotPositiveIsAProgrammersMistake) {
    // Zero is the largest width that must be refused.
    EXPECT_THROW(Window window(Offscreen(0, 960)), std::logic_error);
}

}  // namespace
