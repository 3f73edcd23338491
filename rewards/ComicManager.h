#pragma once
// The opening comic, shown once before the first game of the official package: six frames whose captions type
// themselves; a tap completes the caption being typed. After the last frame the game starts and "ComicFinish" is set.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rewards/ComicItem.h"
#include "rewards/ComicPanel.h"

namespace gg {

class ComicManager : public Singleton<ComicManager> {
public:
    engine::Ref<engine::GameObject> comicPanel;
    engine::Ref<ComicPanel> comicPanelScript;
    engine::Ref<ComicItem> comicItem;  // the frame being typed
    bool isCanOnClick = false;

    void Update() override;
    void OpenComicPanel();
    void CloseComicPanel();
    /// The comic's end: the overlay, the start of the remembered restaurant, "ComicFinish", the menu's music.
    void FinishComic();
};

}  // namespace gg
