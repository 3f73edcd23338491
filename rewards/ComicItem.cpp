/*
 * Types a comic caption into its text field and reports when it is complete. Start loads the
 * caption and launches Typing; the shared flag isTextFinish links that routine with taps, since
 * either side may set it. Update notices the flag and shows the continue button once, unless
 * OnClickContinue has already done so.
 */
#include "rewards/ComicItem.h"

#include "engine/l10n/LocalizedString.h"
#include "rewards/ComicManager.h"
#include "rewards/ComicPanel.h"

namespace gg {

void ComicItem::Start() {
    comicTextString = engine::LocalizedString("ComicTable", id).GetLocalizedString();
    StartCoroutine(Typing());
}

engine::Routine ComicItem::Typing() {
    if (engine::Text* text = comicText.Get()) text->text.clear();
    // By UTF-8 characters, so a Chinese caption never shows half a character.
    std::size_t at = 0;
    while (at < comicTextString.size() && !isTextFinish) {
        std::size_t next = at + 1;
        // Bytes of the form 10xxxxxx continue a character, so a three-byte one moves the position
        // by 3 and costs one typing delay.
        while (next < comicTextString.size() && (static_cast<unsigned char>(comicTextString[next]) & 0xC0) == 0x80)
            ++next;
        if (engine::Text* text = comicText.Get()) text->text += comicTextString.substr(at, next - at);
        at = next;
        co_await engine::WaitForSeconds{typingDuration};
    }
    isTextFinish = true;
}

void ComicItem::Update() {
    if (isTextFinish && !isComicFinish) ShowContinue();
}

void ComicItem::OnClickContinue() {
    // Ends the typing loop at its next wake-up; otherwise it would append characters to the full
    // caption.
    isTextFinish = true;
    if (engine::Text* text = comicText.Get()) text->text = comicTextString;
    ShowContinue();
    // Later taps are ignored until the panel moves on and sets the flag again.
    if (ComicPanel* panel = comicPanel.Get())
        if (ComicManager* manager = panel->comicManager.Get()) manager->isCanOnClick = false;
}

void ComicItem::ShowContinue() {
    isComicFinish = true;
    if (ComicPanel* panel = comicPanel.Get())
        if (engine::Button* button = panel->continueBtn.Get()) button->gameObject()->SetActive(true);
}

}  // namespace gg
