/*
 * Stores the waiter manager's three upgrade sums and, after a restore, brings the waiters back
 * step by step. RestoreData clamps the sums and starts a delay, Update counts it down, and
 * AfterRestoreDelay asks the manager for the wanted count. Update then creates one waiter per
 * interval until initWaiterCount runs out or the manager has enough. BeforeSceneLoad has to run
 * while the old scene's manager is still linked, since it finds the waiters through that
 * reference.
 */
#include "actors/save/WaiterSave.h"

#include <algorithm>
#include <vector>

#include "actors/Waiter.h"
#include "actors/waiter/WaiterFSM.h"
#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace gg {

std::string WaiterSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData WaiterSave::GenerateSaveData() {
    GameSaveData data;
    data.WaiterManagerDataDict.emplace();
    const WaiterManager* m = waiterManager.Get();
    if (!m || engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle)) return data;
    (*data.WaiterManagerDataDict)[GUID()] = {m->waiterUpgradeCumulativeCount, m->waiterUpgradeCumulativeSpeed,
                                             m->waiterUpgradeCumulativeCapacity};
    return data;
}

void WaiterSave::RestoreData(const GameSaveData& saveData) {
    WaiterManager* m = waiterManager.Get();
    if (!m || !saveData.WaiterManagerDataDict) return;
    const auto found = saveData.WaiterManagerDataDict->find(GUID());
    if (found == saveData.WaiterManagerDataDict->end()) return;
    const auto& stored = found->second;
    // Stored sums are outside input: they stay within what the staff office's rows can add.
    m->waiterUpgradeCumulativeCount =
        std::clamp(stored.waiterUpgradeCumulativeCount, 0, WaiterManager::kMostCountUpgrades);
    m->waiterUpgradeCumulativeSpeed =
        std::clamp(stored.waiterUpgradeCumulativeSpeed, 0.0f,
                   WaiterManager::kSpeedPerUpgrade * static_cast<float>(WaiterManager::kMostSpeedUpgrades));
    m->waiterUpgradeCumulativeCapacity =
        std::clamp(stored.waiterUpgradeCumulativeCapacity, 0, WaiterManager::kMostCapacityUpgrades);
    // Only arms the countdown in Update; no waiter is created here. A second restore during the
    // delay starts the countdown again.
    restoreDelay_ = kRestoreDelay;
}

void WaiterSave::AfterRestoreDelay() {
    WaiterManager* m = waiterManager.Get();
    if (!m) return;
    m->waiterAllCount = m->WantedCount();
    if (m->waiterAllCount != 0) {
        isInitWaiter = true;
        initWaiterCount = m->waiterAllCount;
    }
}

void WaiterSave::Update() {
    if (restoreDelay_ >= 0) {
        restoreDelay_ -= engine::Time::deltaTime();
        if (restoreDelay_ < 0) AfterRestoreDelay();
    }
    if (!isInitWaiter) return;
    WaiterManager* m = waiterManager.Get();
    // Only the waiters still missing: an upgrade may have created some meanwhile.
    if (initWaiterCount < 1 || (m && m->currentWaiterCount >= m->waiterAllCount)) {
        isInitWaiter = false;
        return;
    }
    // The first waiter waits out this interval too: after a 1 s delay it appears about 3 s after
    // the restore, and the next at about 5 s.
    if (time < kBetweenWaiters) {
        time += engine::Time::deltaTime();
        return;
    }
    if (!m) return;
    Waiter* waiter = m->CreateOneWaiter();
    // A failed creation changes neither time nor initWaiterCount, so the next frame tries again.
    if (!waiter) return;
    waiter->ChangeSpeed(m->Speed());
    if (waiter->waiterFSM) waiter->waiterFSM->ChangeFSMStatus(WaiterState::LeavingRoom);
    --initWaiterCount;
    time = 0;
}

void WaiterSave::BeforeSceneLoad() {
    isInitWaiter = false;
    restoreDelay_ = -1;
    time = 0;
    WaiterManager* m = waiterManager.Get();
    if (!m || !m->createWaiterTran) return;
    // The children are collected before any is removed, so a removal cannot shift the indices that
    // GetChild is walking.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < m->createWaiterTran->childCount(); ++i)
        children.push_back(m->createWaiterTran->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) {
        if (Waiter* w = child->GetComponent<Waiter>()) w->ClearJob();
        child->SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace gg
