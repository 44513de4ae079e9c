/*
 * Lays out styled text in two passes. Words cuts the runs into pieces that may not be broken, each
 * remembering the space and newlines before it; Lay then measures each word whole, opens a new
 * line where it does not fit, and lets Place append it. The last line, _x and _lineHasText
 * together form the writing position that Place and NewLine move on.
 */
#include "engine/gui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/gui/GlyphSet.h"

namespace Engine {

namespace {
// From the CJK radicals on, characters are written without spaces and a line may end after any.
constexpr char32_t kFirstWide = 0x2E80;

// Writes one to four bytes by the size of the code point: U+4E2D takes the three-byte branch and
// becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool SameStyle(const TextLayout::Piece& piece, const TextRun& style, float size) {
    return piece.color == style.color && piece.size == size && piece.bold == style.bold;
}
}  // namespace

// A word may span runs: "ab" in red followed directly by "cd" in blue is one word of two segments.
// Segments point into the runs, which must outlive the words. Spaces and newlines after the last
// word belong to no word and are dropped, so a trailing newline adds no line.
std::vector<TextLayout::Word> TextLayout::Words(const std::vector<TextRun>& runs) {
    std::vector<Word> words;
    Word word;
    const TextRun* spacePending = nullptr;
    int newlinesPending = 0;
    auto finish = [&] {
        if (!word.segments.empty()) {
            words.push_back(std::move(word));
        }
        word = Word{};
    };
    // Only a word's first character takes the pending space and newlines; later ones find a
    // segment and leave them alone.
    auto start = [&] {
        if (word.segments.empty()) {
            word.spaceBefore = spacePending;
            word.newlinesBefore = newlinesPending;
            spacePending = nullptr;
            newlinesPending = 0;
        }
    };
    auto append = [&](char32_t point, const TextRun& run) {
        start();
        if (word.segments.empty() || word.segments.back().style != &run) {
            word.segments.push_back(Segment{"", &run});
        }
        AppendUtf8(word.segments.back().text, point);
    };
    for (const TextRun& run : runs) {
        for (const char32_t point : GlyphSet::Decode(run.text)) {
            if (point == U'\n') {
                finish();
                ++newlinesPending;
                spacePending = nullptr;
            } else if (point == U' ' || point == U'\t') {
                finish();
                // Spaces at the start of a line are dropped; several count as one.
                if (newlinesPending == 0 && spacePending == nullptr) {
                    spacePending = &run;
                }
            } else if (point >= kFirstWide) {
                // Finishing both before and after makes the character a word of its own, so a line
                // can break on either side of it even without a space.
                finish();
                append(point, run);
                finish();
            } else {
                append(point, run);
            }
        }
    }
    finish();
    return words;
}

TextLayout TextLayout::Lay(const std::vector<TextRun>& runs, float baseSize, float maxWidth,
                           const Measure& measure) {
    TextLayout layout;
    // There is a line from the start, so an empty text still has the height of one line.
    layout._lines.push_back(Line{0.0f, baseSize * kLineSpacing});
    const float limit = maxWidth > 0.0f ? maxWidth : std::numeric_limits<float>::infinity();
    auto sizeOf = [baseSize](const TextRun& run) {
        return run.size > 0 ? static_cast<float>(run.size) : baseSize;
    };
    for (const Word& word : Words(runs)) {
        for (int i = 0; i < word.newlinesBefore; ++i) {
            layout.NewLine();
        }
        float width = 0.0f;
        for (const Segment& segment : word.segments) {
            width += measure(segment.text, sizeOf(*segment.style));
        }
        // A space keeps the style it was written in, not the next word's.
        const Segment space{" ",
                            word.spaceBefore != nullptr ? word.spaceBefore : word.segments.front().style};
        float spaceWidth = word.spaceBefore != nullptr && layout._x > 0.0f
                               ? measure(space.text, sizeOf(*space.style))
                               : 0.0f;
        // With a limit of 100, a position of 60, a space of 5 and a word of 40, the sum of 105
        // starts a new line and the space is dropped. The test for _x > 0 lets a word wider than
        // the limit stay on a line that is still empty, rather than leave a blank line above it.
        if (layout._x > 0.0f && layout._x + spaceWidth + width > limit) {
            layout.NewLine();
            spaceWidth = 0.0f;
        }
        if (spaceWidth > 0.0f) {
            layout.Place(space, sizeOf(*space.style), spaceWidth);
        }
        for (const Segment& segment : word.segments) {
            const float size = sizeOf(*segment.style);
            layout.Place(segment, size, measure(segment.text, size));
        }
    }
    return layout;
}

void TextLayout::Place(const Segment& segment, float size, float width) {
    const int line = static_cast<int>(_lines.size()) - 1;
    // Neighbours of equal style on one line are joined, so Chinese text split into single
    // characters becomes one piece again and is drawn in one call.
    if (!_pieces.empty() && _pieces.back().line == line && SameStyle(_pieces.back(), *segment.style, size)) {
        _pieces.back().text += segment.text;
    } else {
        _pieces.push_back(Piece{segment.text, segment.style->color, size, segment.style->bold, _x, line});
    }
    _x += width;
    Line& current = _lines.back();
    current.width = _x;
    // An empty line is as tall as the one before it; one with text as its largest text.
    current.height = _lineHasText ? std::max(current.height, size * kLineSpacing) : size * kLineSpacing;
    _lineHasText = true;
}

void TextLayout::NewLine() {
    _lines.push_back(Line{0.0f, _lines.back().height});
    _x = 0.0f;
    _lineHasText = false;
}

float TextLayout::Width() const {
    float width = 0.0f;
    for (const Line& line : _lines) {
        width = std::max(width, line.width);
    }
    return width;
}

float TextLayout::Height() const {
    float height = 0.0f;
    for (const Line& line : _lines) {
        height += line.height;
    }
    return height;
}

// Sums the heights above the line, as lines can differ in height; passing the number of lines
// gives the full height.
float TextLayout::LineTop(int line) const {
    float top = 0.0f;
    for (int i = 0; i < line; ++i) {
        top += _lines[static_cast<std::size_t>(i)].height;
    }
    return top;
}

}  // namespace Engine
