#pragma once
// The comic's frames in order, shown two to a page, and the continue button that steps through them; after the last
// the game starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "rewards/ComicItem.h"

namespace gg {

class ComicManager;

class ComicPanel : public engine::Behaviour {
public:
    static constexpr int kFrames = 6;

    engine::Ref<ComicManager> comicManager;
    std::vector<engine::Ref<ComicItem>> comicItemList;
    int comicIndex = 0;
    engine::Ref<engine::Button> continueBtn;

    void Start() override;
    void OpenComicPanel();
    void StartComic();
    void BtnContinueOnClick();
};

}  // namespace gg
