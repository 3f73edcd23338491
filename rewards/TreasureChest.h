#pragma once
// One weekly chest of the treasure hunt: it opens once the week's draws reach `needCount`, pays its reward list
// once, and locks again at the weekly reset.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class TreasureManager;

class TreasureChest : public engine::Behaviour {
public:
    engine::Ref<TreasureManager> treasureManager;
    int needCount = 0;
    std::string reward;  // "goods id|amount" entries joined by ","
    bool isCanGet = false;
    bool isGet = false;
    engine::Ref<engine::Image> chestImage;
    engine::Ref<engine::Button> getBtn;
    /// 0 opened, 1 closed, 2 ready.
    std::vector<std::string> spriteList;
    engine::Ref<engine::Text> needCountText;

    /// The chest's look and click action for `count` draws this week.
    void RefreshChest(int count);
    /// Pays the reward once, when the chest is ready.
    void GetChest();
    /// Shows what the chest holds and how many draws it still needs.
    void ShowChest();
    void ResetChest();
};

}  // namespace gg
