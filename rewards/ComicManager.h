#pragma once
// STAND-IN for the opening comic: it has no pages yet, so opening it ends it at once with the steps of its end
// (track 1 while it opens, the overlay, the start of the remembered restaurant, "ComicFinish", track 0 again).
// Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class ComicManager : public Singleton<ComicManager> {
public:
    void OpenComicPanel();
};

}  // namespace gg
