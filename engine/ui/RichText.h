#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the text's own size

    bool operator==(const TextRun&) const = default;
};

// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> (also quoted), <b>, <i> and
// <size=N>, each closed by its </...> tag, nested properly. A tag that is malformed, unknown or left
// without its partner is ordinary text and shows as written.
class RichText {
public:
    // The runs of the text, in order, merged where the style does not change. Untagged text gets
    // `baseColor`.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor = Color::White());
    // The text with its valid tags removed.
    static std::string PlainText(std::string_view text);
};

}  // namespace Engine
