#include "battle/Gun.h"

#include <string>
#include "battle/BattleItem.h"

#include "engine/core/GameObject.h"

namespace gg {

void Gun::EquipmentLoaded(BattleItem& battleItem) {
    isEquipmentLoaded = true;
    level = battleItem.level;
}

void BattleCell::SetID(int itemId) {
    gameObject()->SetName(std::to_string(itemId));
}

}  // namespace gg
