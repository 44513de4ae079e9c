/*
 * Checks how markup in a string becomes runs of styled text, how colours are read from HTML
 * notation, and how a text widget exposes the result. The parser tests work on strings alone; the
 * widget tests change text, colour and the rich text switch in turn and expect each read to
 * reflect the latest state.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using Engine::Color;
using Engine::RichText;
using Engine::TextRun;

namespace {

const Color kOrange = *Color::ParseHtml("#FC880C");

TEST(RichText, ColourTagsSplitTheTextIntoColouredRuns) {
    const std::vector<TextRun> runs = RichText::Parse("12<color=#FC880C>+1</color>", Color::White());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"12", Color::White()}));
    EXPECT_EQ(runs[1], (TextRun{"+1", kOrange}));
}

TEST(RichText, PlainTextDropsValidTagsAndKeepsEverythingElse) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A tag is dropped only when it is known, has a valid value and is properly closed; otherwise
    // it stays as readable text. In the crossed case the closing b arrives while the colour is
    // still open inside it, so the b pair stays as text and the colour pair is still removed.
    const Case cases[] = {
        {"<color=red>Boss</color> is near", "Boss is near"},
        {"<color=#FF000080>half</color>", "half"},
        {"<color=\"blue\">quoted</color>", "quoted"},
        {"<b><i>both</i></b>", "both"},
        {"<size=40>big</size>", "big"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>"},
        {"<color=red>never closed", "<color=red>never closed"},
        {"stray</color>", "stray</color>"},
        {"<u>unknown</u>", "<u>unknown</u>"},
        {"<b><color=red>crossed</b></color>", "<b>crossed</b>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::PlainText(c.markup), c.plain) << c.markup;
    }
}

TEST(RichText, NestedTagsCombineAndRestoreTheOuterStyle) {
    const std::vector<TextRun> runs =
        RichText::Parse("<color=green>a<b>b<color=#00F>c</color></b>d</color>e", Color::Black());
    const Color green = *Color::ParseHtml("green");
    ASSERT_EQ(runs.size(), 5u);
    // The third field marks bold. Closing the inner colour and the b returns d to plain green, and
    // closing the outer colour returns e to the black passed in.
    EXPECT_EQ(runs[0], (TextRun{"a", green}));
    EXPECT_EQ(runs[1], (TextRun{"b", green, true}));
    EXPECT_EQ(runs[2], (TextRun{"c", Color::Blue(), true}));
    EXPECT_EQ(runs[3], (TextRun{"d", green}));
    EXPECT_EQ(runs[4], (TextRun{"e", Color::Black()}));
}

TEST(RichText, HtmlColoursParseInEveryLengthAndByName) {
    // Each digit of the short form is doubled, so F80 reads as FF8800. Eight digits add alpha,
    // where 80 is 128 of 255; five digits are no valid length.
    EXPECT_EQ(Color::ParseHtml("#F80"), Color::ParseHtml("#FF8800"));
    EXPECT_EQ(Color::ParseHtml("#ff880080")->a, 128.0f / 255.0f);
    EXPECT_EQ(Color::ParseHtml("Red"), Color::Red());
    EXPECT_FALSE(Color::ParseHtml("#12345").has_value());
    EXPECT_FALSE(Color::ParseHtml("#GG0000").has_value());
    EXPECT_EQ(kOrange.ToHtmlRgb(), "FC880C");
}

class Texts : public testing::Test, protected Tests::UiFixture {};

TEST_F(Texts, ATextReportsWhatThePlayerReadsInItsOwnColour) {
    auto& text = Widget("score", {0.0f, 0.0f}, {100.0f, 50.0f}).AddComponent<Engine::Text>();
    text.SetColor(Color::Black());
    text.SetText("5<color=#FC880C>+4</color>");
    EXPECT_EQ(text.PlainText(), "5+4");
    EXPECT_EQ(text.Runs().front().color, Color::Black());
    text.SetSupportRichText(false);
    // With rich text off the tags are ordinary characters, all in one run.
    EXPECT_EQ(text.PlainText(), "5<color=#FC880C>+4</color>");
    EXPECT_EQ(text.Runs().size(), 1u);
    // What it says follows every change, read again or not in between.
    text.SetSupportRichText(true);
    text.SetColor(Color::White());
    // The base colour reaches only the untagged run; the tagged one keeps its orange.
    EXPECT_EQ(text.Runs().front().color, Color::White());
    EXPECT_EQ(text.Runs().back().color, kOrange);
    text.SetText("7");
    text.SetColor(Color::Black());
    EXPECT_EQ(text.PlainText(), "7");
    EXPECT_EQ(text.Runs().front().color, Color::Black());
    // An empty text gives no runs at all, so front and back must not be called on the result.
    text.SetText("");
    EXPECT_TRUE(text.Runs().empty());
}

}  // namespace
