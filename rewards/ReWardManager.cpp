/*
 * Draws rewards into one window with two faces, of which one is shown at a time. ShowRewardPanel
 * switches on ready-made cells picked by BoardCells, while ShowTreasurePanel clears the old cells
 * and builds one per entry. Both fill their cells through RewordItem, whose SetItem makes the cell
 * visible and writes the amount if isShowAmount is on. Close only hides the window, so its cells
 * stay as they are until the next show or clear.
 */
#include "rewards/ReWardManager.h"

#include "core/AudioManager.h"
#include "data/StringUtils.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "equipment/TableRows.h"
#include "rewards/RewardGoods.h"

namespace gg {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Switches the image's object on as well. An empty name is still assigned, but then the size is
// left as it was.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->gameObject()->SetActive(true);
    target->sprite = sprite;
    if (!sprite.empty()) target->SetNativeSize();
}

}  // namespace

// Applies the flag again whenever the cell is enabled, so the text's visibility follows
// isShowAmount and not its last state.
void RewordItem::OnEnable() {
    if (engine::Text* text = text_Amount.Get()) text->gameObject()->SetActive(isShowAmount);
}

void RewordItem::SetItem(int count) {
    // The cell is switched on before the text is looked up, so a cell without an amount text still
    // appears.
    gameObject()->SetActive(true);
    engine::Text* text = text_Amount.Get();
    if (!text) return;
    text->gameObject()->SetActive(isShowAmount);
    if (isShowAmount) text->text = DataCollection::StringUtils::FormatCurrency(count, 1);
}

void RewordItem::SetTreasureItem(const std::string& sprite, int count) {
    SetSprite(icon, sprite);
    // The blueprint marks and the background are switched off in case the same cell showed a
    // blueprint before.
    Show(bluePrint, false);
    Show(bluePrintFragment, false);
    if (engine::Image* back = iconBg.Get()) back->gameObject()->SetActive(false);
    // Set before SetItem, which reads it to decide whether the amount is written.
    isShowAmount = true;
    SetItem(count);
}

void RewordItem::SetTreasureShopItem(int bluePrintId, int count, bool autoSet) {
    const auto equipment = RowOf<EquipmentConfig, &Equipment::Blueprint>(bluePrintId);
    // An unknown blueprint leaves the pictures as they were, but the marks and the amount below
    // are still set.
    if (!equipment) engine::Log::Warn("RewordItem: blueprint {} names no equipment", bluePrintId);
    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    isShowAmount = true;
    if (equipment && sprites) {
        // The equipment's picture goes into iconBg and the quality picture into icon.
        SetSprite(iconBg, sprites->GetEquipmentSprite(*equipment));
        // The quality index is taken from the ID's digits: 20315 leaves 315, and the integer
        // division by 100 gives 3.
        SetSprite(icon, sprites->GetBluePrintQualitySprite((equipment->ID % 20000) / 100));
    }
    int amount = count;
    if (count >= 2 && autoSet && equipment) {
        const auto quality = RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(equipment->Quality);
        // The quality's amount replaces the count and is not multiplied by it. Without a quality
        // row the count is shown.
        amount = quality ? quality->BlueprintFragment : count;
    }
    // The two marks exclude each other and depend on the count passed in, not on the replaced
    // amount.
    Show(bluePrint, count < 2);
    Show(bluePrintFragment, count >= 2);
    SetItem(amount);
}

// A pair is a cell index and its amount; a lone index keeps the amount -1 and shows the picture
// only. The amounts beside cell 5 (10, 30 and 20) equal the tickets granted by the matching Buy
// methods of ShopPanel, so change both together.
std::vector<ReWardManager::BoardCell> ReWardManager::BoardCells(RewardPackageKind kind) {
    switch (kind) {
        case RewardPackageKind::UltimateCombinationPackage:
            return {{0}, {2}, {3}, {5, 10}, {6}, {7}};
        case RewardPackageKind::BalanceCarLuxuryPackage:
            return {{4}, {5, 30}, {6}};
        case RewardPackageKind::DiamondAdFreeCombinationPackage:
            return {{15}};
        case RewardPackageKind::EmployeeBanknoteAdFreeCombinationPackage:
            return {{5, 20}, {8}};
        case RewardPackageKind::FirstPackage:
            return {{9}, {11}, {12}, {13}};
        case RewardPackageKind::OpenMiddlePass:
            return {};
        case RewardPackageKind::OpenRightPass:
            return {{1}};
    }
    return {};
}

void ReWardManager::ShowRewardPanel(RewardPackageKind kind, bool isHadMoney, int moneyCount, bool isHadDiamond,
                                    int diamondCount) {
    // Everything is hidden first, because the board is reused and would otherwise keep cells from
    // the previous package.
    for (auto& cell : rewordItemList)
        if (RewordItem* item = cell.Get()) item->gameObject()->SetActive(false);
    if (RewordItem* money = moneyReward.Get()) money->gameObject()->SetActive(false);
    if (RewordItem* diamond = diamondReward.Get()) diamond->gameObject()->SetActive(false);
    Show(treasureReward, false);
    Show(packageReward, true);
    Show(rewordPanel, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUpgradeSound();
    if (isHadMoney)
        if (RewordItem* money = moneyReward.Get()) money->SetItem(moneyCount);
    if (isHadDiamond)
        if (RewordItem* diamond = diamondReward.Get()) diamond->SetItem(diamondCount);
    for (const BoardCell& cell : BoardCells(kind)) {
        RewordItem* item = cell.index < static_cast<int>(rewordItemList.size())
                               ? rewordItemList[static_cast<std::size_t>(cell.index)].Get()
                               : nullptr;
        // A board that is too short, or a null entry, costs only that cell; the rest of the
        // package still shows.
        if (!item) {
            engine::Log::Warn("ReWardManager: the board has no cell {}", cell.index);
            continue;
        }
        item->gameObject()->SetActive(true);
        if (cell.amount >= 0) item->SetItem(cell.amount);
    }
}

void ReWardManager::ClearTreasureRewardPanel() {
    engine::Transform* content = treasureRewardContent.Get();
    if (!content) return;
    // Runs from the last child to the first, so the remaining indices stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
}

RewordItem* ReWardManager::AddTreasureCell() {
    engine::Transform* content = treasureRewardContent.Get();
    if (!content || !treasureItemTemplate) return nullptr;
    return treasureItemTemplate(content);
}

void ReWardManager::ShowTreasurePanel(const std::vector<int>& treasureIDList,
                                      const std::vector<int>& treasureCountList) {
    if (treasureIDList.size() != treasureCountList.size())
        engine::Log::Warn("ReWardManager: {} treasure ids but {} counts; the extra ones are not shown",
                          treasureIDList.size(), treasureCountList.size());
    // Cleared before filling, or the new cells would join those of the last show. The window opens
    // even if both lists are empty.
    ClearTreasureRewardPanel();
    OpenTreasureRewardPanel();
    // Stops at the shorter list: three ids with two counts give two cells.
    for (std::size_t i = 0; i < treasureIDList.size() && i < treasureCountList.size(); ++i)
        if (RewordItem* cell = AddTreasureCell())
            cell->SetTreasureItem(RewardGoods::Sprite(treasureIDList[i]), treasureCountList[i]);
}

void ReWardManager::OpenTreasureRewardPanel() {
    Show(packageReward, false);
    Show(treasureReward, true);
    Show(rewordPanel, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUpgradeSound();
}

void ReWardManager::Close() {
    Show(rewordPanel, false);
}

}  // namespace gg
