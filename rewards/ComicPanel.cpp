/*
 * Steps through the comic frames in list order with one continue button. comicIndex is the current
 * frame; StartComic shows it and makes it the manager's tap target. Each press hides the button,
 * advances the index, clears a finished page where needed, and either starts the next frame or
 * ends the comic through the manager.
 */
#include "rewards/ComicPanel.h"

#include "rewards/ComicManager.h"

namespace gg {
namespace {

void Show(const engine::Ref<ComicItem>& item, bool on) {
    if (ComicItem* frame = item.Get()) frame->gameObject()->SetActive(on);
}

}  // namespace

void ComicPanel::Start() {
    if (engine::Button* button = continueBtn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { BtnContinueOnClick(); });
    }
}

void ComicPanel::OpenComicPanel() {
    comicIndex = 0;
    for (const auto& item : comicItemList) Show(item, false);
    if (engine::Button* button = continueBtn.Get()) button->gameObject()->SetActive(false);
    StartComic();
}

void ComicPanel::StartComic() {
    // An empty list shows nothing and leaves the manager's tap state untouched.
    if (comicIndex < 0 || comicIndex >= static_cast<int>(comicItemList.size())) return;
    const engine::Ref<ComicItem>& item = comicItemList[static_cast<std::size_t>(comicIndex)];
    Show(item, true);
    if (ComicManager* manager = comicManager.Get()) {
        manager->comicItem = item;
        manager->isCanOnClick = true;
    }
}

void ComicPanel::BtnContinueOnClick() {
    if (engine::Button* button = continueBtn.Get()) button->gameObject()->SetActive(false);
    ComicManager* manager = comicManager.Get();
    if (manager) manager->isCanOnClick = true;
    ++comicIndex;
    // Pages of two: a new page clears the one before.
    if (comicIndex == 2 || comicIndex == 4) {
        // With comicIndex now 2, frames 0 and 1 are hidden and StartComic then shows frame 2; at 4
        // it is frames 2 and 3. At other steps the earlier frame stays beside the new one.
        Show(comicItemList[static_cast<std::size_t>(comicIndex - 2)], false);
        Show(comicItemList[static_cast<std::size_t>(comicIndex - 1)], false);
    }
    if (comicIndex < static_cast<int>(comicItemList.size())) {
        StartComic();
        return;
    }
    if (manager) manager->FinishComic();
}

}  // namespace gg
