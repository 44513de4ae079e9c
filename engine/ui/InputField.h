#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

// A one-line text entry. A click focuses it; while focused, typed text is appended and Backspace
// removes the last character; Submit (or losing focus) ends the edit. Every change of the text
// raises OnValueChanged (code's changes too); the end of an edit raises OnEndEdit. A character
// limit above 0 caps the length in characters (UTF-8 code points), also for text set by code.
// The text component shows the text; the placeholder is enabled while the text is empty.
class InputField : public Selectable {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    ~InputField() override;

    // The field that has the keyboard focus, or null.
    static InputField* Focused();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    int CharacterLimit() const { return _characterLimit; }
    // 0 for none; a new limit shortens the text at once.
    void SetCharacterLimit(int limit);
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return Focused() == this; }
    // Takes the focus when interactable; returns whether it has it.
    bool ActivateInputField();
    // Gives the focus up, ending the edit.
    void DeactivateInputField();
    // While focused: appends as much of `typed` as the limit allows.
    void Type(std::string_view typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);
    void ShowText();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
};

}  // namespace Engine
