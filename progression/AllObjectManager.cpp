/*
 * Finds objects by exact name in nowObject and pairs each switch or removal with a Record call, so
 * the saved row and the scene agree. SetGameObjectActive applies the effects of the object's kind
 * and then activates it; RemoveNowObjectListWithName unlists, records and destroys. The kind is
 * the name's prefix as cut by KindOf, and it selects the case in SwitchComponentIsFirstCreate.
 * Both changes ask for a rebuild of the floor navigation, since the set of obstacles may differ
 * afterwards.
 */
#include "progression/AllObjectManager.h"

#include <cmath>

#include "actors/CarManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/PackCustomerManager.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/save/CarSave.h"
#include "actors/save/CasherSave.h"
#include "actors/save/CustomerSave.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "progression/CameraLookAtManager.h"
#include "restaurant/FloorNavigation.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Door.h"
#include "restaurant/furniture/FurnitureManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/Table.h"

namespace gg {

using engine::GameObject;

namespace {

// The pointer must not be null, which SwitchComponentIsFirstCreate checks before it calls this. An
// object without a FurnitureManager is left as it is.
void MarkNew(GameObject* obj) {
    if (auto* piece = obj->GetComponent<FurnitureManager>()) piece->isFirstCreate = true;
}

bool IsTableKind(std::string_view kind) {
    // "HighTable"/"IceHighTable" are the kinds every table and save uses; high tables would otherwise never be
    // built new.
    for (std::string_view k :
         {"TableTwo", "TableFour", "Sofa", "HighTable", "IceTableTwo", "IceTableFour", "IceSofa", "IceHighTable"})
        if (kind == k) return true;
    return false;
}

}  // namespace

void AllObjectManager::Start() {
    FindSceneManagers();
}

// Each result replaces the old reference, even with null when the scene has no such object. The
// two customer spawners and freeProps are not searched for and keep the values they were given.
void AllObjectManager::FindSceneManagers() {
    randomPropsManager = engine::FindObjectOfType<RandomPropsManager>();
    propsSpawner = engine::FindObjectOfType<PropsSpawner>();
    takeAwayCustomerSpawner = engine::FindObjectOfType<TakeAwayCustomerSpawner>();
    casherSave = engine::FindObjectOfType<CasherSave>();
    carSave = engine::FindObjectOfType<CarSave>();
    customerSave = CustomerSave::Find(false);
    iceCustomerSave = CustomerSave::Find(true);
}

// The result points into the text behind `name`, so it must not outlive that string. "TableTwo-03"
// gives "TableTwo".
std::string_view AllObjectManager::KindOf(std::string_view name) {
    const auto dash = name.find('-');
    return dash == std::string_view::npos ? name : name.substr(0, dash);
}

// The row holds its values as text, hence "1" and "0". ID and position stay at the row's defaults,
// and the starting money is written as "0". Without an AppConfig nothing is recorded, but the
// caller's change to the object still takes place.
void AllObjectManager::Record(const std::string& name, bool isActive, bool isDestroy) {
    AppConfig* config = AppConfig::Instance();
    if (!config) return;
    DataCollection::InitialDataDetailsJson row;
    row.Name = name;
    row.IsActive = isActive ? "1" : "0";
    row.IsDestroy = isDestroy ? "1" : "0";
    row.StartMoney = "0";
    config->SetInitialDataDetailsJson(engine::SceneManager::GetActiveScene().buildIndex(), row);
}

void AllObjectManager::RemoveNowObjectListWithName(const std::string& name) {
    for (auto it = nowObject.begin(); it != nowObject.end(); ++it) {
        GameObject* obj = it->Get();
        if (!obj || obj->name() != name) continue;
        // Erasing invalidates the iterator, which is fine only because obj was read before and the
        // function returns without another loop step. Only the first match is removed.
        nowObject.erase(it);
        // Recorded before the save is requested, so the request already covers this removal.
        Record(name, false, true);
        // Gone for good (a paid panel, the collected starting money): kept even if the process dies soon after.
        SaveLoadManager::RequestSave();
        engine::Destroy(obj);
        FloorNavigation::RequestRebuild();
        return;
    }
}

GameObject* AllObjectManager::ReturnNowObjActiveWithName(std::string_view name) const {
    for (const auto& ref : nowObject)
        if (GameObject* obj = ref.Get(); obj && obj->name() == name) return obj;
    return nullptr;
}

void AllObjectManager::SetGameObjectActive(const std::string& name, bool isNeedTip) {
    // Copy first: the effects may start loops or visits that touch the list.
    const std::vector<engine::Ref<GameObject>> listed = nowObject;
    for (const auto& ref : listed) {
        GameObject* obj = ref.Get();
        if (!obj || obj->name() != name) continue;
        // Runs before the activation, so the first-creation and tip flags are in place by the time
        // the object becomes active.
        SwitchComponentIsFirstCreate(obj, std::string(KindOf(name)), isNeedTip);
        obj->SetActive(true);
        Record(name, true, false);
        HudLink::UpdateTip("9999");
        FloorNavigation::RequestRebuild();
    }
}

void AllObjectManager::SwitchComponentIsFirstCreate(GameObject* obj, const std::string& name, bool isNeedTip) {
    if (!obj) return;
    // Callers may pass a full name or a bare kind: KindOf("Cash-01") and KindOf("Cash") both give
    // "Cash".
    const std::string_view kind = KindOf(name);
    if (IsTableKind(kind)) {
        if (auto* table = obj->GetComponent<Table>()) {
            table->isFirstCreate = true;
            // Only "TableTwo" takes over the caller's tip choice; the other table kinds keep the
            // value they have.
            if (kind == "TableTwo") table->isNeedTip = isNeedTip;
        }
    } else if (kind == "Cash" || kind == "ICash") {
        if (auto* desk = obj->GetComponent<CashDesk>()) {
            desk->isFirstCreate = true;
            // "ICash" shares this branch but gets no first tip, and below it starts the ice cream
            // customers' spawner instead.
            if (kind == "Cash") desk->isFirstTip = true;
        }
        // SpawnCustomer keeps a loop that already runs, so switching a desk on twice spawns no second stream.
        if (CustomerSpawner* spawner = (kind == "Cash" ? customerSpawner : iceCustomerSpawner).Get())
            spawner->SpawnCustomer();
    } else if (kind == "HamburgerMachine" || kind == "IceCreamMachine") {
        if (auto* machine = obj->GetComponent<HamburgerMachine>()) {
            // The number is looked for in the object's own name, because the kind has lost it:
            // "HamburgerMachine-01" gets the tip, "HamburgerMachine-02" does not.
            if (kind == "HamburgerMachine" && obj->name().find("01") != std::string::npos) machine->isFirstTip = true;
            machine->isFirstCreate = true;
        }
    } else if (kind == "PackTable" || kind == "SelfPack" || kind == "Door") {
        MarkNew(obj);
        // The three kinds share this branch, so the component is tested: an object without a Door
        // simply skips the fire.
        if (auto* door = obj->GetComponent<Door>(); door && door->fire) door->fire->SetActive(true);
        if (kind == "SelfPack")
            if (auto* packs = engine::FindObjectOfType<PackCustomerManager>()) packs->isCreatePackCustomer = true;
    } else if (kind == "PackCashDesk") {
        MarkNew(obj);
        if (auto* cars = engine::FindObjectOfType<CarManager>()) cars->isCreateCar = true;
    } else if (kind == "OfficeUpgrade" || kind == "OfficeHR") {
        ApplyOfficeArea(obj, kind);
    }
}

// Gives the office's trigger an offset (x, y) and a size (w, h) from fixed values per map. The map
// flags are tested in the order hospital, hamburger, factory and the first one set wins; with none
// set the trigger keeps its area. On the hospital map "OfficeHR" gets offset (0.18, 0.25) and size
// 3 by 1.5.
void AllObjectManager::ApplyOfficeArea(GameObject* obj, std::string_view name) {
    Office* office = obj ? obj->GetComponent<Office>() : nullptr;
    const AppConfig* config = AppConfig::Instance();
    if (!office || !config) return;
    struct Area {
        float x, y, w, h;
    };
    const bool upgrade = name.find("OfficeUpgrade") != std::string_view::npos;
    if (!upgrade && name.find("OfficeHR") == std::string_view::npos) return;
    Area area{};
    if (config->isMap_Hospital)
        area = upgrade ? Area{-0.13f, 0.6f, 3, 1.5f} : Area{0.18f, 0.25f, 3, 1.5f};
    else if (config->isMap_Hamburger)
        area = upgrade ? Area{0, 0.2f, 4, 2.1f} : Area{0, 0, 4, 2};
    else if (config->isMap_Factory)
        area = upgrade ? Area{0.1f, 0.2f, 3.7f, 2.1f} : Area{0, 0, 4.3f, 2.15f};
    else
        return;
    office->SetCollOffSet(area.x, area.y);
    office->SetCollSize(area.w, area.h);
}

void AllObjectManager::EnterGameLookAt() {
    if (isLookAtPanel) return;
    for (const auto& ref : nowObject) {
        GameObject* obj = ref.Get();
        if (!obj || obj->tag != "Panel" || !obj->activeSelf()) continue;
        // Raised before the visit starts, because CameraLookAtManager lowers it when the visit
        // ends. Without a camera manager nothing would lower it and every later call would return
        // at the top, so the else branch does it.
        isLookAtPanel = true;
        if (CameraLookAtManager* camera = CameraLookAtManager::Instance())
            camera->LookAtObj(obj->name(), nullptr, nullptr);
        else
            isLookAtPanel = false;
        return;
    }
}

float AllObjectManager::GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint) {
    const float dx = startPoint.x - endPoint.x;
    const float dy = startPoint.y - endPoint.y;
    const float dz = startPoint.z - endPoint.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool AllObjectManager::ReachedDestinationOrGaveUp(const engine::NavMeshAgent& agent) {
    return ReachedDestinationOrGaveUp(agent.pathPending(), agent.remainingDistance());
}

// While a path is being planned the distance does not yet describe the new destination, so a
// pending path always means not arrived. The limit is exclusive: 0.05 counts as arrived, 0.1 does
// not.
bool AllObjectManager::ReachedDestinationOrGaveUp(bool pathPending, float remainingDistance) {
    return !pathPending && remainingDistance < 0.1f;
}

}  // namespace gg
