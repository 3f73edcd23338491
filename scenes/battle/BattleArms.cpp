#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

void BuildBattleArms(const BattleRoots& /*roots*/) {}

}  // namespace gg::scenes
