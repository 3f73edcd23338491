/*
 * Turns a level and a chosen look into one entry of a sprite list and puts it on a renderer,
 * leaving the renderer as it is when there is nothing to show.
 */
#include "restaurant/furniture/FurnitureSpriteManager.h"

#include "engine/platform/Log.h"

namespace gg {

std::string FurnitureSpriteManager::LevelSprite(const SpriteList& list, int level, int spriteIndex) {
    int entry = -1;
    if (level == 2)
        entry = spriteIndex;
    else if (level == 3)
        entry = spriteIndex + 3;
    else
        return {};
    // Checked while entry is still signed, before the cast below. Look 1 at level 3 is entry 4, so
    // the list needs at least five entries.
    if (entry < 0 || entry >= static_cast<int>(list.size())) {
        engine::Log::Warn("[FurnitureSpriteManager] no look {} in a list of {}", entry, list.size());
        return {};
    }
    return list[static_cast<std::size_t>(entry)];
}

void FurnitureSpriteManager::ShowLevelSprite(SpriteList FurnitureSpriteManager::*list, engine::SpriteRenderer* renderer,
                                             int level, int spriteIndex) {
    const FurnitureSpriteManager* sprites = Instance();
    if (!sprites || !renderer) return;
    std::string look = LevelSprite(sprites->*list, level, spriteIndex);
    if (!look.empty()) renderer->sprite = std::move(look);
}

}  // namespace gg
