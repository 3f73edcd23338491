#pragma once
// The preparation area of the battle scene: the deployment panel with its selection list, the tab strip and the
// start button, built under the battle's canvas.
namespace gg::scenes {

struct BattleRoots;

void BuildBattleDeployment(const BattleRoots& roots);

}  // namespace gg::scenes
