#pragma once
// Keeps the persistent save components linked to the scene that is loaded: after each load it points them at the new
// scene's managers and points the pools' spawn parents at the new restaurant; before a restaurant is left it clears
// the scene's waiters, cars and pools.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

namespace gg {

class CasherSave;
class CarSave;
class CustomerSave;

class SaveController : public engine::Behaviour {
public:
    engine::Ref<CasherSave> casherSave;
    engine::Ref<CarSave> carSave;
    engine::Ref<CustomerSave> customerSave;
    engine::Ref<CustomerSave> iceCustomerSave;

    void Awake() override;
    void OnDestroy() override;

    /// Clears the scene's waiters, cars and pools; called by the scene loader right after the save.
    void BeforeSceneLoad();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    /// Pool positions whose spawn parents follow the scene.
    static constexpr int kWaiterPool = 5;
    static constexpr int kCarPool = 7;
    static constexpr int kTakeAwayCustomerPool = 8;
    static constexpr int kCustomerPool = 9;
    static constexpr int kIceCustomerPool = 10;
    static constexpr int kPackCustomerPool = 11;

private:
    engine::EventToken sceneToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace gg
