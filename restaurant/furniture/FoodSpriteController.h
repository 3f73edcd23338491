#pragma once
// FoodSpriteController: shows the food picture of the scene it is in (entry 0 in the hamburger restaurant, entry 1
// in the hospital) each time it is enabled; the flags are set on the component in the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class FoodSpriteController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> foodSpriteRenderer;
    bool isMap_Hamburger = false;
    bool isMap_Hospital = false;
    std::vector<std::string> foodSprites;
    /// Local positions of the food picture, by entry.
    std::vector<engine::Vector3> foodSpritePositions;

    void OnEnable() override;
};

}  // namespace gg
