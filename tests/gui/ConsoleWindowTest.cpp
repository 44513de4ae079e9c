/*
 * Sends one registered and one unknown command through a console window and checks the handler's
 * effect and the lines the window keeps.
 */
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/gui/ConsoleWindow.h"

namespace {

TEST(ConsoleWindow, ALineTypedIsRunByTheConsoleAndKeptWithItsAnswer) {
    float given = 0.0f;
    Engine::Console& console = Engine::Console::Shared();
    ASSERT_TRUE(console.Register("add.money", "Adds money", [&](float amount) { given = amount; }));
    Engine::ConsoleWindow window;
    window.Run("add.money 250");
    window.Run("no.such");
    EXPECT_FLOAT_EQ(given, 250.0f);
    // Each command leaves its echo and one answer line: two commands make four lines, with the
    // second echo at index 2.
    ASSERT_EQ(window.Output().size(), 4u);
    EXPECT_EQ(window.Output()[0], "> add.money 250");
    EXPECT_EQ(window.Output()[2], "> no.such");
    EXPECT_NE(window.Output()[3].find("no.such"), std::string::npos);
    // The console is shared and the handler writes to the local `given` by reference, so it must
    // not stay registered once this test returns.
    console.Unregister("add.money");
}

}  // namespace
