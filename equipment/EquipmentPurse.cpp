/*
 * Reads and spends goods by choosing a store from the id's range. Pay asks Covers, and through it
 * Held, before it touches a store, so both must sort ids in the same way.
 */
#include "equipment/EquipmentPurse.h"

#include <memory>

#include "data/GlobalData.h"
#include "equipment/ResourceData.h"

namespace gg {

int EquipmentPurse::Held(int id) {
    if (id == kMoney || id == kDiamond) {
        GlobalData* global = GlobalData::Instance();
        if (!global) return 0;
        return id == kMoney ? global->GetMoney() : global->GetDiamond();
    }
    const ResourceData* store = ResourceData::Instance();
    if (!store) return 0;
    // The higher range is tested first, since fragment ids also pass the blueprint test: 42005 is
    // a fragment, 41005 a blueprint, and anything lower is looked up as a reward.
    if (id >= kFirstFragment) return store->GetBluePrintFragmentDataCount(id);
    if (id >= kFirstBlueprint) return store->GetBluePrintDataCount(id);
    return store->GetRewardDataCount(id);
}

bool EquipmentPurse::Pay(int id, int amount) {
    if (amount <= 0) return true;
    // A positive amount is covered only if Held found its store, which is why the pointers below
    // are used without a null check.
    if (!Covers(id, amount)) return false;
    if (id == kMoney || id == kDiamond) {
        GlobalData* global = GlobalData::Instance();
        if (id == kMoney)
            global->SetMoney(-amount);
        else
            global->SetDiamond(-amount);
        return true;
    }
    ResourceData* store = ResourceData::Instance();
    if (id >= kFirstFragment) {
        store->ReduceBluePrintFragmentData(id, amount);
    } else if (id >= kFirstBlueprint) {
        // Blueprints are held one entry per id; spending one is spending the entry.
        store->ReduceBluePrintData(id);
    } else {
        // Spending is recorded as a reward with a negative count.
        store->AddRewardData(std::make_shared<RewardData>(RewardData{id, -amount}));
    }
    return true;
}

std::string EquipmentPurse::CostText(const std::string& held, const std::string& needed, bool covered) {
    return (covered ? "<color=green>" : "<color=red>") + held + "</color>/" + needed;
}

}  // namespace gg
