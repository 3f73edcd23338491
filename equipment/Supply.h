#pragma once
// One supply draw machine of the preparation area: a one-draw and a ten-draw, each a weighted pick of an entry of
// the machine's table, then of a goods id of the entry's pool and of an amount in the entry's range. Guarantee
// counters, saved with the owned resources, force a high entry after a run without one. Draws use the game's
// seeded Random, so a fixed seed replays exactly.
//
// The results are granted at the draw (SupplyDetails), before anything is revealed, and the price is paid after
// the draw; the price was checked first, so the payment goes through.
#include <string>
#include <vector>

#include "data/SharedRecords.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gg {

class MultilingualConfig;
class ProbabilityPanel;

/// What one single draw picked.
struct SupplyDraw {
    int gashaponID = -1;
    int poolID = -1;
    int amount = 1;
};

class Supply : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn_Probability;
    engine::Ref<ProbabilityPanel> probabilityPanel;
    engine::Ref<engine::Button> btn_One;
    engine::Ref<engine::Text> onePrice;
    int onePriceAmount = 0;
    engine::Ref<engine::Button> btn_Ten;
    engine::Ref<engine::Text> tenPrice;
    int tenPriceAmount = 0;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<engine::Text> text_Guarantee;
    int minimumGuaranteeCount = 0;
    int seniorGuaranteeCount = 0;
    int totalWeight = 0;
    std::vector<GashaponDetails> gashapons;

    /// The set-up of the machine (buttons, table, thresholds, prices, the guarantee line); the supply manager runs
    /// it once, when the battle scene starts, whether or not the panel is shown.
    virtual void SetUp() {}
    virtual void BtnOneOnclick() {}
    virtual void BtnTenOnclick() {}
    virtual void OnePrizeDraw() {}
    virtual void TenPrizeDraw() {}
    virtual void RefreshGashaponDetailsCount(int /*gashaponID*/) {}
    virtual void RefreshGuaranteeCount(int /*gashaponID*/) {}
    /// Rewrites the guarantee line.
    virtual void Refresh() {}

    /// The weighted pick over every entry; -1 when the weights total 0 or less.
    int GetGashaponID();
    void RefreshGashaponsTotalWeight();
    /// A goods id of the entry's pool, each with equal chance; -1 for an unknown entry.
    int GetPool(int gashaponID) const;
    /// An amount from the entry's range, both ends included; 1 for an unknown entry.
    int GetPoolAmount(int gashaponID) const;
    GashaponDetails* GashaponDetailsWithID(int gashaponID);

    /// One single draw (the guarantee, the picks and the counters), without presenting it.
    SupplyDraw SingleDraw();

protected:
    /// The entry of the next single draw, with the guarantee counters moved on.
    virtual int ChooseEntry() = 0;
    virtual bool IsSenior() const = 0;
    /// The machine's currency and price ids.
    virtual int CurrencyId() const = 0;
    virtual const char* ShortTip() const = 0;

    /// Loads the table, wires the buttons and shows the prices; the shared part of both set-ups.
    void SetUpMachine(const std::vector<std::shared_ptr<Gashapon>>& table);
    /// Both buttons: the price check, the draw, then the payment.
    void Buy(int price, bool ten);
    void DrawOne();
    void DrawTen();
    /// The guarantee sentence of `key` with `insert` at `mark`, then the draws left.
    void WriteGuarantee(const std::string& key, const std::string& mark, const std::string& insert, int left);
    static int Setting(int id);
};

}  // namespace gg
