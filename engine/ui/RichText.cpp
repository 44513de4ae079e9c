/*
 * Turns marked-up text into styled runs in three passes. Tokenize cuts the text into literals and
 * recognized tags, MatchTags marks the tags that have a partner, and Parse walks the tokens with a
 * stack of styles. Pairing has to finish before any run is produced, because an opening tag
 * without a partner must appear as text. PlainText joins the runs of the same parse, so both agree
 * on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size };

// A literal or one tag. `raw` is a view into the parsed text, which must outlive the token; tags
// keep it too, so that an unmatched one can be shown as written.
struct Token {
    std::string_view raw;
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Color;
    Color color;
    int size = 0;
    bool matched = false;
};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote character from being taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Reads the inside of <...>; nothing when it is no tag we know.
std::optional<Token> ReadTag(std::string_view inside) {
    Token token;
    if (!inside.empty() && inside.front() == '/') {
        token.closing = true;
        inside.remove_prefix(1);
    }
    const std::size_t equals = inside.find('=');
    // Without an equals sign `equals` is npos, and the substring is then the whole inside.
    const std::string_view name = inside.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : Unquote(inside.substr(equals + 1));
    const bool hasValue = equals != std::string_view::npos;
    if (token.closing && hasValue) {
        return std::nullopt;
    }
    if (name == "b" || name == "i") {
        if (hasValue) {
            return std::nullopt;
        }
        token.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    } else if (name == "color") {
        token.kind = TagKind::Color;
        // A closing tag carries no value, so the color is parsed for opening tags alone.
        if (!token.closing) {
            const std::optional<Color> color = Color::ParseHtml(value);
            if (!color) {
                return std::nullopt;
            }
            token.color = *color;
        }
    } else if (name == "size") {
        token.kind = TagKind::Size;
        if (!token.closing) {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), token.size);
            // The number must use up the whole value: 12px stops at the p and is rejected, as are
            // an empty value and one too large for int. Zero is refused because a run's size of 0
            // means the text's own size.
            if (error != std::errc() || end != value.data() + value.size() || token.size <= 0) {
                return std::nullopt;
            }
        }
    } else {
        return std::nullopt;
    }
    token.isTag = true;
    return token;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    std::size_t at = 0;
    const auto flushLiteral = [&](std::size_t end) {
        if (end > literalStart) {
            Token literal;
            literal.raw = text.substr(literalStart, end - literalStart);
            tokens.push_back(literal);
        }
    };
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) {
            // No later tag could be closed either, so the rest is literal.
            break;
        }
        std::optional<Token> tag = ReadTag(text.substr(at + 1, close - at - 1));
        if (!tag) {
            // Steps past this one character rather than past the closing bracket, since a real tag
            // may start in between, as when a less-than sign in a sentence comes before a bold
            // tag. `literalStart` stays put, so the skipped character remains in the literal.
            ++at;
            continue;
        }
        flushLiteral(at);
        tag->raw = text.substr(at, close - at + 1);
        tokens.push_back(*tag);
        at = literalStart = close + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open one; whatever stays unpaired is plain text.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. A closing tag is compared with the last
    // one alone: for bold, italic, closing bold, the italic is on top, so nothing pairs and all
    // three show as text. This keeps matched pairs strictly nested.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isTag) {
            continue;
        }
        if (!token.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == token.kind) {
            token.matched = tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
}

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

// Works on a copy, so the enclosing style stays intact on the stack for when the tag closes.
Style Applied(Style style, const Token& tag) {
    switch (tag.kind) {
        case TagKind::Color:
            style.color = tag.color;
            break;
        case TagKind::Bold:
            style.bold = true;
            break;
        case TagKind::Italic:
            style.italic = true;
            break;
        case TagKind::Size:
            style.size = tag.size;
            break;
    }
    return style;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Style& style) {
    if (text.empty()) {
        return;
    }
    // Text next to an unmatched tag arrives as separate tokens of equal style; joining them here
    // gives one run.
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
            last.size == style.size) {
            last.text += text;
            return;
        }
    }
    runs.push_back(TextRun{std::string(text), style.color, style.bold, style.italic, style.size});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    // The base style sits at the bottom and is never popped, because each matched closing tag
    // follows its own matched opening tag, which pushed a style.
    std::vector<Style> styles{Style{baseColor}};
    std::vector<TextRun> runs;
    for (const Token& token : tokens) {
        if (!token.matched) {
            Append(runs, token.raw, styles.back());
        } else if (token.closing) {
            styles.pop_back();
        } else {
            styles.push_back(Applied(styles.back(), token));
        }
    }
    return runs;
}

std::string RichText::PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace Engine
