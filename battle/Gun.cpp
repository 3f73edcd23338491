#include "battle/Gun.h"

#include "battle/BattleItem.h"

namespace gg {

void Gun::EquipmentLoaded(BattleItem& battleItem) {
    isEquipmentLoaded = true;
    level = battleItem.level;
}

}  // namespace gg
