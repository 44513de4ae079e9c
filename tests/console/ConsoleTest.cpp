/*
 * Feeds typed lines to a console and checks the answer, the effect on the handler's target and
 * what reaches the log. A line is split into a command name and its argument, the argument is
 * parsed to the type the handler takes, and the handler runs only if that succeeds. Commands come
 * from two sources: direct Register calls, and ConsoleCommand objects that a console picks up when
 * it starts. Names are unique across both, and the first holder of a name keeps it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/ConsoleCommand.h"
#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"

using Engine::Application;
using Engine::Console;
using Engine::ConsoleArgument;
using Engine::ConsoleCommand;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Object;
using testing::HasSubstr;

namespace {

// One command for each handler shape (no argument, number, yes or no) plus one that throws. The
// handlers capture the fixture, so their effects can be read from its fields.
class ConsoleTest : public testing::Test {
protected:
    ConsoleTest() {
        console.Register("call.win", "End stage, and call win state", [this] { ++wins; });
        // With an empty description, the help line ends after the argument, with no dash.
        console.Register("player.add.healty", "", [this](float value) { health += value; });
        console.Register("set.ads", "Set ad", [this](bool value) { noAds = value; });
        console.Register("broken", "Fails", [] { throw std::runtime_error("no level manager"); });
    }

    Console console;
    int wins = 0;
    float health = 100.0f;
    // Empty until the handler runs, which tells a handler that was never called from one called
    // with no.
    std::optional<bool> noAds;
};

TEST_F(ConsoleTest, TypedLinesAreParsedAndAnsweredWithoutEverFailing) {
    struct Case {
        const char* line;
        bool ok;
        const char* answer;
    };
    // Answers repeat the value as parsed, not as typed: +2.5 comes back as 2.5, 1e2 as 100 and On
    // as yes. Yes and no words match in any case, but command names must match exactly. A number
    // has to use up its whole word and fit a finite float, so 12abc, nan and 1e99 are refused. A
    // handler's exception becomes a failed answer with its message and does not leave Execute.
    const Case cases[] = {
        {"call.win", true, "Ran call.win"},
        {"  call.win\t", true, "Ran call.win"},
        {"call.win now", false, "call.win takes no argument"},
        {"player.add.healty -50", true, "Ran player.add.healty -50"},
        {"player.add.healty +2.5", true, "Ran player.add.healty 2.5"},
        {"player.add.healty 1e2", true, "Ran player.add.healty 100"},
        {"player.add.healty", false, "player.add.healty needs a number"},
        {"player.add.healty abc", false, "player.add.healty: 'abc' is not a number"},
        {"player.add.healty 12abc", false, "player.add.healty: '12abc' is not a number"},
        {"player.add.healty 1,5", false, "player.add.healty: '1,5' is not a number"},
        {"player.add.healty nan", false, "player.add.healty: 'nan' is not a number"},
        {"player.add.healty inf", false, "player.add.healty: 'inf' is not a number"},
        {"player.add.healty 1e99", false, "player.add.healty: '1e99' is not a number"},
        {"player.add.healty 1 2", false, "player.add.healty takes one argument, not 2"},
        {"set.ads yes", true, "Ran set.ads yes"},
        {"set.ads NO", true, "Ran set.ads no"},
        {"set.ads true", true, "Ran set.ads yes"},
        {"set.ads false", true, "Ran set.ads no"},
        {"set.ads On", true, "Ran set.ads yes"},
        {"set.ads off", true, "Ran set.ads no"},
        {"set.ads 1", true, "Ran set.ads yes"},
        {"set.ads 0", true, "Ran set.ads no"},
        {"set.ads maybe", false, "set.ads: 'maybe' is not yes or no"},
        {"set.ads 2", false, "set.ads: '2' is not yes or no"},
        {"set.ads", false, "set.ads needs yes or no"},
        {"call.lose", false, "Unknown command 'call.lose'. Type help to list the commands."},
        {"CALL.WIN", false, "Unknown command 'CALL.WIN'. Type help to list the commands."},
        {"", false, "Type help to list the commands."},
        {"   ", false, "Type help to list the commands."},
        {"broken", false, "broken failed: no level manager"},
        {"help set.ads", true, "set.ads <yes/no> - Set ad"},
        {"help player.add.healty", true, "player.add.healty <number>"},
        {"help nothing", false, "Unknown command 'nothing'. Type help to list the commands."},
        {"help a b", false, "help takes at most one command name"},
    };
    for (const Case& c : cases) {
        const auto answer = console.Execute(c.line);
        // The quotes make the blank and space-only lines visible in a failure message.
        EXPECT_EQ(answer.ok, c.ok) << '"' << c.line << '"';
        EXPECT_EQ(answer.text, c.answer) << '"' << c.line << '"';
    }
}

TEST_F(ConsoleTest, HandlersGetTheParsedArgument) {
    // From 100, -50 leaves 50; the refused abc below must leave it there.
    console.Execute("player.add.healty -50");
    EXPECT_FLOAT_EQ(health, 50.0f);
    console.Execute("player.add.healty abc");
    EXPECT_FLOAT_EQ(health, 50.0f);
    console.Execute("set.ads yes");
    EXPECT_EQ(noAds, true);
    console.Execute("set.ads maybe");
    EXPECT_EQ(noAds, true);
    // A surplus argument stops the handler from running at all, so the count stays 0.
    console.Execute("call.win extra");
    EXPECT_EQ(wins, 0);
    console.Execute("call.win");
    EXPECT_EQ(wins, 1);
}

TEST_F(ConsoleTest, HelpListsEveryCommandByNameWithItsDescription) {
    const auto answer = console.Execute("help");
    EXPECT_TRUE(answer.ok);
    // The list is sorted by name, not by registration: broken was registered last and comes first.
    // The built-in help does not list itself, and no line break follows the last entry.
    EXPECT_EQ(answer.text,
              "Commands:\n"
              "  broken - Fails\n"
              "  call.win - End stage, and call win state\n"
              "  player.add.healty <number>\n"
              "  set.ads <yes/no> - Set ad");
}

TEST_F(ConsoleTest, LinesAndAnswersGoToTheLog) {
    // The capture has to exist before the lines are executed, as it is what the checks below read.
    LogCapture log;
    console.Execute("call.win");
    console.Execute("set.ads maybe");
    EXPECT_EQ(log.Count("> call.win"), 1);
    EXPECT_EQ(log.Count("Ran call.win"), 1);
    EXPECT_EQ(log.Count("> set.ads maybe"), 1);
    // A refused line is logged as an error, so it can be told apart from an ordinary answer.
    EXPECT_TRUE(log.Contains("'maybe' is not yes or no", LogKind::Error));
}

TEST_F(ConsoleTest, DuplicateAndUntypableNamesAreRefused) {
    LogCapture log;
    EXPECT_FALSE(console.Register("call.win", "again", [] {}));
    EXPECT_TRUE(log.Contains("'call.win' already exists", LogKind::Error));
    // Blanks separate words in a typed line, so a name holding a space or a tab could never be
    // matched, nor could an empty one. The name help is taken by the console itself.
    for (const char* name : {"", "help", "two words", "tab\tname"}) {
        EXPECT_FALSE(console.Register(name, "", [] {})) << name;
    }
    // The refused duplicate has an empty handler; the count reaching 1 shows that the first one is
    // still in place.
    console.Execute("call.win");
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(console.Unregister("call.win"));
    EXPECT_FALSE(console.Has("call.win"));
    // Once unregistered, the name is free again.
    EXPECT_TRUE(console.Register("call.win", "again", [] {}));
}

TEST_F(ConsoleTest, CommandOfADestroyedOwnerGoesWithIt) {
    Application app;
    GameObject& control = GameObject::Create("LevelControlViaConsole");
    Console scene;
    // The last argument names the object that owns the command and ties the command's life to it.
    EXPECT_TRUE(scene.Register(
        "revive.player", "Revive", [] {}, &control));
    EXPECT_TRUE(scene.Has("revive.player"));
    Object::Destroy(&control);
    // A frame runs between Destroy and the check, giving the destruction time to take effect.
    app.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_FALSE(scene.Execute("revive.player").ok);
    // The reloaded scene's component registers the command again.
    GameObject& reloaded = GameObject::Create("LevelControlViaConsole");
    // Success here also shows that the old entry no longer blocks the name, since a live duplicate
    // would be refused.
    EXPECT_TRUE(scene.Register(
        "revive.player", "Revive", [] {}, &reloaded));
    EXPECT_TRUE(scene.Execute("revive.player").ok);
}

TEST_F(ConsoleTest, ArgumentKindComesFromTheHandlersParameter) {
    const auto commands = console.Commands();
    // An assertion, not an expectation, because the lines below index into the list. It is sorted
    // by name, so broken is at 0 and call.win at 1.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].name, "call.win");
    EXPECT_EQ(commands[1].argument, ConsoleArgument::None);
    EXPECT_EQ(commands[2].argument, ConsoleArgument::Number);
    EXPECT_EQ(commands[3].argument, ConsoleArgument::YesNo);
    // An empty function is an error in the calling code and throws, whereas an unusable name only
    // makes Register return false.
    EXPECT_THROW(console.Register("empty", "", std::function<void()>()), std::logic_error);
}

// Declared the way a .cpp declares its commands; found by a console when it starts.
bool declaredRan = false;
// This object lives as long as the test program, so each console started in these tests finds it.
const ConsoleCommand kDeclared("test.declared", "Declared at namespace scope", [] { declaredRan = true; });

TEST(ConsoleCommand, DeclaredCommandsAreFoundWhenTheConsoleStarts) {
    Console console;
    // Constructing a console does not collect declarations; Start does.
    EXPECT_FALSE(console.Has("test.declared"));
    console.Start();
    EXPECT_TRUE(console.Started());
    EXPECT_TRUE(console.Execute("test.declared").ok);
    EXPECT_TRUE(declaredRan);
    // A second start must leave the command in place.
    console.Start();
    EXPECT_TRUE(console.Has("test.declared"));
}

TEST(ConsoleCommand, DeclarationClashingWithARegisteredCommandIsRefused) {
    Console console;
    bool registeredRan = false;
    // Registered before Start, so the name is already taken when the declaration is collected. The
    // declaration is reported and dropped, and the registered handler is the one that runs.
    console.Register("test.declared", "registered first", [&registeredRan] { registeredRan = true; });
    LogCapture log;
    console.Start();
    EXPECT_TRUE(log.Contains("'test.declared' already exists", LogKind::Error));
    console.Execute("test.declared");
    EXPECT_TRUE(registeredRan);
}

TEST(ConsoleCommand, DeclarationThatEndsIsNoLongerFound) {
    {
        // Destroying the declaration withdraws it. The console is declared after it and so is
        // destroyed first, and a console started later no longer sees the name.
        const ConsoleCommand local("test.local", "", [](float) {});
        Console console;
        console.Start();
        EXPECT_TRUE(console.Has("test.local"));
    }
    Console later;
    later.Start();
    EXPECT_FALSE(later.Has("test.local"));
}

}  // namespace
