#pragma once
// What the cash desks, tables and customers need of the floor's shared services: the desks' and tables' registration
// and interactive lists (kept by the furniture save components) and the money piles. Each link is one call here, so
// the furniture does not depend on how those services are built.
//
// The registries live here, scene-local, ordered by registration, holding Refs (a destroyed piece drops out). The
// money links go to the installed IFloorServices (the money piles); without one no money is dropped (logged once).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class CashDesk;
class Table;
class GarbageBin;

/// The money piles, as the furniture calls them.
class IFloorServices {
public:
    virtual ~IFloorServices() = default;
    /// A sale: lays up to `addCount` notes on the pile at `moneyCreateTran` and adds the sale's value.
    virtual void CreateMoney(int addCount, engine::Transform* moneyCreateTran, int addValue, int baseMoneyValue,
                             bool isVip) = 0;
    /// The same laying without the sale bonuses; adds exactly `addValue`.
    virtual void RebuildMoney(int addCount, engine::Transform* moneyCreateTran, int addValue) = 0;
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
