/*
 * Drives toggles, dropdowns, sliders and input fields through their setters and through simulated
 * pointer and key input, and checks both the resulting state and what the listeners hear.
 * Listeners mostly append to a vector that is compared whole, so a repeated report or one out of
 * order fails as surely as a wrong value. The dropdown fixture builds on the control fixture,
 * whose SetUp must run first because it makes the canvas everything is placed on. Typed text and
 * keys are fed to Input first and take effect in the StepFrame that follows.
 */
#include "engine/platform/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/CaseName.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

class ControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    // The toggle covers (x, 0) to (x + 50, 50), which is where tests click. The listener keeps the
    // `out` pointer, so the vector must live as long as the toggle can report.
    Toggle* MakeToggle(const std::string& name, float x, std::vector<std::string>* out) {
        auto* t = MakeImage(name, canvas->transform(), x, 0, 50, 50)->gameObject()->AddComponent<Toggle>();
        t->graphic = MakeImage(name + "Check", t->transform(), 10, 10, 30, 30);
        t->onValueChanged.AddListener([out, name](bool on) { out->push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    Canvas* canvas = nullptr;
    // One list for all toggles of a test, so the order of reports between toggles can be checked
    // too.
    std::vector<std::string> log;
};

TEST_F(ControlsTest, ToggleReportsOnlyChanges) {
    Toggle* t = MakeToggle("t", 0, &log);
    // A new toggle is off, so this sets the value it already has and must stay silent.
    t->SetIsOn(false);
    EXPECT_TRUE(log.empty());
    t->SetIsOn(true);
    t->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"t:on"}));
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(t->graphic->canvasRenderer().GetAlpha(), 0.0f);  // the checkmark follows, reported or not
    // The middle of the 50 x 50 toggle. The switch off before it was silent, so the log shows two
    // "t:on" entries in a row.
    Click({25, 25});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(t->graphic->canvasRenderer().GetAlpha(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"t:on", "t:on"}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsEachChange) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", 0, &log);
    Toggle* b = MakeToggle("b", 100, &log);
    a->SetGroup(group);
    b->SetGroup(group);
    StepFrame();  // the group starts: none was on, so the first turns on
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"a:on"}));

    log.clear();
    b->SetIsOn(true);
    // Turning b on makes the group turn a off, and a's report comes before b's.
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));
    EXPECT_FALSE(a->isOn());

    log.clear();
    Click({125, 25});  // the one that is on: it cannot switch off
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());
    // The setter is bound by the same rule as the click: the last toggle that is on stays on, and
    // nothing is reported.
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());

    // The same click as before now succeeds and leaves the group with no toggle on.
    group->allowSwitchOff = true;
    Click({125, 25});
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"b:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

class DropdownTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        dropdown =
            MakeImage("dropdown", canvas->transform(), 100, 600, 200, 40)->gameObject()->AddComponent<Dropdown>();
        GameObject* label = MakeRect("caption", dropdown->transform(), 0, 0, 200, 40);
        caption = label->AddComponent<Text>();
        // The caption covers the dropdown's whole 200 x 40 face; with raycastTarget off, the
        // pointer hits the dropdown's own image instead.
        caption->raycastTarget = false;
        dropdown->captionText = caption;
        dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
        // Listening starts once the options are in, so `values` holds just what a test itself
        // causes.
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ValueReportsOnlyChangesAndShowsTheOption) {
    EXPECT_EQ(caption->text, "English");
    // The value is 0 from the start, so this is no change.
    dropdown->SetValue(0);
    EXPECT_TRUE(values.empty());
    dropdown->SetValue(2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->text, "Français");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(caption->text, "Deutsch");
    // The option is edited in place and the caption is then refreshed by hand; the value stays 1
    // throughout.
    dropdown->options[1].text = "German";
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text, "German");
    // Clearing takes the value from 1 back to 0 and blanks the caption, but reports nothing:
    // `values` still has its single entry.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(values.size(), 1u);
}

class DropdownRangeTest : public DropdownTest, public ::testing::WithParamInterface<int> {};

TEST_P(DropdownRangeTest, AValueOutsideTheOptionsIsRefused) {
    // Starting from 1 tells a refusal apart from a reset to 0 or a clamp to the last option, 2.
    dropdown->SetValue(1);
    values.clear();
    // Must exist before the call below so that it catches the warning.
    LogCapture capture;
    dropdown->SetValue(GetParam());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(capture.Contains("outside its 3 options", LogLevel::Warn));
}

