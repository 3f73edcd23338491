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

}  // namespace gg::scenes
