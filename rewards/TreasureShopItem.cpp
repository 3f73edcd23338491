/*
 * Reads one shop offer from its table texts, shows it, and trades coins for a blueprint.
 * SetShopItem must run first, as it sets the ids, amounts and valid_ that the rest depend on. Each
 * Open retries the goods display and binds the buy button only if CanBuy holds; Buy asks again,
 * takes the coins, refreshes the shop, adds the blueprint and saves.
 */
#include "rewards/TreasureShopItem.h"

#include "data/config/ConfigText.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "equipment/ResourceData.h"
#include "equipment/TableRows.h"
#include "rewards/ReWardManager.h"
#include "rewards/TreasureManager.h"

namespace gg {

namespace {

// The equipment a blueprint makes, when its blueprint, equipment and quality rows are all in; null otherwise.
std::shared_ptr<Equipment> PayableEquipment(int blueprintId) {
    // Each lookup needs the row before it, so a gap anywhere in the chain ends in null.
    const auto blueprint = RowOf<EquipmentBlueprintConfig, &EquipmentBlueprint::ID>(blueprintId);
    const auto equipment = blueprint ? RowOf<EquipmentConfig, &Equipment::ID>(blueprint->Equipment) : nullptr;
    const auto quality = equipment ? RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(equipment->Quality) : nullptr;
    return quality ? equipment : nullptr;
}

}  // namespace

void TreasureShopItem::SetShopItem(int shopId, const std::string& newPrice, const std::string& newGoods) {
    id = shopId;
    price = newPrice;
    goods = newGoods;
    // Goods hold the blueprint id in part 0 and the count in part 1. Of the price only part 1, the
    // number of coins, is read.
    const std::optional<int> blueprintId = config_text::IntPart(goods, 0);
    const std::optional<int> count = config_text::IntPart(goods, 1);
    const std::optional<int> coins = config_text::IntPart(price, 1);
    // Parts that do not read become 0 for display, so a broken price shows as "X0"; valid_ is what
    // keeps such an offer from being bought as a free one.
    goodsId = blueprintId.value_or(0);
    goodsAmount = count.value_or(0);
    priceNeedAmount = coins.value_or(0);
    // An offer that could not pay must never take coins.
    valid_ = blueprintId && count && *count > 0 && coins && *coins >= 0;
    if (!valid_)
        engine::Log::Error("TreasureShopItem: offer {} (price \"{}\", goods \"{}\") does not read; it cannot be bought",
                           id, price, goods);
    ShowGoods();
    if (engine::Image* image = imagePrice.Get()) {
        if (const TreasureManager* manager = treasureManager.Get()) image->sprite = manager->coinIconSprite;
        image->SetNativeSize();
    }
    if (engine::Text* text = textPriceAmount.Get()) text->text = "X" + std::to_string(priceNeedAmount);
    gameObject()->SetActive(true);
}

void TreasureShopItem::ShowGoods() {
    // The equipment tables may come in after the shop's; an opening shop tries again.
    if (goodsShown_) return;
    const std::shared_ptr<Equipment> equipment = PayableEquipment(goodsId);
    if (!equipment) return;
    // Set only once the equipment is found, so earlier failures are retried and later openings
    // skip the lookups.
    goodsShown_ = true;
    if (engine::Image* image = icon.Get()) {
        if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance())
            image->sprite = sprites->GetEquipmentSprite(*equipment);
        image->SetNativeSize();
    }
    if (MultilingualConfig* name = multName.Get()) name->ChangeKey(std::to_string(equipment->Blueprint), "GoodsTable");
}

bool TreasureShopItem::CanBuy() const {
    const ResourceData* store = ResourceData::Instance();
    // The equipment rows are required as well as the coins, so nothing is sold before its tables
    // are in.
    return valid_ && store && store->GetRewardDataCount(TreasureManager::kCoinId) >= priceNeedAmount &&
           PayableEquipment(goodsId);
}

bool TreasureShopItem::PaysFragments() const {
    const ResourceData* store = ResourceData::Instance();
    if (!store) return false;
    const auto blueprint = RowOf<EquipmentBlueprintConfig, &EquipmentBlueprint::ID>(goodsId);
    return (blueprint && store->GetAlreadyOwnedEquipment(blueprint->Equipment)) ||
           store->GetBluePrintDataCount(goodsId) > 0;
}

void TreasureShopItem::Open() {
    ShowGoods();
    const bool affordable = CanBuy();
    if (engine::Text* text = textPriceAmount.Get()) text->color = affordable ? engine::Color::white() : kGrey;
    if (engine::Button* button = buttonBuy.Get()) {
        // Removed on every opening, so one click buys once and an offer no longer affordable loses
        // its action.
        button->onClick.RemoveAllListeners();
        if (affordable) button->onClick.AddListener([this] { Buy(); });
    }
}

void TreasureShopItem::Buy() {
    // The button is bound when the shop opens; the coins may have gone since.
    if (!CanBuy()) return;
    ResourceData* store = ResourceData::Instance();
    TreasureManager* manager = treasureManager.Get();
    // Asked before the blueprint is added: afterwards the held count would be above 0 and even a
    // first blueprint would be shown as fragments.
    const bool fragments = PaysFragments();
    store->AddRewardData(std::make_shared<RewardData>(RewardData{TreasureManager::kCoinId, -priceNeedAmount}));
    // Comes after the coins are taken, so every offer is judged by what is left: with 100 coins
    // and two offers at 60, buying one leaves 40 and greys out the other.
    if (manager) manager->RefreshShopPanel();
    ReWardManager* window = ReWardManager::Instance();
    if (window) window->ClearTreasureRewardPanel();
    RewordItem* cell = window ? window->AddTreasureCell() : nullptr;
    if (cell) cell->SetTreasureShopItem(goodsId, fragments ? 2 : 1, fragments);
    // The owned resources turn a blueprint already held or already made into its fragments.
    store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{goodsId, goodsAmount}));
    // Brings the coin count on the main panel up to date, which RefreshShopPanel does not do.
    if (manager) manager->Refresh();
    if (window) window->OpenTreasureRewardPanel();
    // The coins and what they bought go into the same save.
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

}  // namespace gg
