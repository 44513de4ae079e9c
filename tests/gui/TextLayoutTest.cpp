/*
 * Checks how marked-up text is broken into lines and measured, and how the glyph set decodes and
 * collects characters. The layout tests parse their markup and pass a simple measuring function to
 * the layout, so expected widths can be worked out by hand and no font is needed. The wrapping
 * cases then join the laid-out pieces back into one string per line for comparison.
 */
#include <gtest/gtest.h>

#include "engine/gui/GlyphSet.h"
#include "engine/gui/TextLayout.h"
#include "engine/ui/RichText.h"

using Engine::Color;
using Engine::RichText;
using Engine::TextLayout;

namespace {

// Every Latin character is half its size wide, every Chinese character its full size.
float Monospace(std::string_view text, float size) {
    float width = 0.0f;
    for (const char32_t c : Engine::GlyphSet::Decode(text)) {
        // U+2E80 is where the CJK blocks begin. At size 10 a Latin letter is 5 wide and a Chinese
        // character 10, so "ship" and "金币" both measure 20.
        width += c >= 0x2E80 ? size : size * 0.5f;
    }
    return width;
}

TextLayout Lay(std::string_view markup, float width, float size = 10.0f) {
    return TextLayout::Lay(RichText::Parse(markup, Color::White()), size, width, Monospace);
}

std::vector<std::string> LineTexts(const TextLayout& layout) {
    // Sized by the lines rather than the pieces, so a line without any piece, as in
    // "one\n\nthree", still appears as an empty string.
    std::vector<std::string> lines(layout.Lines().size());
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        lines[static_cast<std::size_t>(piece.line)] += piece.text;
    }
    return lines;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapping, LinesBreakAtSpacesBetweenChineseCharactersAndAtNewlines) {
    EXPECT_EQ(LineTexts(Lay(GetParam().text, GetParam().width)), GetParam().lines);
}

// At width 40 "ship of" takes 7 x 5 = 35 and fits, but the whole text would take 65; the space at
// the break is dropped. At width 35 three Chinese characters take 30 and a fourth would make 40. A
// width of zero turns wrapping off, and a single word wider than the line (55 against 20) stays
// whole.
INSTANTIATE_TEST_SUITE_P(Cases, TextWrapping,
                         testing::Values(WrapCase{"ship of rafts", 1000.0f, {"ship of rafts"}},
                                         WrapCase{"ship of rafts", 40.0f, {"ship of", "rafts"}},
                                         WrapCase{"ship of rafts", 0.0f, {"ship of rafts"}},
                                         WrapCase{"one\ntwo", 1000.0f, {"one", "two"}},
                                         WrapCase{"one\n\nthree", 1000.0f, {"one", "", "three"}},
                                         WrapCase{"金币金币金币", 35.0f, {"金币金", "币金币"}},
                                         WrapCase{"得到 100 金币", 50.0f, {"得到 100", "金币"}},
                                         WrapCase{"unbreakable", 20.0f, {"unbreakable"}},
                                         WrapCase{"  lead", 1000.0f, {"lead"}}));

TEST(TextLayout, ColourRunsStayApartAndFollowEachOtherOnTheLine) {
    const TextLayout layout = Lay("Money <color=#FFD700>120</color>", 1000.0f);
    ASSERT_EQ(layout.Pieces().size(), 2u);
    EXPECT_EQ(layout.Pieces()[0].text, "Money ");
    EXPECT_EQ(layout.Pieces()[1].text, "120");
    // "Money " is six characters of 5, its trailing space included, so the number starts at 30;
    // three digits more make the width 45.
    EXPECT_FLOAT_EQ(layout.Pieces()[1].x, 30.0f);
    EXPECT_EQ(layout.Pieces()[1].color.ToHtmlRgb(), "FFD700");
    EXPECT_FLOAT_EQ(layout.Width(), 45.0f);
}

TEST(TextLayout, ALineIsAsTallAsItsLargestTextAndAnEmptyOneAsTheOneBefore) {
    const TextLayout layout = Lay("a <size=20>B</size>\n\nc", 1000.0f);
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].height, 20.0f * TextLayout::kLineSpacing);
    EXPECT_FLOAT_EQ(layout.Lines()[1].height, 20.0f * TextLayout::kLineSpacing);
    EXPECT_FLOAT_EQ(layout.Lines()[2].height, 10.0f * TextLayout::kLineSpacing);
    // The top of a line is the sum of the heights above it: 20 for the line with the large B and
    // 20 for the empty line that takes over its height. The last line, back at size 10, brings the
    // total to 50.
    EXPECT_FLOAT_EQ(layout.LineTop(2), 40.0f * TextLayout::kLineSpacing);
    EXPECT_FLOAT_EQ(layout.Height(), 50.0f * TextLayout::kLineSpacing);
}

TEST(TextLayout, AnEmptyTextIsOneEmptyLineOfTheBaseSize) {
    const TextLayout layout = Lay("", 100.0f);
    EXPECT_TRUE(layout.Pieces().empty());
    EXPECT_FLOAT_EQ(layout.Height(), 10.0f * TextLayout::kLineSpacing);
}

TEST(GlyphSet, HoldsLatinAndChinesePunctuationAndAddsOnlyWhatIsNew) {
    Engine::GlyphSet glyphs;
    EXPECT_TRUE(glyphs.Contains(U'A'));
    EXPECT_TRUE(glyphs.Contains(U'，'));
    EXPECT_FALSE(glyphs.Contains(U'金'));
    const int before = glyphs.Count();
    EXPECT_TRUE(glyphs.Add("金币 x2"));
    EXPECT_FALSE(glyphs.Add("币金"));
    // Only the two Chinese characters are new, because the space, the x and the 2 are already in
    // the set. Adding the same two in another order reports no change.
    EXPECT_EQ(glyphs.Count(), before + 2);
    const std::vector<std::uint16_t> ranges = glyphs.Ranges();
    EXPECT_EQ(ranges.front(), 0x20);
    EXPECT_EQ(ranges.back(), 0);
    // The ranges are pairs of first and last character closed by a single zero, the form Dear
    // ImGui reads, so the length is odd.
    EXPECT_EQ(ranges.size() % 2, 1u);
}

TEST(GlyphSet, MalformedBytesAreSkippedAndTheRestIsRead) {
    // E9 announces a three-byte character but a plain b follows, and E5 85 lacks its third byte;
    // the letters after them must survive. The literals are split because b and c are hex digits
    // and would otherwise be read as part of the escape before them.
    const std::string text = std::string("a") + '\xE9' + "b\xE5\x85" + "c";
    EXPECT_EQ(Engine::GlyphSet::Decode(text), (std::vector<char32_t>{U'a', U'b', U'c'}));
    EXPECT_EQ(Engine::GlyphSet::Decode("金"), std::vector<char32_t>{U'金'});
}

}  // namespace
