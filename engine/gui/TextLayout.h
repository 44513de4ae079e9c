#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/RichText.h"

namespace Engine {

// Breaks a label's coloured runs into lines as a phone's text box does: at '\n', and where a line
// would grow wider than the box, at a space or between two Chinese (or other wide) characters; a
// word longer than the box overflows it. Sizes and widths are in the caller's unit (the measure
// function's); a run of size 0 takes the base size. Each line is as tall as its largest text
// times the line spacing.
class TextLayout {
public:
    static constexpr float kLineSpacing = 1.15f;

    // The width of a text drawn at a size.
    using Measure = std::function<float(std::string_view text, float size)>;

    // A stretch of one style on one line, placed from the line's left edge.
    struct Piece {
        std::string text;
        Color color;
        float size = 0.0f;
        bool bold = false;
        float x = 0.0f;
        int line = 0;
    };
    struct Line {
        float width = 0.0f;
        float height = 0.0f;
    };

    static TextLayout Lay(const std::vector<TextRun>& runs, float baseSize, float maxWidth,
                          const Measure& measure);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    const std::vector<Line>& Lines() const { return _lines; }
    float Width() const;
    float Height() const;
    // The top of a line, from the top of the text.
    float LineTop(int line) const;

private:
    struct Segment {
        std::string text;
        const TextRun* style;
    };
    struct Word {
        std::vector<Segment> segments;
        // The run the space before the word was written in, or null for none.
        const TextRun* spaceBefore = nullptr;
        int newlinesBefore = 0;
    };

    static std::vector<Word> Words(const std::vector<TextRun>& runs);
    void Place(const Segment& segment, float size, float width);
    void NewLine();

    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    float _x = 0.0f;
    bool _lineHasText = false;
};

}  // namespace Engine
