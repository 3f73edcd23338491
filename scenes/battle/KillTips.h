#pragma once
// The battle's kill counter and its reward pop-up, with the day's kill-streak steps handed over from the map's save,
// and the flight of the drop icons the spawner throws.
namespace gg::scenes {

struct BattleRoots;

void BuildBattleKillTips(const BattleRoots& roots);

}  // namespace gg::scenes
