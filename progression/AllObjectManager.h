#pragma once
// AllObjectManager: the one place that knows a restaurant scene's built objects (panels and furniture) by their saved
// name. The loader fills `nowObject` in load order; build panels, the guided start and camera visits switch objects
// on, look them up or remove panels for good, and every change is written into the map's saved object list so the
// next load rebuilds the same scene. It owns nothing it lists: removing an entry destroys the object.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace gg {

class CarSave;
class CasherSave;
class CustomerSave;
class CustomerSpawner;
class PropsSpawner;
class RandomPropsManager;
class TakeAwayCustomerSpawner;

class AllObjectManager : public Singleton<AllObjectManager> {
public:
    /// Every object the loader created in this scene, in load order; each is named by its saved `Name`.
    std::vector<engine::Ref<engine::GameObject>> nowObject;
    engine::Ref<CustomerSpawner> customerSpawner;
    engine::Ref<CustomerSpawner> iceCustomerSpawner;
    /// A camera visit of the open build panel (the tip button) is running.
    bool isLookAtPanel = false;
    engine::Ref<RandomPropsManager> randomPropsManager;
    engine::Ref<PropsSpawner> propsSpawner;
    engine::Ref<TakeAwayCustomerSpawner> takeAwayCustomerSpawner;
    engine::Ref<CustomerSave> customerSave;
    engine::Ref<CustomerSave> iceCustomerSave;
    engine::Ref<CasherSave> casherSave;
    engine::Ref<CarSave> carSave;
    /// The hand-placed free props of the map.
    engine::Ref<engine::GameObject> freeProps;

    void Start() override;

    /// Finds the scene managers the registry hands out (also run by Start).
    void FindSceneManagers();

    /// Removes the first object named `name` for good: out of the list, recorded as destroyed, destroyed.
    void RemoveNowObjectListWithName(const std::string& name);
    /// The first listed object named exactly `name`, active or not; null when there is none.
    engine::GameObject* ReturnNowObjActiveWithName(std::string_view name) const;
    /// Switches on every listed object named `name` with its kind's first-creation effects and records it.
    void SetGameObjectActive(const std::string& name, bool isNeedTip);
    /// The first-creation effects of `name`'s kind (the text before the first "-") on `obj`.
    void SwitchComponentIsFirstCreate(engine::GameObject* obj, const std::string& name, bool isNeedTip);
    /// The tip button: a camera visit of the first active listed panel, unless one runs.
    void EnterGameLookAt();

    /// Sets an office's trigger area for the current map ("OfficeUpgrade" or "OfficeHR" in `name`).
    static void ApplyOfficeArea(engine::GameObject* obj, std::string_view name);
    /// The kind of a saved name: the text before the first "-", or the whole name.
    static std::string_view KindOf(std::string_view name);
    static float GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint);
    /// No path still being planned and less than 0.1 left to walk.
    static bool ReachedDestinationOrGaveUp(const engine::NavMeshAgent& agent);
    static bool ReachedDestinationOrGaveUp(bool pathPending, float remainingDistance);

private:
    static void Record(const std::string& name, bool isActive, bool isDestroy);
};

}  // namespace gg
