// The merge grid, driven by the pointer on the battle screen as the scene builds it: placing, the drop rules, the
// sale prices, the automatic merge, and the grid's part in leaving the battle.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleGridWorld.h"
#include "engine/platform/Log.h"

namespace gg {
namespace {

using engine::Vector2;

// Checks the merge grid by playing its input: SetUp enters the battle, Place puts an item into the
// first free cell, and DragItem carries it by pointer to a screen point. Cell ids in the tests
// therefore follow from the order of placing. An item and its cell refer to one another, and the
// cell's object name repeats the id it holds, so the tests look at both sides after a drop. Items
// that are merged, sold or loaded go back to a pool and are recognised by their inactive object.
class MergeGridTest : public testworld::BattleGridWorld {
protected:
    void SetUp() override {
        BattleGridWorld::SetUp();
        Enter();
    }
    /// A point of the cell's margin, outside the item drawn on it.
    Vector2 MarginOf(int cellId) const { return ScreenOf(Cell(cellId)->transform()) + Vector2{34, 0}; }
    bool Blocks(const BattleItem* item) const { return item->canvasGroup->blocksRaycasts; }
    /// In its cell, centred, blocking rays: where nothing has happened to it.
    void ExpectAtHome(BattleItem* item, int cellId) {
        EXPECT_EQ(ItemIn(cellId), item);
        EXPECT_EQ(item->battleCell.Get(), Cell(cellId));
        EXPECT_EQ(item->transform()->parent(), Cell(cellId)->transform());
        EXPECT_EQ(item->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_TRUE(Blocks(item));
    }
};

TEST_F(MergeGridTest, ANewItemTakesTheFirstFreeCellAtItsEnhancementLevelPlusOne) {
    resources->SetAlreadyOwnedEquipmentEnhancementLevel(kRifle, 4);
    BattleItem* first = Place(kPistol);
    BattleItem* second = Place(kRifle);
    EXPECT_EQ(first->level, 2) << "the starting pistol is at enhancement level 1";
    EXPECT_EQ(second->level, 5);
    EXPECT_EQ(second->text_Level->text, "5");
    EXPECT_EQ(second->gameObject()->name(), "2") << "named after its cell";
    EXPECT_EQ(Cell(2)->gameObject()->name(), std::to_string(kRifle)) << "the cell's name mirrors its id";
    EXPECT_EQ(Cell(3)->gameObject()->name(), "-1");
    // Both sides of the link are reset, the item first and then its cell. Cell 2 is still taken
    // and cell 3 was never used, so landing in cell 1 shows that the search starts from the front
    // again.
    ItemIn(1)->ReSetItem();
    Cell(1)->ReSet();
    EXPECT_EQ(Place(kShotgun)->battleCell.Get(), Cell(1)) << "a freed cell is the first free one again";
}

// The drop rules below the gun row: merge, swap, move, an occupied cell, the grid's own background.
TEST_F(MergeGridTest, ADroppedItemMergesSwapsMovesOrGoesBack) {
    BattleItem* a = Place(kPistol);     // cell 1, level 2
    BattleItem* b = Place(kPistol);     // cell 2, level 2
    BattleItem* c = Place(kRifle);      // cell 3
    BattleItem* d = Place(kPistol, 3);  // cell 4

    // Same equipment and same level: 2 and 2 give one item of level 3. The dragged item falls to
    // level 1 on its way to the pool, so its old grade cannot reach the next user.
    DragItem(b, ScreenOf(a->transform()));
    EXPECT_EQ(a->level, 3) << "equal items merge into the target";
    EXPECT_EQ(a->text_Level->text, "3");
    EXPECT_EQ(Cell(2)->item.Get(), nullptr);
    EXPECT_EQ(Cell(2)->gameObject()->name(), "-1");
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "the dragged one went back to the pool";
    EXPECT_EQ(b->level, 1);

    // A rifle dropped on a pistol cannot merge, so the two change places: the rifle goes from cell
    // 3 to 4 and the pistol from 4 to 3.
    DragItem(c, ScreenOf(d->transform()));
    ExpectAtHome(c, 4);
    ExpectAtHome(d, 3);
    EXPECT_EQ(Cell(3)->gameObject()->name(), std::to_string(kPistol)) << "swapped items swap the cells' names";
    EXPECT_EQ(Cell(4)->gameObject()->name(), std::to_string(kRifle));

    // An empty cell simply takes the item, and the cell it came from must give up its id as well
    // as its name.
    DragItem(a, ScreenOf(Cell(8)->transform()));
    ExpectAtHome(a, 8);
    EXPECT_EQ(Cell(1)->GetID(), BattleCell::kEmpty);
    EXPECT_EQ(Cell(1)->gameObject()->name(), "-1");

    // The pointer meets cell 4 itself here and not the rifle drawn on it. An occupied cell refuses
    // the item, whereas a drop on the rifle would have swapped the two.
    DragItem(a, MarginOf(4));
    ExpectAtHome(a, 8);
    ExpectAtHome(c, 4);

    DragItem(a, ScreenOf(grid->transform()) + Vector2{0, 83});  // the panel's top border: nothing takes it
    ExpectAtHome(a, 8);
}

TEST_F(MergeGridTest, TheRecycleAreaPaysTwoToTheLevelAboveTheEnhancementLevelTimesV) {
    struct Case {
        int level;
        int price;
    };
    // V 100 and enhancement level 1: (int)(2^(|level - 1| - 1) x 100 x 0.7).
    for (const Case& c : {Case{1, 35}, Case{2, 70}, Case{3, 140}, Case{4, 280}, Case{0, 70}}) {
        SCOPED_TRACE(c.level);
        // The sale at the end of a pass empties cell 1, so the next item lands there again.
        BattleItem* item = Place(kPistol, c.level);
        const int before = Money();
        DragItem(item, ScreenOf(engine::GameObject::Find("Recycle")->transform()));
        EXPECT_EQ(Money(), before + c.price);
        EXPECT_EQ(Cell(1)->item.Get(), nullptr);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        // The money is compared before this wait and the label after it: the sum is paid with the
        // drop, while the label takes about a second to count up.
        StepSeconds(1.1f);
        EXPECT_EQ(screen->moneyText->text, std::to_string(Money())) << "the label counted up to the total";
    }
}

TEST_F(MergeGridTest, SalePricesStayWithinTheIntRange) {
    // The first argument is the exponent itself. 2^40 x 70 is about 7.7e13, far above INT_MAX, and
    // C++ leaves the conversion of an out-of-range floating-point value to int undefined, so the
    // limit must be applied before the conversion.
    EXPECT_EQ(BattleItem::SalePrice(40, 100), INT_MAX);
    // 2^200 is beyond even the largest float, so the limit has to hold for a value that has become
    // infinite too.
    EXPECT_EQ(BattleItem::SalePrice(200, 100), INT_MAX);
    // The exponent of a level 1 item: 2^-1 x 100 x 0.7 = 35.
    EXPECT_EQ(BattleItem::SalePrice(-1, 100), 35);
    EXPECT_EQ(BattleItem::SalePrice(3, 0), 0);
}

// The exponent here is level - 1, one more than in the recycle area at enhancement level 1, so the
// same item brings twice as much: a level 2 item pays 2^1 x 70 = 140 instead of 70.
TEST_F(MergeGridTest, LeavingTheBattleSellsEveryItemAtTwoToItsLevelMinusOneTimesV) {
    Place(kPistol);      // level 2: 140
    Place(kRifle, 3);    // 280
    Place(kShotgun, 1);  // 70
    const int before = Money();
    run->ExitBattle();
    StepSeconds(1.1f);
    EXPECT_EQ(Money(), before + 140 + 280 + 70);
    EXPECT_EQ(screen->moneyText->text, std::to_string(Money()));
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(Cell(id)->item.Get(), nullptr);
        EXPECT_EQ(Cell(id)->gameObject()->name(), "-1");
    }
    // The pool is expected to hold one item per cell once the grid is empty, so an item that was
    // sold but not returned would leave the count short.
    EXPECT_EQ(run->battlePools->poolTools[0]->CountInactive(), static_cast<std::size_t>(grid->cells.size()))
        << "every item is back in the pool";
}

// Above the HP bar the item is offered to the mounted guns in slot order.
TEST_F(MergeGridTest, OnTheGunRowAnItemLoadsGradesUpOrGoesBack) {
    struct Case {
        const char* name;
        int gunType;
        bool loaded;
        int gunEquipment;
        int gunLevel;
        int itemLevel;
        bool usedUp;
        int gunLevelAfter;
        int itemLevelAfter;
        bool scanAgain;
    };
    // The columns after the name are the gun before the drop, the item's level, and what is
    // expected afterwards. In the exchange a gun of level 2 and an item of level 4 become 4 and 2,
    // and the item stays in its cell. The item level after the drop is read only for items that
    // survive, so its value in the used-up rows has no effect.
    const Case cases[] = {
        {"an empty gun of its kind takes it", 2201, false, 0, 1, 2, true, 2, 1, false},
        {"a lower gun of its equipment exchanges levels", 2201, true, kPistol, 2, 4, false, 4, 2, true},
        {"an equal gun grows by one", 2201, true, kPistol, 3, 3, true, 4, 1, true},
        {"a higher gun refuses", 2201, true, kPistol, 5, 3, false, 5, 3, false},
        {"another equipment of the kind refuses", 2201, true, 21200, 1, 3, false, 1, 3, false},
        {"a gun of another kind refuses, even empty", 2202, false, 0, 1, 2, false, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item is offered to the guns in this list, so the gun of the previous case must be
        // gone from it or it could take the item first.
        deployment->currentGunItems.clear();
        Gun* gun = MountGun(c.gunType, {270, 600}, c.loaded, c.gunEquipment, c.gunLevel);
        BattleItem* item = Place(kPistol, c.itemLevel);
        // Set after Place, because a new item also lets the scans run again. Starting from true
        // makes it visible whether the drop itself cleared the flag.
        grid->isCheckingCells = true;
        DragItem(item, {270, 600});
        EXPECT_EQ(gun->level, c.gunLevelAfter);
        EXPECT_EQ(gun->isEquipmentLoaded, c.loaded || c.usedUp);
        if (c.usedUp) {
            EXPECT_FALSE(item->gameObject()->activeSelf());
            EXPECT_EQ(Cell(1)->item.Get(), nullptr);
        } else {
            ExpectAtHome(item, 1);
            EXPECT_EQ(item->level, c.itemLevelAfter);
            // A refused or exchanged item still sits in cell 1, and the next case needs that cell
            // free. In the other branch the drop has emptied it already.
            Cell(1)->ClearCell();
        }
        EXPECT_EQ(grid->isCheckingCells, !c.scanAgain)
            << "a grade changed through the grid lets the automatic merge scan again";
        // Clearing the list does not remove the gun's object, which would otherwise stay at the
        // point where the next one is mounted.
        gun->gameObject()->SetActive(false);
    }
}

TEST_F(MergeGridTest, AnItemDroppedOnAGunBelowTheRowFollowsTheGunRulesWithoutTheShow) {
    Gun* rifle = MountGun(2202, {100, 200});
    Gun* pistol = MountGun(2201, {200, 200}, true, kPistol, 2);
    engine::GameObject* rifleTarget = rifle->gameObject()->GetComponentInChildren<engine::Image>()->gameObject();
    engine::GameObject* pistolTarget = pistol->gameObject()->GetComponentInChildren<engine::Image>()->gameObject();
    // Under the HP bar the slot-order offer does not apply, and the object passed to Drop decides
    // which gun is asked.
    const float below = HpBarY() - 50;

    BattleItem* item = Place(kPistol);  // level 2
    // Drop is called directly, without pointer events, so the state that a real drag would have
    // brought about is set by hand.
    item->isDragging = true;
    item->Drop(below, rifleTarget);
    ExpectAtHome(item, 1);
    EXPECT_FALSE(rifle->isEquipmentLoaded) << "an empty gun of another kind does not turn the item into its own";

    item->Drop(below, pistolTarget);
    EXPECT_EQ(pistol->level, 3) << "an equal gun grows";
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(MergeGridTest, TheFirstManualMergeOrSwapEndsTheGuidedBattle) {
    resources->isFirstEnter = true;
    // The button's parent is switched off, not the button, which is why the check at the end asks
    // for activeInHierarchy: activeSelf would not notice the parent.
    run->btn_Accelerate->gameObject()->parentObject()->SetActive(false);
    screen->Tip04();
    BattleItem* a = Place(kPistol);
    BattleItem* b = Place(kRifle);
    screen->cannotMove = true;
    DragItem(b, ScreenOf(a->transform()));
    ExpectAtHome(a, 1);
    ExpectAtHome(b, 2);
    EXPECT_TRUE(resources->isFirstEnter) << "no drag while the guide forbids it";

    screen->cannotMove = false;
    // The same drag as before, now permitted. Pistol and rifle differ, so it is a swap, and that
    // is enough to end the guide without a merge.
    DragItem(b, ScreenOf(a->transform()));
    ExpectAtHome(b, 1);
    EXPECT_FALSE(resources->isFirstEnter);
    EXPECT_TRUE(run->btn_Accelerate->gameObject()->activeInHierarchy()) << "the accelerate button comes back";
    EXPECT_FALSE(screen->tipList[4]->activeSelf());
}

// A release that no rule may take (the guide lock or an automatic merge began during the drag) sends the item home
// instead of leaving it floating where nothing can pick it up again.
TEST_F(MergeGridTest, ADragEndDuringALockSendsTheItemBackToItsCell) {
    // The two locks are separate flags, and either one alone must send the item home.
    for (bool guideLock : {true, false}) {
        SCOPED_TRACE(guideLock ? "guide lock" : "automatic merge moving");
        resources->isFirstEnter = guideLock;
        BattleItem* item = Place(kPistol);
        const Vector2 from = ScreenOf(item->transform());
        engine::Input::FeedPointerDown(from);
        StepFrame();
        // The pointer moves 120 units over three frames so that the drag has really begun. The
        // lock may only be set after that, since a locked item would not start to move at all.
        for (int i = 1; i <= 3; ++i) {
            engine::Input::FeedPointer(from + Vector2{0, 40.0f * static_cast<float>(i)});
            StepFrame();
        }
        ASSERT_TRUE(item->isDragging);
        (guideLock ? screen->cannotMove : grid->isMovingItem) = true;
        // Cell 9 is empty and would accept the item without the lock, so finding it empty
        // afterwards shows that the lock decided.
        engine::Input::FeedPointerUp(ScreenOf(Cell(9)->transform()));
        StepFrame();
        ExpectAtHome(item, 1);
        EXPECT_EQ(Cell(9)->item.Get(), nullptr);
        screen->cannotMove = false;
        grid->isMovingItem = false;
        DragItem(item, ScreenOf(Cell(9)->transform()));
        ExpectAtHome(item, 9);  // it can be picked up again
        Cell(9)->ClearCell();
    }
}

// Three level 2 pistols lie in cells 1, 2 and 5 with unequal fillers between them. The first merge
// takes the last one, leaving levels 3 and 2, which no longer match. Another level 2 pistol then
// raises cell 2 to 3, and that pair of 3s makes the 4 in cell 1.
TEST_F(MergeGridTest, TheAutomaticMergeMovesTheLastEqualItemOntoTheFirstOne) {
    BattleItem* first = Place(kPistol);   // cell 1
    BattleItem* second = Place(kPistol);  // cell 2
    FillUpTo(5);
    BattleItem* fifth = Place(kPistol);  // cell 5
    grid->btn_AutoSynthesis->Press();
    EXPECT_TRUE(grid->isOpenAutoMove) << "adverts are off here: the merge starts at once";
    EXPECT_EQ(grid->img_AutoSynthesisControl->sprite, "Btn_AutoMergeOn");
    EXPECT_TRUE(run->isAccumulateBattleTime || !run->isStartBattle) << "the battle goes on";
    EXPECT_EQ(TipKey(), "1092");
    StepSeconds(1);
    EXPECT_EQ(first->level, 3) << "cell 5 went into cell 1";
    EXPECT_EQ(second->level, 2);
    EXPECT_EQ(Cell(5)->item.Get(), nullptr);
    EXPECT_FALSE(fifth->gameObject()->activeSelf());
    StepSeconds(1);
    EXPECT_EQ(first->level, 3) << "no equal pair is left";
    EXPECT_EQ(second->level, 2);
    // A scan that finds no pair leaves this flag set, which holds back further scans until a new
    // item or a changed grade clears it.
    EXPECT_TRUE(grid->isCheckingCells);
    // A new item (in the freed cell 5) lets the scans run again: it goes onto cell 2, which then goes onto cell 1.
    BattleItem* third = Place(kPistol);
    StepSeconds(1);
    EXPECT_EQ(ItemIn(1), first);
    EXPECT_EQ(first->level, 4);
    EXPECT_EQ(Cell(2)->item.Get(), nullptr);
    EXPECT_EQ(Cell(5)->item.Get(), nullptr);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_EQ(ItemIn(3)->level, 13) << "unequal items stay";

    // Three seconds have already passed, so one whole period more is certain to go beyond the end.
    StepSeconds(grid->time);
    EXPECT_FALSE(grid->isOpenAutoMove) << "over after its time";
    EXPECT_EQ(grid->img_AutoSynthesisControl->sprite, "Btn_AutoMergeOff");
    EXPECT_EQ(TipKey(), "1093");
}

TEST_F(MergeGridTest, TheAutomaticMergeLeavesAnItemBeingDraggedAlone) {
    BattleItem* first = Place(kPistol);
    BattleItem* second = Place(kPistol);
    BattleItem* third = Place(kPistol);
    const Vector2 from = ScreenOf(third->transform());
    engine::Input::FeedPointerDown(from);
    StepFrame();
    for (int i = 1; i <= 3; ++i) {
        engine::Input::FeedPointer(from + Vector2{0, 30.0f * static_cast<float>(i)});
        StepFrame();
    }
    ASSERT_TRUE(third->isDragging);
    // By the usual order the third item, being the last equal one, would move first. It is in the
    // pointer's hand, so the second has to go instead.
    grid->btn_AutoSynthesis->Press();
    StepSeconds(1);
    EXPECT_EQ(first->level, 3) << "cell 2 went into cell 1; the dragged item of cell 3 was skipped";
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_TRUE(third->isDragging);
    // The merge has finished moving by now. Otherwise this release would fall under the lock and
    // send the item back to cell 3.
    engine::Input::FeedPointerUp(ScreenOf(Cell(10)->transform()));
    StepFrame();
    ExpectAtHome(third, 10);
    EXPECT_EQ(third->level, 2);
}

}  // namespace
}  // namespace gg
