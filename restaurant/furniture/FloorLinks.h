#pragma once
// The registration and interactive lists of the cash desks, tables and garbage bins (what the furniture save
// components CashSave, TableSave and GarbageBinSave keep), scene-local, in registration order, holding Refs (a
// destroyed piece drops out). Each link is one call here, so the furniture does not depend on how the save
// components are built.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class CashDesk;
class Table;
class GarbageBin;

namespace floor {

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

}  // namespace floor
}  // namespace gg
