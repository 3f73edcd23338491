/*
 * Keeps an edited string, filters each change to it and mirrors the result into a label. Changes
 * from code and from the keyboard meet in Set, which validates, stores, refreshes the label and
 * then notifies, so listeners see text and label already in step. Focus is a flag of its own
 * beside the event system's selection; Update compares the two each frame and ends editing when
 * they part. Each way out of focus goes through DeactivateInputField, which raises onEndEdit once
 * per editing session.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// Byte length of the first `n` UTF-8 characters of s.
std::size_t PrefixBytes(const std::string& s, int n) {
    // Counts a lead byte plus its continuation bytes as one character, so the cut never splits
    // one: for "aéb" and n = 2 it gives 3. It stops at the end of s, so the result never exceeds
    // its size.
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && IsContinuation(s[i])) ++i;
    }
    return i;
}
void PopCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::RemapClonedRefs() {
    Selectable::RemapClonedRefs();
    RemapRef(textComponent);
    RemapRef(placeholder);
}

std::string InputField::Validate(const std::string& value) const {
    std::string out;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            out = value;
            if (lineType == LineType::SingleLine) std::erase_if(out, [](char c) { return c == '\n' || c == '\r'; });
            break;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            // A minus passes only as the first kept character, and not for a Pin: "1-2" becomes
            // "12".
            for (char c : value)
                if ((c >= '0' && c <= '9') || (c == '-' && out.empty() && contentType == ContentType::IntegerNumber))
                    out += c;
            break;
        case ContentType::DecimalNumber: {
            bool dot = false;
            for (char c : value) {
                if (c >= '0' && c <= '9') {
                    out += c;
                } else if (c == '-' && out.empty()) {
                    out += c;
                } else if (c == '.' && !dot) {
                    // Later dots are dropped: "1.2.3" becomes "1.23".
                    dot = true;
                    out += c;
                }
            }
            break;
        }
        case ContentType::Alphanumeric:
            for (char c : value)
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += c;
            break;
    }
    if (characterLimit > 0) out.resize(PrefixBytes(out, characterLimit));
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string v = Validate(value);
    // Compares after validation, so a keystroke the filter rejects raises no event.
    if (v == text_) return;
    text_ = std::move(v);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            std::size_t chars = 0;
            for (char c : text_) chars += IsContinuation(c) ? 0 : 1;
            t->text = std::string(chars, '*');
        } else {
            t->text = text_;
        }
        t->richText = false;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly || focused_) return;
    focused_ = true;
    // Escape goes back to this text.
    original_ = text_;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends editing again returns at the check above.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Set(original_, true);
        DeactivateInputField();
        return;
    }
    std::string edited = text_;
    if (!Input::inputString().empty()) edited += Input::inputString();
    // Runs after the typed text is added, so Backspace in the same frame removes the last typed
    // character.
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(edited);
    bool submit = Input::GetKeyDown(KeyCode::Return);
    if (submit && lineType == LineType::MultiLineNewline) {
        edited += '\n';
        submit = false;
    }
    Set(edited, true);
    if (submit) {
        onSubmit.Invoke(text_);
        // Ends editing before the selection is cleared, so an OnDeselect that follows finds no
        // focus and onEndEdit is not raised twice.
        DeactivateInputField();
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
