#pragma once
// The shared reward window. It only shows what a caller has just granted: the package face (a fixed board of
// pictures, some switched on per package, with money and diamond amounts) or the treasure face (one cell per granted
// goods, built on demand). `RewordItem` is one cell, also used by the sign-in board and the treasure hunt.
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

enum class RewardPackageKind {
    UltimateCombinationPackage,
    BalanceCarLuxuryPackage,
    DiamondAdFreeCombinationPackage,
    EmployeeBanknoteAdFreeCombinationPackage,
    FirstPackage,
    OpenMiddlePass,
    OpenRightPass,
};

class RewordItem : public engine::Behaviour {
public:
    bool isShowAmount = false;
    engine::Ref<engine::Text> text_Amount;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconBg;
    engine::Ref<engine::GameObject> bluePrint;
    engine::Ref<engine::GameObject> bluePrintFragment;

    void OnEnable() override;
    /// Shows the cell; with `isShowAmount` the amount in currency format.
    void SetItem(int count);
    /// A goods picture (money, diamonds, counted goods) and its amount.
    void SetTreasureItem(const std::string& sprite, int count);
    /// A blueprint: the equipment's picture over its quality's frame. Below 2 it shows the blueprint mark and the
    /// count; from 2 the fragment mark and, with `autoSet`, the quality's fragment amount instead of `count`.
    void SetTreasureShopItem(int bluePrintId, int count, bool autoSet);
};

class ReWardManager : public Singleton<ReWardManager> {
public:
    engine::Ref<engine::GameObject> rewordPanel;
    engine::Ref<RewordItem> moneyReward;
    engine::Ref<RewordItem> diamondReward;
    engine::Ref<engine::GameObject> packageReward;
    engine::Ref<engine::GameObject> treasureReward;
    engine::Ref<engine::Transform> treasureRewardContent;
    /// Builds one treasure cell under the given parent. A builder rather than a cloned object: a clone's references
    /// would still point into the cloned template's children.
    std::function<RewordItem*(engine::Transform*)> treasureItemTemplate;
    std::vector<engine::Ref<RewordItem>> rewordItemList;

    void ShowRewardPanel(RewardPackageKind kind, bool isHadMoney, int moneyCount, bool isHadDiamond, int diamondCount);
    /// One cell per entry; lists of unequal length show the entries both have.
    void ShowTreasurePanel(const std::vector<int>& treasureIDList, const std::vector<int>& treasureCountList);
    void ClearTreasureRewardPanel();
    void OpenTreasureRewardPanel();
    /// Adds one treasure cell (the sign-in board adds its entries one by one); null without a builder.
    RewordItem* AddTreasureCell();
    void Close();

    /// The board cells a package shows, with the amount of those that carry one (-1: none).
    struct BoardCell {
        int index = 0;
        int amount = -1;
    };
    static std::vector<BoardCell> BoardCells(RewardPackageKind kind);
};

}  // namespace gg
