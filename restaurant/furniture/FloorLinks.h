#pragma once
// What the cash desks, tables and customers need of the floor's shared services: the desks' and tables' registration
// and interactive lists (kept by the furniture save components), the money piles, the player's carried stack and the
// food points. Each link is one call here, so the furniture does not depend on how those services are built.
//
// The registries live here, scene-local, ordered by registration, holding Refs (a destroyed piece drops out). The
// money, carried-stack and food-point links go to the installed IFloorServices; without one, no money is dropped,
// the player carries nothing and food points are the origin (each logged once per run).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class CashDesk;
class Table;
class GarbageBin;

/// The floor services the furniture and customers call.
class IFloorServices {
public:
    virtual ~IFloorServices() = default;
    /// A sale: lays up to `addCount` notes on the pile at `moneyCreateTran` and adds the sale's value.
    virtual void CreateMoney(int addCount, engine::Transform* moneyCreateTran, int addValue, int baseMoneyValue,
                             bool isVip) = 0;
    /// The same laying without the sale bonuses; adds exactly `addValue`.
    virtual void RebuildMoney(int addCount, engine::Transform* moneyCreateTran, int addValue) = 0;
    /// Number of items the player carries.
    virtual int PlayerCarriedCount() const = 0;
    /// The player's top item is garbage (its object name contains "Garbage").
    virtual bool PlayerTopIsGarbage() const = 0;
    /// The player's stack takes one garbage item flying from `from`.
    virtual void PlayerAddGarbage(const engine::Vector3& from) = 0;
    /// Sets the carried stack's `isGarbage` flag.
    virtual void SetPlayerIsGarbage() = 0;
    /// The local hand position of item `index` of point set `pointSet` for item type `type`.
    virtual engine::Vector3 GetSceneResourceNoVehiclePoint(int type, int pointSet, int index) const = 0;
};

namespace floor {

void SetServices(IFloorServices* services);
IFloorServices* Services();

// Cash desks (CashSave's registration and InteractiveCashDeskList).
void RegisterCashDesk(CashDesk* desk);
CashDesk* RegisteredCashDesk(int index);
int RegisteredCashDeskCount();
void SetCashDeskListed(CashDesk* desk, bool listed);
const std::vector<engine::Ref<CashDesk>>& InteractiveCashDeskList();
/// Every registered desk recomputes its status, in registration order.
void UpdateAllCashDeskStatus();

// Tables (TableSave's registration and InteractiveTableList).
void RegisterTable(Table* table);
Table* RegisteredTable(int index);
void SetTableListed(Table* table, bool listed);
const std::vector<engine::Ref<Table>>& InteractiveTableList();
void UpdateAllTableStatus();

// Garbage bins (GarbageBinSave's garbageBinList).
void RegisterGarbageBin(GarbageBin* bin);
GarbageBin* FirstGarbageBin();

/// Forgets every registration (a new scene).
void ClearRegistries();

void CreateMoney(int addCount, engine::Transform* moneyCreateTran, int addValue, int baseMoneyValue, bool isVip);
void RebuildMoney(int addCount, engine::Transform* moneyCreateTran, int addValue);

}  // namespace floor
}  // namespace gg
