/*
 * Runs the money machine on the shared draw code of Supply, adding its prices, its table and a
 * single guarantee counter kept in ResourceData. ChooseEntry moves the counter on,
 * RefreshGuaranteeCount restarts it, and Refresh shows what is left.
 */
#include "equipment/SupplyNormal.h"

#include "data/PlayerPrefsKeys.h"
#include "data/config/GashaponFreeConfig.h"
#include "engine/time/Random.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/ResourceData.h"

namespace gg {
namespace {

constexpr int kGuaranteeA = 61001;
constexpr int kGuaranteeB = 61002;

int SceneIndex() {
    return PlayerPrefsKeys::ReadSceneIndex().value_or(1);
}

}  // namespace

// Prices depend on the scene: index 1 reads settings 49007 and 49010, and index 4 would already
// reach the ten-draw ids with its one-draw price. The threshold has to be loaded before Refresh
// subtracts from it.
void SupplyNormal::SetUp() {
    onePriceAmount = Setting(49006 + SceneIndex());
    tenPriceAmount = Setting(49009 + SceneIndex());
    minimumGuaranteeCount = Setting(49002);
    SetUpMachine(GashaponFreeConfig::StoredRows());
    Refresh();
}

int SupplyNormal::CurrencyId() const {
    return EquipmentPurse::kMoney;
}

void SupplyNormal::BtnOneOnclick() {
    Buy(onePriceAmount, false);
}
void SupplyNormal::BtnTenOnclick() {
    Buy(tenPriceAmount, true);
}
void SupplyNormal::OnePrizeDraw() {
    DrawOne();
}
void SupplyNormal::TenPrizeDraw() {
    DrawTen();
}

// The counter rises before the test, so with a threshold of 10 and a count of 0, nine draws go by
// weight and the tenth is forced. Without a store there is no guarantee, only the weighted pick.
int SupplyNormal::ChooseEntry() {
    ResourceData* store = ResourceData::Instance();
    if (!store) return GetGashaponID();
    store->guaranteeCount += 1;
    if (store->guaranteeCount == minimumGuaranteeCount) {
        store->guaranteeCount = 0;
        return engine::Random::Range(0, 2) == 0 ? kGuaranteeA : kGuaranteeB;
    }
    return GetGashaponID();
}

// An A entry that came by weight also restarts the run; after a forced one the counter is already
// 0.
void SupplyNormal::RefreshGuaranteeCount(int gashaponID) {
    if (gashaponID != kGuaranteeA && gashaponID != kGuaranteeB) return;
    if (ResourceData* store = ResourceData::Instance()) store->guaranteeCount = 0;
}

void SupplyNormal::Refresh() {
    const ResourceData* store = ResourceData::Instance();
    WriteGuarantee("1085", "A1", "<color=#6AF1FF><size=46>A</color></size>",
                   minimumGuaranteeCount - (store ? store->guaranteeCount : 0));
}

}  // namespace gg
