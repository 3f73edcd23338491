#pragma once
// One frame of the opening comic: its caption, typed character by character when the frame first shows; a tap
// completes it at once, and the continue button shows once it is complete.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace gg {

class ComicPanel;

class ComicItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> comicText;
    std::string comicTextString;
    float typingDuration = 0.1f;  // seconds per character
    bool isComicFinish = false;   // the continue button was shown
    bool isTextFinish = false;    // the caption is complete
    std::string id;               // caption key in "ComicTable"
    engine::Ref<ComicPanel> comicPanel;

    void Start() override;
    void Update() override;
    /// Completes the caption and shows the continue button.
    void OnClickContinue();

private:
    engine::Routine Typing();
    void ShowContinue();
};

}  // namespace gg
