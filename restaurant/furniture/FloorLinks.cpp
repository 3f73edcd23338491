/*
 * Keeps the floor's pieces in one static set of lists: those registered and, for desks and tables,
 * those currently interactive. Every read first prunes the Refs of destroyed pieces, so counts and
 * indexes cover living ones. The UpdateAll functions make the registered pieces recompute their
 * status.
 */
#include "restaurant/furniture/FloorLinks.h"

#include <algorithm>

#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/Table.h"

namespace gg::floor {

namespace {

struct Registries {
    std::vector<engine::Ref<CashDesk>> desks;
    std::vector<engine::Ref<CashDesk>> interactiveDesks;
    std::vector<engine::Ref<Table>> tables;
    std::vector<engine::Ref<Table>> interactiveTables;
    std::vector<engine::Ref<GarbageBin>> bins;
};

Registries& Reg() {
    static Registries r;
    return r;
}

template <class T>
void Prune(std::vector<engine::Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
}

// Repeating a call is harmless: a piece already listed keeps its place and is not added twice, and
// removing one that is not listed changes nothing.
template <class T>
void SetListed(std::vector<engine::Ref<T>>& list, T* piece, bool listed) {
    Prune(list);
    auto it = std::find(list.begin(), list.end(), engine::Ref<T>(piece));
    if (listed && it == list.end()) list.emplace_back(piece);
    if (!listed && it != list.end()) list.erase(it);
}

// Indexes count living pieces and can shift: with A, B and C registered and A destroyed, index 0
// gives B and index 2 gives null.
template <class T>
T* At(std::vector<engine::Ref<T>>& list, int index) {
    Prune(list);
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

void RegisterCashDesk(CashDesk* desk) {
    if (desk) Reg().desks.emplace_back(desk);
}
CashDesk* RegisteredCashDesk(int index) {
    return At(Reg().desks, index);
}
int RegisteredCashDeskCount() {
    Prune(Reg().desks);
    return static_cast<int>(Reg().desks.size());
}
void SetCashDeskListed(CashDesk* desk, bool listed) {
    SetListed(Reg().interactiveDesks, desk, listed);
}
// The result refers to the live list, which later calls prune and change, so copy it before a loop
// that may list or unlist desks.
const std::vector<engine::Ref<CashDesk>>& InteractiveCashDeskList() {
    Prune(Reg().interactiveDesks);
    return Reg().interactiveDesks;
}
void UpdateAllCashDeskStatus() {
    Prune(Reg().desks);
    // Loops over a copy, so a status update that changes the registry cannot invalidate the
    // iteration; the test inside skips a desk destroyed during the loop.
    auto copy = Reg().desks;
    for (auto& d : copy)
        if (d) d->GetFurnitureStatusAndWaiter();
}

void RegisterTable(Table* table) {
    if (table) Reg().tables.emplace_back(table);
}
Table* RegisteredTable(int index) {
    return At(Reg().tables, index);
}
void SetTableListed(Table* table, bool listed) {
    SetListed(Reg().interactiveTables, table, listed);
}
const std::vector<engine::Ref<Table>>& InteractiveTableList() {
    Prune(Reg().interactiveTables);
    return Reg().interactiveTables;
}
void UpdateAllTableStatus() {
    Prune(Reg().tables);
    auto copy = Reg().tables;
    for (auto& t : copy)
        if (t) t->GetFurnitureStatusAndWaiter();
}

void RegisterGarbageBin(GarbageBin* bin) {
    if (bin) Reg().bins.emplace_back(bin);
}
GarbageBin* FirstGarbageBin() {
    return At(Reg().bins, 0);
}

void ClearRegistries() {
    Reg() = Registries{};
}

}  // namespace gg::floor
