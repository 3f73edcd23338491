#pragma once
// FurnitureSpriteManager: the scene's catalogue of upgraded furniture looks. Each list is indexed by look: entries 0
// to 2 are the three looks of level 2, entries 3 to 5 those of level 3; the ...UISprites lists feed the upgrade panel.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class FurnitureSpriteManager : public Singleton<FurnitureSpriteManager> {
public:
    using SpriteList = std::vector<std::string>;

    SpriteList cashSprites;
    SpriteList cashUISprites;
    SpriteList burgerMachineSprites;
    SpriteList burgerMachineUISprites;
    SpriteList iceMachineSprites;
    SpriteList iceMachineUISprites;
    SpriteList packTableSprites;
    SpriteList packTableUISprites;
    SpriteList packCashDeskSprites;
    SpriteList packCashDeskUISprites;
    SpriteList tableTwoSprites;
    SpriteList tableTwoUISprites;
    SpriteList tableFourSprites;
    SpriteList tableFourUISprites;
    SpriteList tableSofaSprites;
    SpriteList tableSofaUISprites;
    SpriteList tableHighSprites;
    SpriteList tableHighUISprites;
    SpriteList iceTableHighSprites;
    SpriteList iceTableHighUISprites;
    SpriteList chairFaceSprites;
    SpriteList chairCeSprites;
    SpriteList chairHighFaceSprites;
    SpriteList chairHighCeSprites;
    SpriteList chairSofaSprites;

    /// The entry of `list` for a piece at `level` with look `spriteIndex`: spriteIndex at level 2, spriteIndex + 3
    /// at level 3. Empty (nothing to change) at other levels or when the list lacks the entry (logged).
    static std::string LevelSprite(const SpriteList& list, int level, int spriteIndex);
    /// `renderer` shows the scene's entry of `list` for `level` and `spriteIndex`; nothing changes without the
    /// manager, a renderer or an entry.
    static void ShowLevelSprite(SpriteList FurnitureSpriteManager::*list, engine::SpriteRenderer* renderer, int level,
                                int spriteIndex);
};

}  // namespace gg
