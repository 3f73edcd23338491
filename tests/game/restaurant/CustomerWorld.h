#pragma once
// A hamburger-restaurant floor for the desk, table and customer tests: the restaurant scene and pools, the furniture
// saves, the customer pools, the customer and furniture templates and the money piles.
#include <string>
#include <vector>

#include "actors/customer/Customer.h"
#include "core/HudLink.h"
#include "core/PoolTool.h"
#include "core/PoolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/restaurant/RestaurantFixture.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/TableSave.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/FurnitureSavePrefabs.h"
#include "scenes/prefabs/PackPrefabs.h"

namespace gg::testing {

class CustomerWorld : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        RegisterCustomerPrefabs();
        RegisterFurniturePrefabs();
        RegisterPackPrefabs();
        hud.updateTip = [this](const std::string& key) { tips.push_back(key); };
    }
    void TearDown() override { RestaurantTest::TearDown(); }

    /// The hamburger restaurant with its furniture saves, and customer, car and cashier pools after the item pools.
    void EnterFloor(int buildIndex = 2) {
        EnterScene(buildIndex);
        saves = BuildFurnitureSaves();
        for (const char* name : {"BurgerCustomer", "IceCustomer", "Car", "Casher"}) {
            engine::GameObject* go = engine::GameObject::Create(std::string(name) + "Pool", pools->transform());
            auto* tool = go->AddComponent<PoolTool>();
            tool->objTemplate = engine::Prefab{name};
            tool->ReBuildPools();
            pools->poolTools.emplace_back(tool);
        }
        moneyManager = engine::GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
        for (auto* part : {&moneyManager->money01, &moneyManager->money02, &moneyManager->money03}) {
            engine::GameObject* go = engine::GameObject::Create("Effect", moneyManager->transform());
            go->SetActive(false);
            *part = go;
        }
    }

    /// The value and the banknotes of the pile at `point`.
    static int PileValue(const engine::Transform* point) {
        const MoneyCollider* pile = point ? point->gameObject()->GetComponent<MoneyCollider>() : nullptr;
        return pile ? pile->accumulatedMoney : -1;
    }
    static int PileNotes(const engine::Transform* point) { return point ? point->childCount() : -1; }

    template <class T>
    T* Build(const std::string& prefab, engine::Vector3 at) {
        engine::GameObject* go = engine::PrefabRegistry::Build(prefab, nullptr, {}, &at);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// A burger item standing at `at`, as the player would hand it in.
    engine::GameObject* Item(const std::string& kind, engine::Vector3 at = {}) {
        engine::GameObject* go = pools->GetObjectFromPoolWithName(kind);
        go->transform()->SetPosition(at);
        return go;
    }

    MoneyManager* moneyManager = nullptr;
    FurnitureSaves saves;
    std::vector<std::string> tips;
};

}  // namespace gg::testing
