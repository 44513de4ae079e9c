/*
 * Checks the toggle, the slider and the input field, each on a canvas of its own. The fixtures
 * attach listeners that append every notification to a list, so a test can compare both the values
 * and their order. Changes arrive in two ways, from code and through EventSystem clicks at canvas
 * positions, and the tests pin down which of them notify. Setters ending in WithoutNotify change
 * the value and the picture but leave the lists alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using Engine::EventSystem;
using Engine::GameObject;
using Engine::InputField;
using Engine::Slider;
using Engine::Toggle;
using testing::ElementsAre;

namespace {

class Toggles : public testing::Test, protected Tests::UiFixture {
protected:
    Toggles() {
        toggle.OnValueChanged.Add([this](bool on) { changes.push_back(on); });
    }

    Toggle& toggle = Widget("sound", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<Toggle>();
    std::vector<bool> changes;
};

// The toggle starts on, so the first call is a real change and the second isn't. The click turns
// it on again, which leaves false, true in the list.
TEST_F(Toggles, SwitchingFromCodeNotifiesLikeAClickAndOnlyOnARealChange) {
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    EventSystem::Click({50.0f, 50.0f});
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Toggles, AQuietSwitchNotifiesNobodyAndTheCheckmarkShowsTheValue) {
    auto& check = Widget("check", {0.0f, 0.0f}, {10.0f, 10.0f}).AddComponent<Engine::Image>();
    toggle.SetCheckmark(&check);
    // The checkmark must follow the value even when the listeners aren't told.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(check.Enabled());
}

// Interactable governs the pointer only: SetIsOn still changes the value and notifies.
TEST_F(Toggles, ANonInteractableToggleIgnoresClicksButNotCode) {
    toggle.SetInteractable(false);
    EventSystem::Click({50.0f, 50.0f});
    toggle.SetIsOn(false);
    EXPECT_THAT(changes, ElementsAre(false));
}

class Sliders : public testing::Test, protected Tests::UiFixture {
protected:
    Sliders() {
        slider.OnValueChanged.Add([this](float value) { changes.push_back(value); });
    }

    Slider& slider = Widget("progress", {100.0f, 0.0f}, {400.0f, 50.0f}).AddComponent<Slider>();
    std::vector<float> changes;
};

// 7 is clamped to the maximum of 1 and notified as 1. Setting 1 again changes nothing, and the
// quiet 0.2 changes the value without an entry, so two notifications remain.
TEST_F(Sliders, TheValueStaysWithinTheRangeAndNotifiesOnChange) {
    slider.SetValue(0.4f);
    slider.SetValue(7.0f);
    slider.SetValue(1.0f);
    slider.SetValueWithoutNotify(0.2f);
    EXPECT_THAT(changes, ElementsAre(0.4f, 1.0f));
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
}

TEST_F(Sliders, WholeNumbersRoundAndANewRangeReclampsTheValue) {
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // Lowering the maximum below the current 3 pulls the value down to 2 at once, which is then
    // the full range, 2 / 2 = 1.
    slider.SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST_F(Sliders, PressingAlongTheSliderSetsTheValueThere) {
    slider.SetMaxValue(100.0f);
    // The slider spans x from 100 to 500, so 200 lies (200 - 100) / 400 = a quarter of the way
    // along, which is 25 of 100.
    EventSystem::Click({200.0f, 25.0f});
    EXPECT_FLOAT_EQ(slider.Value(), 25.0f);
}

class InputFields : public testing::Test, protected Tests::UiFixture {
protected:
    InputFields() {
        field.OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field.OnEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
    }

    GameObject& object = Widget("name", {0.0f, 0.0f}, {500.0f, 100.0f});
    InputField& field = object.AddComponent<InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

// Text typed without focus is dropped and leaves no entry in `changes`. Each Type and Backspace
// after the click notifies once, while OnEndEdit is raised a single time, with the final text.
TEST_F(InputFields, TypingNeedsTheFocusThatAClickGivesAndSubmittingEndsTheEdit) {
    field.Type("ignored");
    EXPECT_EQ(field.GetText(), "");
    EventSystem::Click({10.0f, 10.0f});
    EXPECT_TRUE(field.IsFocused());
    field.Type("Ab");
    field.Type("c");
    field.Backspace();
    field.Submit();
    EXPECT_THAT(changes, ElementsAre("Ab", "Abc", "Ab"));
    EXPECT_THAT(ended, ElementsAre("Ab"));
    EXPECT_FALSE(field.IsFocused());
}

// A Chinese character takes three bytes in UTF-8, so the four characters kept here are eight bytes
// long; a limit on bytes would cut the text much earlier.
TEST_F(InputFields, TheCharacterLimitCountsCharactersNotBytesAndAppliesToCodeToo) {
    field.SetCharacterLimit(4);
    field.SetText("玩家12345");
    EXPECT_EQ(field.GetText(), "玩家12");
    field.ActivateInputField();
    // The field is full, so "x" is refused. The Backspace after it therefore removes the 2, not
    // the "x".
    field.Type("x");
    field.Backspace();
    EXPECT_EQ(field.GetText(), "玩家1");
    // These two remove the 1 and then a whole three-byte character, never a part of one.
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.GetText(), "玩");
}

TEST_F(InputFields, TheTextComponentShowsTheTextAndThePlaceholderShowsWhileItIsEmpty) {
    auto& shown = Widget("text", {0.0f, 0.0f}, {10.0f, 10.0f}, &object).AddComponent<Engine::Text>();
    auto& placeholder = Widget("hint", {0.0f, 0.0f}, {10.0f, 10.0f}, &object).AddComponent<Engine::Text>();
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    EXPECT_TRUE(placeholder.Enabled());
    // A quiet change still updates the visible text and hides the placeholder; only the listener
    // is left out.
    field.SetTextWithoutNotify("Player1234");
    EXPECT_EQ(shown.GetText(), "Player1234");
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_TRUE(changes.empty());
}

// Only one field holds the focus at a time. Activating the second ends the first one's edit, which
// reports its text even though nothing was typed, hence the single empty string.
TEST_F(InputFields, FocusingAnotherFieldEndsTheEditOfTheFirst) {
    auto& other = Widget("other", {0.0f, 500.0f}, {500.0f, 100.0f}).AddComponent<InputField>();
    field.ActivateInputField();
    other.ActivateInputField();
    EXPECT_EQ(InputField::Focused(), &other);
    EXPECT_THAT(ended, ElementsAre(""));
}

}  // namespace
