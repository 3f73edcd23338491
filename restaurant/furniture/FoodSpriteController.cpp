/*
 * On enable, picks an entry from the map flags, the hamburger flag first, and applies its position
 * and sprite together.
 */
#include "restaurant/furniture/FoodSpriteController.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace gg {

void FoodSpriteController::OnEnable() {
    const int entry = isMap_Hamburger ? 0 : isMap_Hospital ? 1 : -1;
    engine::SpriteRenderer* renderer = foodSpriteRenderer.Get();
    if (entry < 0 || !renderer) return;
    const auto i = static_cast<std::size_t>(entry);
    // Both lists must hold the entry: with two sprites but one position, entry 1 logs a warning
    // and the picture stays as it was.
    if (i >= foodSprites.size() || i >= foodSpritePositions.size()) {
        engine::Log::Warn("[FoodSpriteController] {} has no food picture {}", name(), entry);
        return;
    }
    renderer->transform()->SetLocalPosition(foodSpritePositions[i]);
    renderer->sprite = foodSprites[i];
}

}  // namespace gg
