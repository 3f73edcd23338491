#include "progression/CameraLookAtManager.h"

#include "progression/AllObjectManager.h"

namespace gg {

namespace {
void EndVisit() {
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->isLookAtPanel = false;
}
}  // namespace

void CameraLookAtManager::LookAtObj(const std::string&, Action callBackAction, Action finishAction) {
    if (callBackAction) callBackAction();
    if (finishAction) finishAction();
    EndVisit();
}
void CameraLookAtManager::LookAtObj(const std::string&, float) {
    EndVisit();
}
void CameraLookAtManager::LookAtDoorObj(const std::string&, Action callBackAction, Action finishAction) {
    if (callBackAction) callBackAction();
    if (finishAction) finishAction();
}
void CameraLookAtManager::LookAtPlayer(bool, float, float) {}
void CameraLookAtManager::LookAtPlayer() {}
void CameraLookAtManager::LooKAt(engine::Transform*) {}
void CameraLookAtManager::SpecialLookAt(engine::Transform*, bool) {}

}  // namespace gg
