#pragma once
// GenericSpriteManager: the scene's burger and ice-cream pictures, data for the scene's objects.
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace gg {

class GenericSpriteManager : public Singleton<GenericSpriteManager> {
public:
    std::vector<std::string> sceneBurgerSprites;
    std::vector<std::string> sceneIceCreamSprites;
};

}  // namespace gg
