#pragma once
// The skin panel's list: a horizontal scroll view holding the panel's skin items, one card each, driven as a carousel.
#include "engine/core/GameObject.h"

namespace gg {
class SkinManager;
class ScrollViewController;
}  // namespace gg

namespace gg::scenes {

ScrollViewController* BuildSkinList(engine::GameObject& skinPanel, SkinManager& skins);

}  // namespace gg::scenes
