#pragma once
// The panels between battles on the battle scene's canvas: the production platform, the supply draws and the
// institute. Each opens through its manager (`ProductionPlatformManager::OpenProductionPlatformPanel`,
// `SupplyManager::OpenSupplyPanel`, `BattleInstituteManager::OpenInstitutePanel`), which the deployment panel's
// tabs and the battle screen's institute button call.
namespace engine {
class Transform;
}

namespace gg::scenes {

void BuildEquipmentPanels(engine::Transform* canvas);
/// The draws' result view and a high blueprint's show cover the whole screen, the deployment panel's tabs too: they
/// go last on `canvas`, once the tabs are built.
void RaiseSupplyResults(engine::Transform* canvas);

}  // namespace gg::scenes
