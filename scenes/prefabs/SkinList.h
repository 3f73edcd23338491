#pragma once
// The skin window, built by code: the skins' scene data (prices, bonuses, how the skins sold elsewhere are had),
// the preview of the skin in front with its name and bonus lines, and the horizontal list of skin cards with their
// buy buttons and wear toggles, driven as a carousel. Also the skeleton data the skin registry hands out.
#include "engine/core/GameObject.h"

namespace gg {
class SkinManager;
class SkinsManager;
class ScrollViewController;
}  // namespace gg

namespace gg::scenes {

/// The number of skins.
inline constexpr int kSkinCount = 14;

/// Fills the registry's lists: fourteen player skins, seven customer skins and the cashiers' second look.
void RegisterSkinSkeletons(SkinsManager& registry);
/// The skin panel's items, cards, preview, name, bonus lines, effect, close button and list on `skinPanel`.
ScrollViewController* BuildSkinWindow(engine::GameObject& skinPanel, SkinManager& skins);

}  // namespace gg::scenes
