/*
 * Fills a small set of text lines with the stats a furniture piece has at its current level, for
 * the look chosen by isMost. SetFurnitureTip resolves the kind and the piece from the object and
 * sends formatted values to SetTip, which finds the text through kLines and puts the translated
 * label in front. kPrefix opens a color tag that each format string has to close, so the two must
 * be changed together.
 */
#include "progression/CounterUpgradeTipItem.h"

#include <fmt/format.h>

#include "data/MultilingualConfig.h"
#include "progression/CounterUpgradeManager.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

namespace {

// The prefix starts with a full-width colon, as the labels are written for both languages.
constexpr std::string_view kPrefix = "： <color=#88E079>";

// Ties a stat name to its slot in tipList and to the key of its label, so index has to follow the
// order of that list.
struct Line {
    std::string_view tipName;
    std::size_t index;
    std::string_view key;
};
constexpr Line kLines[] = {{"Capacity", 0, "1003"}, {"Speed", 1, "1002"}, {"MoneyValue", 2, "1007"}};

}  // namespace

void CounterUpgradeTipItem::SetFurnitureTip(engine::GameObject* obj) {
    CloseTip();
    const CounterUpgradeManager::Kind* kind = CounterUpgradeManager::FindKind(obj);
    const FurnitureManager* piece = CounterUpgradeManager::FurnitureOf(obj);
    // The lines were hidden above, so an object without a kind or a piece leaves the preview blank
    // rather than showing the last piece's numbers.
    if (!kind || !piece) return;
    const std::string& name = piece->furnitureName;
    const int level = piece->furnitureLevel;
    const float speed = piece->GetSpeed(name, level, isMost);
    SetTip("Speed", fmt::format("{}{:.1f} S</color>", kPrefix, speed));
    if (kind->lines == CounterUpgradeManager::StatLines::SpeedCapacity) {
        SetTip("Capacity", fmt::format("{}{}</color>", kPrefix, piece->GetCapacity(name, level, isMost)));
    } else {
        SetTip("MoneyValue", fmt::format("{}{} $</color>", kPrefix, piece->GetMoneyValue(name, level, isMost)));
    }
}

void CounterUpgradeTipItem::SetTip(const std::string& tipName, const std::string& value) {
    for (const Line& line : kLines) {
        if (line.tipName != tipName) continue;
        // A shorter tipList is accepted; the stat without a slot is simply not shown.
        if (line.index >= tipList.size()) return;
        engine::Text* text = tipList[line.index].Get();
        if (!text) return;
        MultilingualConfig* labels = multilingualConfig.Get();
        // Without a config the value still appears, only with no label before the colon.
        const std::string label = labels ? labels->GetKeyValue(std::string(line.key), "LanguageTable") : std::string();
        text->text = label + value;
        text->gameObject()->SetActive(true);
        return;
    }
}

void CounterUpgradeTipItem::CloseTip() {
    for (const auto& ref : tipList)
        if (engine::Text* text = ref.Get()) text->gameObject()->SetActive(false);
}

}  // namespace gg
