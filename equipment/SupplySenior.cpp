/*
 * Runs the diamond machine on the shared draw code of Supply with two guarantee counters in
 * ResourceData, one for the S pair and one for the SSS pair. ChooseEntry moves both counters on
 * and may force an entry, while the two count methods take the drawn id and restart what it
 * satisfied. The per-entry counts in the table are separate from the guarantee counters.
 */
#include "equipment/SupplySenior.h"

#include "data/config/GashaponPayConfig.h"
#include "engine/time/Random.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/ResourceData.h"

namespace gg {
namespace {

constexpr int kTopA = 60001;
constexpr int kTopB = 60002;
constexpr int kHighA = 60004;
constexpr int kHighB = 60005;

bool IsTop(int id) {
    return id == kTopA || id == kTopB;
}
bool IsHigh(int id) {
    return id == kHighA || id == kHighB;
}

}  // namespace

void SupplySenior::SetUp() {
    onePriceAmount = Setting(49005);
    tenPriceAmount = Setting(49006);
    minimumGuaranteeCount = Setting(49004);
    seniorGuaranteeCount = Setting(49003);
    SetUpMachine(GashaponPayConfig::StoredRows());
    Refresh();
}

int SupplySenior::CurrencyId() const {
    return EquipmentPurse::kDiamond;
}

void SupplySenior::BtnOneOnclick() {
    Buy(onePriceAmount, false);
}
void SupplySenior::BtnTenOnclick() {
    Buy(tenPriceAmount, true);
}
void SupplySenior::OnePrizeDraw() {
    DrawOne();
}
void SupplySenior::TenPrizeDraw() {
    DrawTen();
}

// The S guarantee is tested first and leaves the SSS counter alone, so when both fall due the SSS
// entry comes one draw later. With limits 10 and 60, draw 60 forces an S entry while the SSS
// counter stays at 60; draw 61 raises it to 61, which is not below 60, and forces the SSS entry.
int SupplySenior::ChooseEntry() {
    ResourceData* store = ResourceData::Instance();
    if (!store) return GetGashaponID();
    store->seniorGuaranteeCount += 1;
    store->normalGuaranteeCount += 1;
    if (store->normalGuaranteeCount >= minimumGuaranteeCount) {
        store->normalGuaranteeCount = 0;
        return engine::Random::Range(0, 2) == 0 ? kHighA : kHighB;
    }
    if (store->seniorGuaranteeCount < seniorGuaranteeCount) return GetGashaponID();
    store->seniorGuaranteeCount = 0;
    return engine::Random::Range(0, 2) == 0 ? kTopA : kTopB;
}

// Entries are handled in pairs: drawing 60001 also clears the count of 60002. A draw from one pair
// leaves the other pair's counts as they are, and only a draw outside both pairs raises the four
// counts. Ids absent from the table are skipped.
void SupplySenior::RefreshGashaponDetailsCount(int gashaponID) {
    const auto set = [this](int id, bool reset) {
        if (GashaponDetails* entry = GashaponDetailsWithID(id)) entry->count = reset ? 0 : entry->count + 1;
    };
    if (IsTop(gashaponID)) {
        set(kTopA, true);
        set(kTopB, true);
    } else if (IsHigh(gashaponID)) {
        set(kHighA, true);
        set(kHighB, true);
    } else {
        for (int id : {kTopA, kTopB, kHighA, kHighB}) set(id, false);
    }
}

// Each pair restarts only its own counter, so a lucky SSS entry does not delay the next S
// guarantee.
void SupplySenior::RefreshGuaranteeCount(int gashaponID) {
    ResourceData* store = ResourceData::Instance();
    if (!store) return;
    if (IsTop(gashaponID)) store->seniorGuaranteeCount = 0;
    if (IsHigh(gashaponID)) store->normalGuaranteeCount = 0;
}

// Only the SSS guarantee is shown: with a limit of 60 and a counter of 12 the line says 48 draws
// are left.
void SupplySenior::Refresh() {
    const ResourceData* store = ResourceData::Instance();
    WriteGuarantee("1057", "SSS", "<color=#6AF1FF><size=46>SSS</color></size>",
                   seniorGuaranteeCount - (store ? store->seniorGuaranteeCount : 0));
}

}  // namespace gg
