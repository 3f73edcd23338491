#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

void BuildBattleGrid(const BattleRoots& /*roots*/) {}

}  // namespace gg::scenes
