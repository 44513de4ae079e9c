/*
 * Keeps a field's text and the one keyboard focus that all fields share. Typing, Backspace, a new
 * limit and text set by code pass through Set, which cuts to the limit, refreshes the display and
 * then raises the event. Taking the focus first ends the edit of the field that held it.
 */
#include "engine/ui/InputField.h"

#include <stdexcept>

namespace Engine {

namespace {
Ref<InputField>& FocusedRef() {
    static Ref<InputField> focused;
    return focused;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0u) == 0x80u;
}

// The first `limit` code points of UTF-8 text.
std::string_view Prefix(std::string_view text, int limit) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts where code point number `limit` + 1 starts, so no character is split: with limit 2,
        // "aéb" (bytes 61 C3 A9 62) is cut at index 3.
        if (!IsContinuationByte(text[i]) && count++ == limit) {
            return text.substr(0, i);
        }
    }
    return text;
}
}  // namespace

InputField::~InputField() {
    if (FocusedRef().Get() == this) {
        FocusedRef().Reset();
    }
}

InputField* InputField::Focused() {
    return FocusedRef().Get();
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        throw std::logic_error("InputField: the character limit cannot be negative");
    }
    _characterLimit = limit;
    Set(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Ref<Text>(text);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Ref<Graphic>(placeholder);
    ShowText();
}

void InputField::Set(std::string_view text, bool notify) {
    // A copy first: `text` may be a view of _text itself.
    std::string kept(_characterLimit > 0 ? Prefix(text, _characterLimit) : text);
    // Unchanged text stops here, so typing into a full field raises nothing.
    if (kept == _text) {
        return;
    }
    _text = std::move(kept);
    ShowText();
    if (notify) {
        OnValueChanged.Raise(_text);
    }
}

void InputField::ShowText() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

bool InputField::ActivateInputField() {
    if (!IsInteractable()) {
        return false;
    }
    InputField* previous = Focused();
    if (previous != nullptr && previous != this) {
        previous->DeactivateInputField();
    }
    FocusedRef() = Ref<InputField>(this);
    return true;
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // Reset before the event: a handler already sees the field unfocused, and a nested call
    // returns early instead of raising OnEndEdit again.
    FocusedRef().Reset();
    OnEndEdit.Raise(_text);
}

void InputField::Type(std::string_view typed) {
    if (IsFocused()) {
        SetText(_text + std::string(typed));
    }
}

void InputField::Backspace() {
    if (!IsFocused() || _text.empty()) {
        return;
    }
    // Steps back over continuation bytes to the last lead byte: for "aé" (61 C3 A9) `end` goes
    // from 2 to 1, leaving "a".
    std::size_t end = _text.size() - 1;
    while (end > 0 && IsContinuationByte(_text[end])) {
        --end;
    }
    SetText(_text.substr(0, end));
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    // Switched off mid-edit: the focus goes quietly, as nobody finished the edit.
    if (IsFocused()) {
        FocusedRef().Reset();
    }
}

}  // namespace Engine
