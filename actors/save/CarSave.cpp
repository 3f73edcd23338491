/*
 * Carries the car manager's isCreateCar switch into and out of GameSaveData, under a key built
 * from this object's DataGUID. GetSceneComponent has to run first in a scene, since saving and
 * restoring both work through the reference it stores.
 */
#include "actors/save/CarSave.h"

#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void CarSave::GetSceneComponent() {
    carManager = engine::FindObjectOfType<CarManager>(true);
}

std::string CarSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData CarSave::GenerateSaveData() {
    GameSaveData data;
    // The dictionary is created before the checks, so a save in the battle scene holds an empty
    // dictionary rather than none.
    data.CarManagerDataDict.emplace();
    const CarManager* cars = carManager.Get();
    if (engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle) || !cars) return data;
    DataCollection::NormalDataDetails details;
    details.isCreate = cars->isCreateCar;
    (*data.CarManagerDataDict)[GUID()] = details;
    return data;
}

void CarSave::RestoreData(const GameSaveData& saveData) {
    CarManager* cars = carManager.Get();
    if (!cars || !saveData.CarManagerDataDict) return;
    const auto found = saveData.CarManagerDataDict->find(GUID());
    if (found != saveData.CarManagerDataDict->end()) cars->isCreateCar = found->second.isCreate;
}

}  // namespace gg
