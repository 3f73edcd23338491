/*
 * Applies one row of the map's stage table to the scene. CreateArea, the R key and the first frame
 * all end in SwitchArea, which sets areas, decorations and the open random-prop count in one go.
 * Start chooses stage 0 only when CreateArea has not accepted a stage before it.
 */
#include "progression/AreaManagerBase.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace gg {

engine::GameObject* AreaObjectAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void AreaManagerBase::Start() {
    if (stageSet_) return;
    activeIndex = 0;
    SwitchArea(0);
}

void AreaManagerBase::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) SwitchArea(activeIndex);
}

void AreaManagerBase::CreateArea(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= kAreaStageCount) {
        engine::Log::Warn("{}: there is no area stage {}", name(), areaIndex);
        return;
    }
    activeIndex = areaIndex;
    stageSet_ = true;
    SwitchArea(areaIndex);
}

void AreaManagerBase::SwitchArea(int index) {
    // Guards the array access below, as this can be called without going through CreateArea.
    if (index < 0 || index >= kAreaStageCount) return;
    const AreaStage& stage = stages()[static_cast<std::size_t>(index)];
    SetAreaActive(index);
    // Hiding comes first; the other way round, the stage's own decorations would be hidden again.
    SetTemporaryAppearanceClose();
    for (int shown : stage.temporaryAppearances) ShowTemporaryAppearance(shown);
    if (stage.special) ShowSpecial();
    openRandomPointIndex = stage.openRandomPointIndex;
}

void AreaManagerBase::SetAreaActive(int index) {
    // Stage 3 shows areas 0 to 3 and hides those from 4 on.
    for (int i = 0; i < static_cast<int>(areaList.size()); ++i)
        if (engine::GameObject* area = AreaObjectAt(areaList, i)) area->SetActive(i <= index);
}

void AreaManagerBase::SetTemporaryAppearanceClose() {
    for (const auto& decoration : temporaryAppearance)
        if (engine::GameObject* obj = decoration.Get()) obj->SetActive(false);
}

void AreaManagerBase::ShowTemporaryAppearance(int index) {
    if (engine::GameObject* obj = AreaObjectAt(temporaryAppearance, index)) obj->SetActive(true);
}

}  // namespace gg
