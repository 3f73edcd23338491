#pragma once
// One offer of the treasure shop: an equipment blueprint for treasure coins (40009). An offer whose equipment is
// already owned, or whose blueprint is already held, pays that blueprint's fragments instead, as the owned resources
// convert it; the reward window shows what was paid.
#include <memory>
#include <string>

#include "data/MultilingualConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class TreasureManager;

class TreasureShopItem : public engine::Behaviour {
public:
    static constexpr engine::Color kGrey = engine::Color::gray();

    int id = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<MultilingualConfig> multName;  // the equipment's name ("GoodsTable")
    std::string price;                         // "currency id|coins"
    std::string goods;                         // "blueprint id|count"
    int goodsId = 0;                           // blueprint id
    int goodsAmount = 0;
    engine::Ref<engine::Image> imagePrice;
    int priceNeedAmount = 0;  // coins
    engine::Ref<engine::Text> textPriceAmount;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<TreasureManager> treasureManager;

    /// Takes the offer's row; an offer whose price or goods do not read shows but can never be bought, nor one whose
    /// blueprint names no equipment.
    void SetShopItem(int shopId, const std::string& newPrice, const std::string& newGoods);
    /// The price grey and the button without action while the coins do not cover it; white and buying otherwise.
    void Open();
    /// Spends the coins and pays the blueprint (or its fragments) once per press, then saves.
    void Buy();
    /// The offer reads, its blueprint makes a known equipment and the owned coins cover it.
    bool CanBuy() const;
    /// Whether a purchase now pays fragments rather than the blueprint.
    bool PaysFragments() const;

private:
    /// The equipment's picture and name, once its rows are in.
    void ShowGoods();

    bool valid_ = false;
    bool goodsShown_ = false;
};

}  // namespace gg
