#pragma once
// InputField: a line of text the player types. Clicking focuses it; typed text (Input::inputString), Backspace,
// Return (submit) and Escape (revert) act while it is focused; focus ends when something else is pressed.
// onValueChanged runs when the text changes; onEndEdit when editing ends. Text set from code or typed is cut to
// characterLimit characters (0: no limit) and, for number content types, keeps only what such a number may hold.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(const std::string& value, bool notify);
    std::string Validate(const std::string& value) const;
    void UpdateLabel();
    void RemapClonedRefs() override;

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine
