#pragma once
// The pause, game-over and clearance panel: its titles, three buttons, a reward row per goods id a battle can drop
// and the three rows of the damage ranking.
namespace gg::scenes {

struct BattleRoots;

void BuildBattleEndPanels(const BattleRoots& roots);

}  // namespace gg::scenes
