/*
 * Caches a label's plain text and coloured runs, which Parse rebuilds together when either getter
 * finds them out of date.
 */
#include "engine/ui/Text.h"

namespace Engine {

const std::string& Text::PlainText() const {
    Parse();
    return _plain;
}

const std::vector<TextRun>& Text::Runs() const {
    Parse();
    return _runs;
}

void Text::Parse() const {
    const Color color = GetColor();
    // The setters here mark only text and switch changes, so a new colour is caught by comparison.
    if (!_stale && color == _parsedColor) {
        return;
    }
    _stale = false;
    _parsedColor = color;
    if (!_richText) {
        _plain = _text;
        _runs.clear();
        if (!_text.empty()) {
            _runs.push_back(TextRun{_text, color});
        }
        return;
    }
    _plain = RichText::PlainText(_text);
    _runs = RichText::Parse(_text, color);
}

}  // namespace Engine
