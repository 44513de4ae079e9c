#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label. With rich text on (the default) its colour tags colour parts of it; PlainText and Runs
// give what the player reads and how it is coloured.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        _stale = true;
    }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText) {
        _richText = richText;
        _stale = true;
    }

    // The text without its markup (all of it, tags included, when rich text is off).
    const std::string& PlainText() const;
    // The runs in the text's colour, recoloured where tags say so.
    const std::vector<TextRun>& Runs() const;

private:
    // Both are read every drawn frame: parsed again only once the text, the rich-text switch or
    // the colour has changed.
    void Parse() const;
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    mutable std::string _plain;
    mutable std::vector<TextRun> _runs;
    mutable Color _parsedColor;
    mutable bool _stale = true;
};

}  // namespace Engine
