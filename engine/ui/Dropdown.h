#pragma once
// Dropdown: a choice among `options`, shown in captionText. onValueChanged runs only when the value changes. A value
// outside the options is refused with a warning (the value stays, nothing is reported): a stale saved index must not
// turn into the last option. Clicking opens a list of the options above the rest of the UI; choosing one sets the
// value, clicking elsewhere closes it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
        OptionData() = default;
        OptionData(std::string t, std::string i = {}) : text(std::move(t)), image(std::move(i)) {}  // NOLINT
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;
    /// Height of a row of the opened list, canvas units (0: the dropdown's own height).
    float itemHeight = 0;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    /// Shows the current option in the caption.
    void RefreshShownValue();
    /// No options; the value goes back to 0 without a report.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void RemapClonedRefs() override;

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
