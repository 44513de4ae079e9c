#include "engine/ui/Text.h"

namespace Engine {

std::string Text::PlainText() const {
    return _richText ? RichText::PlainText(_text) : _text;
}

std::vector<TextRun> Text::Runs() const {
    if (!_richText) {
        return _text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{_text, GetColor()}};
    }
    return RichText::Parse(_text, GetColor());
}

}  // namespace Engine