// Three options make 0 to 2 valid, so -1 and 3 are the nearest values on either side that must be
// refused.
INSTANTIATE_TEST_SUITE_P(Values, DropdownRangeTest, ::testing::Values(-1, 3, 9, 1000), testsupport::CaseName());

TEST_F(DropdownTest, ClickOpensTheListAndAnItemChoosesItsOption) {
    // The middle of the dropdown, which spans 100..300 across and 600..640 up.
    Click({200, 620});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows of 40 px below the dropdown: the third option's row is 80..120 px below its bottom edge.
    Click({200, 600 - 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));

    Click({200, 620});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({520, 20});  // outside: closes without a choice
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(ControlsTest, SliderClampsRoundsAndReportsOnlyChanges) {
    auto* slider = MakeRect("slider", canvas->transform(), 0, 300, 200, 20)->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetValue(4.4f);
    slider->SetValue(4.4f);
    // 25 is clamped to the maximum and reported as 10. The second 4.4 above adds no entry.
    slider->SetValue(25);
    EXPECT_EQ(seen, (std::vector<float>{4.4f, 10.0f}));
    slider->SetWholeNumbers(true);  // 10 stays 10
    // Rounded to 4 before it is reported, so listeners see 4 and not 3.6.
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4.0f);
    slider->SetMaxValue(2);  // the value follows the range down
    EXPECT_EQ(slider->value(), 2.0f);
    // Lowering the maximum changed the value from 4 to 2 and so was reported; switching to whole
    // numbers at 10 changed nothing and was not.
    EXPECT_EQ(seen, (std::vector<float>{4.4f, 10.0f, 4.0f, 2.0f}));
    EXPECT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(ControlsTest, SliderFollowsThePointer) {
    // Built on an image so that the pointer has something to hit; the slider in the test above is
    // a bare rect, since setters alone move it.
    auto* slider = MakeImage("slider", canvas->transform(), 0, 300, 200, 20)->gameObject()->AddComponent<Slider>();
    slider->SetMaxValue(100);
    // The slider is 200 wide from x 0, so x 50 is a quarter of the way: 25 of 100. Moving to x 150
    // gives 75.
    PointerDown({50, 310});
    EXPECT_NEAR(slider->value(), 25.0f, 1e-3f);
    PointerMove({150, 310});  // no threshold: the value follows at once
    EXPECT_NEAR(slider->value(), 75.0f, 1e-3f);
    PointerUp({150, 310});
}

TEST_F(ControlsTest, InputFieldLimitsFiltersAndReportsChanges) {
    auto* field = MakeImage("field", canvas->transform(), 0, 500, 200, 40)->gameObject()->AddComponent<InputField>();
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });
    // The limit counts characters, not bytes: "héllo" keeps four characters although é takes two
    // bytes in UTF-8.
    field->characterLimit = 4;
    field->SetText("héllo");
    EXPECT_EQ(field->text(), "héll");
    field->SetText("héll");
    EXPECT_EQ(changes, (std::vector<std::string>{"héll"}));
    field->contentType = InputField::ContentType::IntegerNumber;
    // The letter and the second minus are filtered out before the limit applies: "-1234" remains
    // and is cut to "-123". Cutting to four first would have left "-12".
    field->SetText("-12a3-4");
    EXPECT_EQ(field->text(), "-123");

    // Typing: click to focus, then text, Backspace and Return arrive through Input.
    field->SetTextWithoutNotify("");
    changes.clear();
    Click({100, 520});
    ASSERT_TRUE(field->isFocused());
    // The integer filter drops the x, and the two digits fed together arrive as one change, "42".
    Input::FeedText("42x");
    StepFrame();
    EXPECT_EQ(field->text(), "42");
    // The key goes down, a frame reads it, and it is released before the next key is fed.
    Input::FeedKeyDown(KeyCode::Backspace);
    StepFrame();
    Input::FeedKeyUp(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "4");
    // Return ends the edit and reports the final text "4" to onEndEdit, with no further entry in
    // `changes`.
    Input::FeedKeyDown(KeyCode::Return);
    StepFrame();
    Input::FeedKeyUp(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"4"}));
}

TEST_F(ControlsTest, InputFieldEndsEditingWhenSomethingElseIsPressed) {
    auto* field = MakeImage("field", canvas->transform(), 0, 500, 200, 40)->gameObject()->AddComponent<InputField>();
    int ends = 0;
    field->onEndEdit.AddListener([&](std::string) { ++ends; });
    Click({100, 520});
    ASSERT_TRUE(field->isFocused());
    // Outside the field, which spans 0..200 by 500..540. Losing focus ends the edit once even
    // though no text was typed.
    Click({400, 100});
    StepFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, 1);
}

}  // namespace
