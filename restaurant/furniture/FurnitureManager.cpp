/*
 * Turns a furniture name, a level and a premium flag into working numbers: seconds per unit of
 * work, items held and money. The kind is cut from the name and mapped to an enum, the enum
 * selects a Row of constants, and the row picks its column from the level and the flag. SetIsMost
 * feeds the piece's own name and level through those lookups and stores the results, so both must
 * be set before it is called. The remaining methods play the build punch and open the upgrade
 * panel through HudLink.
 */
#include "restaurant/furniture/FurnitureManager.h"

#include "core/HudLink.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"

namespace gg {

namespace {

enum class Kind { Cash, Machine, PackTable, Table, PackCashDesk, SelfPack, Door, Unknown };

// Matches the whole name, case included, so the suffix must already be cut off: "TableTwo" is a
// Table, while "TableTwo-01" passed as it stands would be Unknown.
Kind KindFromName(std::string_view kind) {
    static constexpr std::string_view kTables[] = {"TableTwo",    "TableFour",    "Sofa",    "HighTable",
                                                   "IceTableTwo", "IceTableFour", "IceSofa", "IceHighTable"};
    for (std::string_view t : kTables)
        if (kind == t) return Kind::Table;
    if (kind == "Cash" || kind == "ICash") return Kind::Cash;
    if (kind == "HamburgerMachine" || kind == "IceCreamMachine") return Kind::Machine;
    if (kind == "PackTable") return Kind::PackTable;
    if (kind == "PackCashDesk") return Kind::PackCashDesk;
    if (kind == "SelfPack") return Kind::SelfPack;
    if (kind == "Door") return Kind::Door;
    return Kind::Unknown;
}

/// One row of a lookup: level 0 or 1, level 2, level 2 premium, level 3, level 3 premium, other, other premium.
template <class T>
struct Row {
    T base, two, twoMost, three, threeMost, other, otherMost;
    // Levels 0 and 1 ignore the premium flag. Levels outside 0 to 3, negative ones too, take the
    // last two columns.
    T For(int level, bool isMost) const {
        switch (level) {
            case 0:
            case 1:
                return base;
            case 2:
                return isMost ? twoMost : two;
            case 3:
                return isMost ? threeMost : three;
            default:
                return isMost ? otherMost : other;
        }
    }
};

}  // namespace

// The result is a view into nameStr's own characters, so it must not outlive them.
std::string_view FurnitureManager::KindOf(std::string_view nameStr) {
    const auto dash = nameStr.find('-');
    return dash == std::string_view::npos ? nameStr : nameStr.substr(0, dash);
}

float FurnitureManager::GetSpeed(std::string_view nameStr, int level, bool isMostFurniture) const {
    switch (KindFromName(KindOf(nameStr))) {
        case Kind::Cash:
        case Kind::PackCashDesk:
            return Row<float>{2, 1.5f, 1.0f, 0.9f, 0.5f, 5, 5}.For(level, isMostFurniture);
        case Kind::Machine:
            // Levels outside the table repeat the level 3 numbers here, where the other kinds fall
            // back to 5. A premium level 2 machine makes an item in 2.5 seconds.
            return Row<float>{5, 3.3f, 2.5f, 1.65f, 0.8f, 1.65f, 0.8f}.For(level, isMostFurniture);
        case Kind::PackTable:
            return Row<float>{4, 2.72f, 1.48f, 1.24f, 0.24f, 5, 5}.For(level, isMostFurniture);
        case Kind::Table:
            return Row<float>{5, 4.65f, 4.0f, 3.7f, 3.0f, 5, 5}.For(level, isMostFurniture);
        default:
            break;
    }
    engine::Log::Error("没有这个家具：{}", name());
    return 5;
}

int FurnitureManager::GetCapacity(std::string_view nameStr, int level, bool isMostFurniture) const {
    switch (KindFromName(KindOf(nameStr))) {
        case Kind::Machine:
            return Row<int>{4, 6, 8, 10, 12, 10, 12}.For(level, isMostFurniture);
        case Kind::PackTable:
            return Row<int>{6, 7, 9, 10, 13, 4, 4}.For(level, isMostFurniture);
        default:
            break;
    }
    engine::Log::Error("没有这个家具：{}", name());
    return 4;
}

int FurnitureManager::GetMoneyValue(std::string_view nameStr, int level, bool isMostFurniture) const {
    int multiplier = 1;
    switch (KindFromName(KindOf(nameStr))) {
        case Kind::Table:
        case Kind::Cash:
        case Kind::SelfPack:
            multiplier = Row<int>{1, 1, 2, 2, 3, 1, 1}.For(level, isMostFurniture);
            break;
        case Kind::PackCashDesk:
            multiplier = Row<int>{3, 4, 5, 5, 6, 1, 1}.For(level, isMostFurniture);
            break;
        default:
            engine::Log::Error("没有这个家具：{}", name());
            break;
    }
    // An unknown kind still earns the build index itself. A premium PackCashDesk at level 2 in the
    // scene with build index 3 gives 5 * 3 = 15; build index 0 gives 0 whatever the kind.
    return multiplier * engine::SceneManager::GetActiveScene().buildIndex();
}

void FurnitureManager::SetIsMost(bool value) {
    isMost = value;
    switch (KindFromName(KindOf(furnitureName))) {
        case Kind::Cash:
        case Kind::PackCashDesk:
        case Kind::Table:
            speed = GetSpeed(furnitureName, furnitureLevel, isMost);
            moneyValue = GetMoneyValue(furnitureName, furnitureLevel, isMost);
            break;
        case Kind::Machine:
        case Kind::PackTable:
            speed = GetSpeed(furnitureName, furnitureLevel, isMost);
            capacity = GetCapacity(furnitureName, furnitureLevel, isMost);
            break;
        // SelfPack, Door and unknown names change only the flag.
        default:
            break;
    }
}

void FurnitureManager::PlayAnimation(engine::GameObject* obj) {
    // Cleared before the null check, so the build flag is used up even when there is no object to
    // punch.
    isFirstCreate = false;
    if (!obj) return;
    engine::DOPunchScale(obj->transform(), engine::Vector3(0.05f, 0.05f, 0.05f), 0.5f, 50, 0.2f);
}

void FurnitureManager::OpenCounterUpgradePanel() {
    HudLink::OpenUpgradePanel(gameObject(), false, furnitureLevel);
}

void FurnitureManager::FirstOpenCounterUpgradePanel() {
    // The new level's values were computed with the old level's premium flag.
    SetIsMost(false);
    HudLink::OpenUpgradePanel(gameObject(), true, furnitureLevel);
}

}  // namespace gg
