/*
 * Runs one draw machine, from its buttons to the prizes handed to SupplyDetails. SetUpMachine
 * fills the entries and connects the buttons, Buy checks the purse and starts a draw, and
 * SingleDraw picks an entry, turns it into a prize id and amount, and then updates the counters.
 * The weights depend on each entry's count, so one draw can change the odds of the next.
 */
#include "equipment/Supply.h"

#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/StringUtils.h"
#include "data/config/ConfigText.h"
#include "data/config/SynthesisConfig.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/ProbabilityPanel.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/SupplyDetails.h"
#include "equipment/SupplyManager.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

constexpr int kTenDraw = 10;

// An initial weight of 10 with an increment of 2 and a count of 3 gives 16. An entry without a
// table row weighs 0 and so cannot be drawn.
int Weight(const GashaponDetails& entry) {
    return entry.gashapon ? entry.gashapon->InitialWeight + entry.gashapon->IncrementalWeight * entry.count : 0;
}

}  // namespace

// The fraction is cut off, so 2.9 reads as 2; a missing row reads as 0.
int Supply::Setting(int id) {
    const auto row = RowOf<SynthesisConfig, &Synthesis::ID>(id);
    return row ? static_cast<int>(row->Value) : 0;
}

void Supply::RefreshGashaponsTotalWeight() {
    totalWeight = 0;
    for (const GashaponDetails& entry : gashapons) totalWeight += Weight(entry);
}

int Supply::GetGashaponID() {
    // Summed again before each pick, since the counts behind the weights may have changed since
    // the last one.
    RefreshGashaponsTotalWeight();
    if (totalWeight <= 0) return -1;
    // The upper bound is excluded. Weights 5, 3 and 2 make a total of 10: draws 0 to 4 take the
    // first entry, 5 to 7 the second, 8 and 9 the third.
    const int r = engine::Random::Range(0, totalWeight);
    int sum = 0;
    for (const GashaponDetails& entry : gashapons) {
        sum += Weight(entry);
        // An entry without a row adds nothing to the sum, so this test cannot first become true on
        // it and the row pointer is set here.
        if (r < sum) return entry.gashapon->ID;
    }
    return -1;
}

// The pointer goes into the vector itself, so it is valid only until the entries are refilled.
GashaponDetails* Supply::GashaponDetailsWithID(int gashaponID) {
    for (GashaponDetails& entry : gashapons)
        if (entry.gashapon && entry.gashapon->ID == gashaponID) return &entry;
    return nullptr;
}

int Supply::GetPool(int gashaponID) const {
    for (const GashaponDetails& entry : gashapons) {
        if (!entry.gashapon || entry.gashapon->ID != gashaponID) continue;
        // The parts have equal chances; an id listed twice is twice as likely. A part that is not
        // a number gives -1, as does an unknown entry.
        const auto pool = config_text::Split(entry.gashapon->Pool, '|');
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        return config_text::ParseInt(pool[pick]).value_or(-1);
    }
    return -1;
}

int Supply::GetPoolAmount(int gashaponID) const {
    for (const GashaponDetails& entry : gashapons) {
        if (!entry.gashapon || entry.gashapon->ID != gashaponID) continue;
        const int low = config_text::IntPart(entry.gashapon->Amount, 0).value_or(1);
        const int high = config_text::IntPart(entry.gashapon->Amount, 1).value_or(low);
        // The + 1 makes the high end reachable: 2 and 5 give 2 to 5. If the high part is below the
        // low one, the low amount is used.
        return engine::Random::Range(low, std::max(low, high) + 1);
    }
    return 1;
}

SupplyDraw Supply::SingleDraw() {
    SupplyDraw draw;
    draw.gashaponID = ChooseEntry();
    draw.poolID = GetPool(draw.gashaponID);
    draw.amount = GetPoolAmount(draw.gashaponID);
    // The counters change only after the entry, prize and amount are settled, so this draw uses
    // the counts left by the draws before it.
    RefreshGashaponDetailsCount(draw.gashaponID);
    RefreshGuaranteeCount(draw.gashaponID);
    return draw;
}

void Supply::DrawOne() {
    const SupplyDraw draw = SingleDraw();
    if (SupplyManager* manager = SupplyManager::Instance())
        if (SupplyDetails* details = manager->supplyDetails.Get())
            details->OnePrizeDraw(draw.poolID, draw.amount, IsSenior());
    Refresh();
}

void Supply::DrawTen() {
    std::vector<int> pools;
    std::vector<int> amounts;
    for (int i = 0; i < kTenDraw; ++i) {
        // Each draw updates the counters before the next, so the ten are not independent. Both
        // lists grow together, and the same index in each describes one prize.
        const SupplyDraw draw = SingleDraw();
        pools.push_back(draw.poolID);
        amounts.push_back(draw.amount);
    }
    if (SupplyManager* manager = SupplyManager::Instance())
        if (SupplyDetails* details = manager->supplyDetails.Get()) details->TenPrizeDraw(pools, amounts, IsSenior());
    Refresh();
}

void Supply::Buy(int price, bool ten) {
    // A purse that cannot cover the price ends here with a tip: no draw, no click sound and no
    // payment.
    if (!EquipmentPurse::Covers(CurrencyId(), price)) {
        if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance())
            platform->SetTip(ShortTip(), "BattleNormalTable");
        return;
    }
    if (SupplyManager* manager = SupplyManager::Instance(); manager && manager->showMoneyPanel)
        manager->showMoneyPanel(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    if (ten)
        TenPrizeDraw();
    else
        OnePrizeDraw();
    EquipmentPurse::Pay(CurrencyId(), price);
}

// Call once per machine, since each call adds button listeners. Every entry starts with a count of
// 0.
void Supply::SetUpMachine(const std::vector<std::shared_ptr<Gashapon>>& table) {
    if (engine::Button* one = btn_One.Get()) one->onClick.AddListener([this] { BtnOneOnclick(); });
    if (engine::Button* ten = btn_Ten.Get()) ten->onClick.AddListener([this] { BtnTenOnclick(); });
    gashapons.clear();
    for (const auto& row : table) gashapons.push_back({row, 0});
    if (engine::Button* odds = btn_Probability.Get())
        odds->onClick.AddListener([this] {
            // The entries are read at click time, so the panel gets their counts as they stand
            // then.
            if (ProbabilityPanel* panel = probabilityPanel.Get()) panel->SetProbability(gashapons, IsSenior());
        });
    using DataCollection::StringUtils;
    if (engine::Text* text = onePrice.Get()) text->text = StringUtils::FormatCurrency(onePriceAmount, 1);
    if (engine::Text* text = tenPrice.Get()) text->text = StringUtils::FormatCurrency(tenPriceAmount, 1);
}

void Supply::WriteGuarantee(const std::string& key, const std::string& mark, const std::string& insert, int left) {
    engine::Text* line = text_Guarantee.Get();
    if (!line) return;
    MultilingualConfig* source = multilingualConfig.Get();
    const std::string sentence = source ? source->GetKeyValue(key, "BattleNormalTable") : std::string();
    // The mark is where the insert goes: a sentence "Draw # now" with mark "#" and insert "A"
    // becomes "Draw A now". Without the mark, the insert follows the whole sentence; the remaining
    // number always comes last.
    const std::size_t at = sentence.find(mark);
    const std::string first = at == std::string::npos ? sentence : sentence.substr(0, at);
    const std::string second = at == std::string::npos ? std::string() : sentence.substr(at + mark.size());
    line->text = first + insert + second + "<color=#FFED4B><size=46>" + std::to_string(left) + "</size></color>";
}

}  // namespace gg
