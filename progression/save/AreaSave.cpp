/*
 * Carries each restaurant map's area stage between the scene's area controller and the save data.
 * GetSceneComponent has to run in a scene before its controller can be reached; AreaOf and
 * CurrentArea then pick the reference by build index. Saving copies the controller's stage into
 * knownStage_ and from there into the record, and restoring goes the opposite way, ending in
 * CreateArea.
 */
#include "progression/save/AreaSave.h"

#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace gg {

namespace {
// The range checks below rely on these three being consecutive, and knownStage_ has four slots, so
// a restaurant index must stay at 3 or less.
constexpr int kHospital = BuildIndex(SceneId::Hospital);
constexpr int kHamburger = BuildIndex(SceneId::Hamburger);
constexpr int kFactory = BuildIndex(SceneId::Factory);
constexpr int kBattle = BuildIndex(SceneId::Battle);

int ActiveBuildIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex();
}
}  // namespace

void AreaSave::GetSceneComponent() {
    switch (ActiveBuildIndex()) {
        case kHamburger:
            hamburgerAera = engine::FindObjectOfType<CreateAreaManager>(true);
            break;
        case kHospital:
            hospitalArea = engine::FindObjectOfType<HospitalArea>(true);
            break;
        case kFactory:
            factoryArea = engine::FindObjectOfType<FactoryArea>(true);
            break;
        default:
            break;
    }
}

AreaManagerBase* AreaSave::AreaOf(int buildIndex) const {
    switch (buildIndex) {
        case kHamburger:
            return hamburgerAera.Get();
        case kHospital:
            return hospitalArea.Get();
        case kFactory:
            return factoryArea.Get();
        default:
            return nullptr;
    }
}

AreaManagerBase* AreaSave::CurrentArea() const {
    return AreaOf(ActiveBuildIndex());
}

// Takes one index per map because each area has its own particleFire list. The factory has no
// case, so fire stays null there.
void AreaSave::ActivateFire(int hamburgerIndex, int hospitalIndex) const {
    engine::GameObject* fire = nullptr;
    switch (ActiveBuildIndex()) {
        case kHamburger:
            if (const CreateAreaManager* area = hamburgerAera.Get())
                fire = AreaObjectAt(area->particleFire, hamburgerIndex);
            break;
        case kHospital:
            if (const HospitalArea* area = hospitalArea.Get()) fire = AreaObjectAt(area->particleFire, hospitalIndex);
            break;
        default:
            break;
    }
    if (fire) fire->SetActive(true);
}

// The key depends on the scene active at the time of the call, so a record is found again only
// while the same scene is active.
std::string AreaSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData AreaSave::GenerateSaveData() {
    GameSaveData data;
    const int index = ActiveBuildIndex();
    if (index == kBattle) return data;
    DataCollection::CreateAreaManagerDataDetails record;
    if (index >= kHospital && index <= kFactory) {
        if (const AreaManagerBase* area = AreaOf(index)) {
            // With the hamburger area at stage 4, slot 2 becomes 4 and the record gets 4. If a
            // later save finds no controller, slot 2 still supplies 4 instead of a reset to 0.
            knownStage_[static_cast<std::size_t>(index)] = area->activeIndex;
        } else {
            engine::Log::Warn("AreaSave: scene {} has no area controller; its last known stage is kept", index);
        }
        record.areaActiveIndex = knownStage_[static_cast<std::size_t>(index)];
    }
    data.CreateAreaManagerDataDict.emplace();
    data.CreateAreaManagerDataDict->emplace(GUID(), record);
    return data;
}

void AreaSave::RestoreData(const GameSaveData& saveData) {
    if (!saveData.CreateAreaManagerDataDict) return;
    const auto found = saveData.CreateAreaManagerDataDict->find(GUID());
    if (found == saveData.CreateAreaManagerDataDict->end()) return;
    const int stored = found->second.areaActiveIndex;
    const int index = ActiveBuildIndex();
    if (index < kHospital || index > kFactory) return;
    if (stored < 0 || stored >= kAreaStageCount) {
        engine::Log::Warn("AreaSave: stored area stage {} is not a stage; the scene keeps its own", stored);
        return;
    }
    // Remembered before the controller is looked up, so a restore without one still leaves the
    // right stage for the next save.
    knownStage_[static_cast<std::size_t>(index)] = stored;
    AreaManagerBase* area = AreaOf(index);
    if (!area) return;
    area->activeIndex = stored;
    area->CreateArea(stored);
}

}  // namespace gg
