#pragma once
// The waiters' save: the three upgrade sums of the scene's waiter manager, and the re-creation of the waiters after
// a restore. One second after the restore the wanted count is set; then the waiters still missing appear one every
// 2 s, each walking out of the staff room. Leaving the scene cancels all of it and removes the waiters.
#include <string>

#include "actors/WaiterManager.h"
#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"

namespace gg {

class WaiterSave : public Singleton<WaiterSave>, public ISaveable {
public:
    engine::Ref<WaiterManager> waiterManager;
    /// Waiters are being re-created.
    bool isInitWaiter = false;
    int initWaiterCount = 0;
    /// Seconds since the last one.
    float time = 0;

    void Start() override { RegisterSaveable(); }
    void Update() override;

    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
    /// Stops re-creating waiters and removes the scene's waiters.
    void BeforeSceneLoad();

    static constexpr float kRestoreDelay = 1.0f;
    static constexpr float kBetweenWaiters = 2.0f;

private:
    void AfterRestoreDelay();
    /// Seconds left before the wanted count is set after a restore; below 0 when none is pending.
    float restoreDelay_ = -1;
};

}  // namespace gg
