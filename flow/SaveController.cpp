/*
 * Reconnects long-lived save components to the managers of each newly loaded scene and empties the
 * old scene before it is left. The scene-loaded event drives the first half: the saves are
 * relinked, then the pools take their spawn parents from the managers those saves now point at,
 * and finally the camera bounds change. SceneLoadManager drives the second half by calling
 * BeforeSceneLoad after its save step. The start scene is ignored on load, and the battle scene
 * gets the relinking but neither the pool parents nor the camera bounds.
 */
#include "flow/SaveController.h"

#include "actors/CarManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/PackCustomerManager.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/WaiterManager.h"
#include "actors/save/CarSave.h"
#include "actors/save/CasherSave.h"
#include "actors/save/CustomerSave.h"
#include "actors/save/PackCustomerSave.h"
#include "actors/save/WaiterSave.h"
#include "core/PoolsManager.h"
#include "core/SceneIds.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/save/AreaSave.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "restaurant/save/CashSaveData.h"
#include "restaurant/save/PackSaveData.h"
#include "restaurant/save/SelfPackSaveData.h"
#include "restaurant/save/TableSaveData.h"
#include "restaurant/save/ToiletSaveData.h"

namespace gg {

namespace {

constexpr int kBattleScene = BuildIndex(SceneId::Battle);

// Covers the saves reached through Instance() whose GetSceneComponent takes no argument; a save
// that does not exist is skipped.
template <class T>
void Relink() {
    if (T* save = T::Instance()) save->GetSceneComponent();
}

// In both failure cases the pool keeps its previous objParent and a warning names the group. One
// missing spawn point therefore does not stop the other pools from being set.
void SetPoolParent(PoolsManager& pools, int index, engine::Transform* parent, const char* what) {
    PoolTool* tool = pools.Tool(index);
    if (!tool) {
        engine::Log::Warn("save controller: no pool tool at position {} for {}", index, what);
        return;
    }
    if (!parent) {
        engine::Log::Warn("save controller: the scene has no spawn point for {}", what);
        return;
    }
    tool->objParent = parent;
}

engine::Transform* TransformOf(engine::GameObject* go) {
    return go ? go->transform() : nullptr;
}

}  // namespace

void SaveController::Awake() {
    // The handler holds a Ref instead of a bare this, and does nothing once that reference no
    // longer yields the controller.
    engine::Ref<SaveController> self(this);
    sceneToken_ =
        engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (SaveController* controller = self.Get()) controller->OnSceneLoaded(scene, mode);
        });
    subscribed_ = true;
}

void SaveController::OnDestroy() {
    if (!subscribed_) return;
    // The engine may already be gone when the component is destroyed at shutdown; the token is
    // then simply dropped.
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->scenes().sceneLoaded().Unsubscribe(sceneToken_);
    subscribed_ = false;
}

void SaveController::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (scene.buildIndex() == BuildIndex(SceneId::Start)) return;

    // This link must be set before the pool section below, which reads the waiter spawn point
    // through it.
    if (WaiterSave* waiters = WaiterSave::Instance())
        waiters->waiterManager = engine::FindObjectOfType<WaiterManager>();
    Relink<PackCustomerSave>();
    casherSave = engine::FindObjectOfType<CasherSave>(true);
    if (CasherSave* c = casherSave.Get()) c->GetSceneComponent();
    carSave = engine::FindObjectOfType<CarSave>(true);
    if (CarSave* c = carSave.Get()) c->GetSceneComponent();
    // The flag selects the customer group: false for the ordinary customers, true for the
    // ice-cream ones. The same value has to go to Find and to GetSceneComponent.
    customerSave = CustomerSave::Find(false);
    if (CustomerSave* c = customerSave.Get()) c->GetSceneComponent(false);
    iceCustomerSave = CustomerSave::Find(true);
    if (CustomerSave* c = iceCustomerSave.Get()) c->GetSceneComponent(true);
    Relink<BurgerMachineSaveData>();
    Relink<CashSaveData>();
    Relink<TableSaveData>();
    Relink<SelfPackSaveData>();
    Relink<ToiletSaveData>();
    Relink<PackSaveData>();
    Relink<AreaSave>();

    // The test looks at the active scene, not at the scene passed in. Everything above has already
    // run for the battle as well.
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleScene) return;

    if (PoolsManager* pools = PoolsManager::Instance()) {
        // From here each lookup chain falls to null at its first missing link, and SetPoolParent
        // turns that null into a warning.
        WaiterSave* waiters = WaiterSave::Instance();
        WaiterManager* waiterManager = waiters ? waiters->waiterManager.Get() : nullptr;
        SetPoolParent(*pools, kWaiterPool, waiterManager ? waiterManager->createWaiterTran.Get() : nullptr, "waiters");
        CarManager* cars = carSave ? carSave->carManager.Get() : nullptr;
        SetPoolParent(*pools, kCarPool, cars ? cars->createTran.Get() : nullptr, "cars");
        // The take-away spawner is searched for in the scene directly, since no save component
        // linked above supplies it.
        auto* takeAway = engine::FindObjectOfType<TakeAwayCustomerSpawner>();
        SetPoolParent(*pools, kTakeAwayCustomerPool, takeAway ? takeAway->createTran.Get() : nullptr,
                      "take-away customers");
        CustomerSpawner* spawner = customerSave ? customerSave->customerSpawner.Get() : nullptr;
        // createPoint is a GameObject here, while the other spawn points are transforms already,
        // hence the null-tolerant TransformOf.
        SetPoolParent(*pools, kCustomerPool, spawner ? TransformOf(spawner->createPoint.Get()) : nullptr, "customers");
        CustomerSpawner* iceSpawner = iceCustomerSave ? iceCustomerSave->customerSpawner.Get() : nullptr;
        SetPoolParent(*pools, kIceCustomerPool, iceSpawner ? TransformOf(iceSpawner->createPoint.Get()) : nullptr,
                      "ice-cream customers");
        PackCustomerSave* packSave = PackCustomerSave::Instance();
        PackCustomerManager* pack = packSave ? packSave->packCustomerManager.Get() : nullptr;
        SetPoolParent(*pools, kPackCustomerPool, pack ? pack->createTran.Get() : nullptr, "pack customers");
    }

    if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->ChangeCinemaBounds();
}

void SaveController::BeforeSceneLoad() {
    // The battle has no restaurant pools set up by OnSceneLoaded, so leaving it clears nothing.
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleScene) return;
    if (WaiterSave* waiters = WaiterSave::Instance()) waiters->BeforeSceneLoad();
    AllObjectManager* all = AllObjectManager::Instance();
    CarSave* cars = all ? all->carSave.Get() : nullptr;
    CarManager* carManager = cars ? cars->carManager.Get() : nullptr;
    if (engine::Transform* createTran = carManager ? carManager->createTran.Get() : nullptr) {
        // The children are collected before the first Destroy, so the loop's index and
        // childCount() do not depend on when a destroyed child leaves its parent. If it left at
        // once, destroying child 0 of 3 would move child 1 to position 0 and the loop would step
        // over it.
        std::vector<engine::Ref<engine::GameObject>> children;
        for (int i = 0; i < createTran->childCount(); ++i) children.emplace_back(createTran->GetChild(i)->gameObject());
        for (auto& child : children) engine::Destroy(child.Get());
    }
    if (PoolsManager* pools = PoolsManager::Instance()) pools->Clear();
}

}  // namespace gg
