#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

void BuildBattleEnemies(const BattleRoots& /*roots*/) {}

}  // namespace gg::scenes
