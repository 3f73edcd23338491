#pragma once
// A hamburger-restaurant floor for the desk, table and customer tests: the restaurant scene and pools, the customer
// pools, the customer templates and a recorder of the money the furniture drops.
#include <string>
#include <vector>

#include "actors/customer/Customer.h"
#include "core/PoolTool.h"
#include "core/PoolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantHud.h"
#include "restaurant/furniture/FloorLinks.h"
#include "scenes/prefabs/CustomerPrefabs.h"

namespace gg::testing {

struct MoneyCall {
    std::string kind;  // "create" or "rebuild"
    int addCount = 0;
    const engine::Transform* point = nullptr;
    int addValue = 0;
    int baseMoneyValue = 0;
    bool isVip = false;
    bool operator==(const MoneyCall&) const = default;
};

/// Records every sale the furniture reports to the money piles.
class MoneyRecorder : public IFloorServices {
public:
    void CreateMoney(int addCount, engine::Transform* t, int addValue, int baseMoneyValue, bool isVip) override {
        calls.push_back({"create", addCount, t, addValue, baseMoneyValue, isVip});
    }
    void RebuildMoney(int addCount, engine::Transform* t, int addValue) override {
        calls.push_back({"rebuild", addCount, t, addValue, 0, false});
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }
    std::vector<MoneyCall> calls;
};

/// A HUD with settable values.
class FakeHud : public IRestaurantHud {
public:
    int CurrentStartLevel() const override { return starLevel; }
    bool IsOpenEatFoodSpeed() const override { return boost; }
    bool IsOpenToilet() const override { return false; }
    int starLevel = 1;
    bool boost = false;
};

class CustomerWorld : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        floor::ClearRegistries();
        floor::SetServices(&money);
        RestaurantHud::SetCurrent(&hud);
        RegisterCustomerPrefabs();
        HudLink::updateTip = [this](const std::string& key) { tips.push_back(key); };
    }
    void TearDown() override {
        floor::SetServices(nullptr);
        RestaurantHud::SetCurrent(nullptr);
        floor::ClearRegistries();
        RestaurantTest::TearDown();
    }

    /// The hamburger restaurant with customer pools added after the item pools.
    void EnterFloor(int buildIndex = 2) {
        EnterScene(buildIndex);
        for (const char* name : {"BurgerCustomer", "IceCustomer"}) {
            engine::GameObject* go = engine::GameObject::Create(std::string(name) + "Pool", pools->transform());
            auto* tool = go->AddComponent<PoolTool>();
            tool->objTemplate = engine::Prefab{name};
            tool->ReBuildPools();
            pools->poolTools.emplace_back(tool);
        }
    }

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

    MoneyRecorder money;
    FakeHud hud;
    std::vector<std::string> tips;
};

}  // namespace gg::testing
