#pragma once
// The preparation area of the battle scene, in two layers of the battle's canvas: the deployment panel with its
// selection list under the other tabs' panels, and the tab strip with the start button over them.
namespace gg::scenes {

struct BattleRoots;

/// The deployment panel and its manager; built before the other tabs' panels.
void BuildBattleDeployment(const BattleRoots& roots);
/// The tab strip and the start button (the manager's `downObj`); built after the other tabs' panels.
void BuildBattleDeploymentTabs(const BattleRoots& roots);

}  // namespace gg::scenes
