// Mounted guns: the fire cycle against the range line, the reload, facing the target, and what a drag of the gun's
// equipment does where it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "battle/ArmsWorld.h"
#include "engine/anim/BoneFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace gg {
namespace {

using testarms::ArmsWorld;

// Most gun tests mount this equipment. Its values set their time limits: a shot falls due after
// 0.45 s and a reload ends after 1.2 s, so waits of 2 or 3 s leave ample room.
constexpr int kPistolC = 21100;  // quality 2101: interval 0.45 s, reload 1.2 s, magazine 13 at grade 1

// ---- The fire cycle ----

struct FireCase {
    // Names the case in the test output, through PrintTo and CaseName.
    std::string name;
    std::optional<float> aboveLine;  // the target's height over the range line; none: no zombie at all
    bool fires;
};
void PrintTo(const FireCase& c, std::ostream* os) {
    *os << c.name;
}

class FireCycleTest : public ArmsWorld, public ::testing::WithParamInterface<FireCase> {};

// Steps frame by frame until the magazine loses a bullet, then checks the frame count against the
// interval from both sides. A second shot must take exactly as many frames.
TEST_P(FireCycleTest, FiresOnceTheIntervalIsReachedOnlyAtOrBelowTheRangeLine) {
    const FireCase& c = GetParam();
    Gun* gun = Mount(kPistolC);
    ASSERT_TRUE(gun);
    StepFrame();  // the first frame computes the range line
    const float line = gun->realShootingDistance;
    // With no range bonus, 420 hundredths over 3 put the line at 1.4 x directionY.
    EXPECT_NEAR(line, 420 / 100.0f * manager->directionY / 3, 1e-5f);
    // The condition asks whether a height is given, not whether it is non-zero: TargetOnTheLine
    // holds 0.0 and still gets its zombie.
    if (c.aboveLine) AddZombie({gun->transform()->position().x + 0.5f, line + *c.aboveLine, 0});

    // The loops below compare against this count, so the gun has to start with a full magazine.
    // Otherwise the first loop would end at once with no frame stepped.
    const int full = gun->realBulletCount;
    int frames = 0;
    // The cap of 120 frames ends the loop in the cases that never fire.
    while (gun->bulletCount == full && frames < 120) {
        StepFrame();
        ++frames;
    }
    if (!c.fires) {
        EXPECT_EQ(gun->bulletCount, full);
        // Without a target in range the clock does not build up, so a zombie that comes into range
        // later still waits the whole interval for the first shot.
        EXPECT_EQ(gun->shootingTimer, 0);
        return;
    }
    ASSERT_EQ(gun->bulletCount, full - 1) << "no shot within two seconds";
    // The firing frame adds no time and restarts the clock; the frames before it counted the whole interval.
    EXPECT_EQ(gun->shootingTimer, 0);
    // Of the counted frames the last one fires and adds no time, so frames - 1 of them must cover
    // the interval. At 60 frames a second, 0.45 s takes 27 frames and the shot falls on the 28th:
    // 27 / 60 = 0.45.
    EXPECT_GE((frames - 1) * kFrame, gun->shootingInterval - 1e-4f);
    // The upper bound: one counted frame fewer must not have been enough, or the gun fired late.
    // For the 28th frame that is 26 / 60 = 0.433, below 0.45.
    EXPECT_LT((frames - 2) * kFrame, gun->shootingInterval);
    int next = 0;
    // The count starts right after the first shot. Equal counts show that the clock restarts from
    // zero and carries nothing over from one shot to the next.
    while (gun->bulletCount == full - 1 && next < 120) {
        StepFrame();
        ++next;
    }
    EXPECT_EQ(next, frames) << "every shot takes the same interval";
}

// The first and third cases pin the border: a target level with the line is in range, one a
// hundredth above it is not.
INSTANTIATE_TEST_SUITE_P(Cases, FireCycleTest,
                         ::testing::Values(FireCase{"TargetOnTheLine", 0.0f, true},
                                           FireCase{"TargetBelowTheLine", -1.0f, true},
                                           FireCase{"TargetJustAboveTheLine", 0.01f, false},
                                           FireCase{"NoZombie", std::nullopt, false}),
                         testsupport::CaseName{});

using GunTest = ArmsWorld;

// Follows one reload from the emptying shot to the refill, with the grade raised in between to
// tell the magazine size at the start (13) from the one at the end (15).
TEST_F(GunTest, TheLastBulletStartsTheReloadWhichRefillsToTheMagazineOfTheCurrentGrade) {
    Gun* gun = Mount(kPistolC);
    ASSERT_TRUE(gun);
    AddZombie({gun->transform()->position().x, 0, 0});
    EXPECT_EQ(gun->realBulletCount, 13) << "(0 + 1) x 1.0 x (0.6 x 1 + 12) = 12.6";
    // Leaves one bullet, so the next shot empties the gun without firing the other twelve first.
    gun->bulletCount = 1;
    ASSERT_TRUE(StepUntil([gun] { return gun->bulletCount == 0; }, 2));
    EXPECT_TRUE(gun->bulletSupplyAudioSource->isPlaying()) << "the last bullet sets off the reload sound";
    EXPECT_EQ(gun->smallItem->text_MagazineCapacity->text, "<color=red>0</color>/13");

    // A grade raised meanwhile changes the magazine size at once and the bullets left at the reload's end.
    gun->level = 5;
    // Refresh recomputes the magazine size from the new grade but must not fill the gun while the
    // reload runs: the count stays at 0.
    gun->Refresh();
    EXPECT_EQ(gun->realBulletCount, 15) << "0.6 x 5 + 12 = 15";
    EXPECT_EQ(gun->bulletCount, 0);

    engine::Image* bar = gun->smallItem->img_Slider.Get();
    StepFrames(3);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "the reload bar shows while it drains";
    // The bar falls evenly from 1 to 0 over the reload. After three frames at 60 a second that is
    // 1 - 0.05 / 1.2, about 0.958. The tolerance is far smaller than one frame's share, so the
    // reload has to start counting on the first frame after the shot.
    EXPECT_NEAR(bar->fillAmount, 1 - 3 * kFrame / gun->bulletSupplyTime, 1e-4f);
    // Starts with the three frames already stepped above, as they belong to the same reload.
    float waited = 3 * kFrame;
    while (gun->bulletCount == 0 && waited < 3) {
        StepFrame();
        waited += kFrame;
    }
    EXPECT_GE(waited, gun->bulletSupplyTime);
    // Allows the refill to come up to three frames after the reload time, but not sooner.
    EXPECT_LT(waited, gun->bulletSupplyTime + 3 * kFrame);
    // The refill reads the size at the end of the reload. With the size from its start this would
    // be 13.
    EXPECT_EQ(gun->bulletCount, 15);
    EXPECT_EQ(gun->smallItem->text_MagazineCapacity->text, "15/15");
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(gun->bulletSupplyAudioSource->isPlaying());
}

// Checks each derived value against its formula at grade 2, then changes two bonuses and refreshes
// to see which values follow.
TEST_F(GunTest, DerivedValuesFollowTheQualityAndTheInstitute) {
    ResourceData::Instance()->InstituteInit();
    Gun* gun = Mount(22300, 1, 2);  // rifle, quality 2103 (Qc 1.16)
    ASSERT_TRUE(gun);
    // A higher quality factor shortens both times through 2 - Qc. With 1.16 the factor is 0.84,
    // giving an interval of 0.168 s and a reload of 1.512 s.
    EXPECT_NEAR(gun->shootingInterval, 0.2f * (2 - 1.16f), 1e-5f);
    EXPECT_NEAR(gun->bulletSupplyTime, (2 - 1.16f) * 1.8f, 1e-5f);
    // The size is rounded to the nearest whole number: 38.28 gives 38 here, and the pistol's 12.6
    // gives 13.
    EXPECT_EQ(gun->realBulletCount, 38) << "1.16 x (1.5 x 2 + 30) = 38.28";
    EXPECT_EQ(gun->poolIndex, 1);
    EXPECT_EQ(gun->bulletPool.Get(), manager->rifleBulletPools->poolTools[1].Get()) << "the band's pool";
    // The same gun takes entry 3 of the trigger list but entry 1 of the small items, so the two
    // lists are not indexed alike.
    EXPECT_EQ(gun->areaTrigger.Get(), manager->gunAreaTriggerList[3].Get());
    EXPECT_EQ(gun->smallItem.Get(), field->smallItemContent->smallItemList[1].Get());
    EXPECT_EQ(gun->bulletTran->localPosition(), manager->GetBulletPoints(2202, 2103));
    EXPECT_EQ(manager->GetBulletPoints(2299, 2103), (engine::Vector3{})) << "an unknown kind has no points";

    // A magazine bonus of 50% and a range bonus of 80 hundredths.
    for (const auto& row : ResourceData::Instance()->totalInstituteAttributeList.AttributeNameList) {
        // Only rows already in the list are changed. If this one were absent, the magazine would
        // stay at 38 and the check below would fail.
        if (row->ID == 1012) row->Addition = 0.5f;
        if (row->ID == 1010) row->Addition = 80;
    }
    // The bonuses take effect when the gun recomputes its values.
    gun->Refresh();
    EXPECT_EQ(gun->realBulletCount, 57) << "1.5 x 38.28 = 57.42";
    // The bonus is added in hundredths before the division: (520 + 80) / 100 / 3 puts the line at
    // 2 x directionY.
    EXPECT_NEAR(gun->realShootingDistance, (520 + 80) / 100.0f * manager->directionY / 3, 1e-5f);
    // The trigger area moves with the line and sits 0.6 above it.
    EXPECT_NEAR(gun->areaTrigger->transform()->position().y, gun->realShootingDistance + 0.6f, 1e-5f);
}

// ---- Facing the target ----

struct FacingCase {
    std::string name;
    float dx;  // the target's x relative to the gun's
    bool right;
};
void PrintTo(const FacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FacingTest : public ArmsWorld, public ::testing::WithParamInterface<FacingCase> {};

// Calls Shot directly instead of waiting for the fire cycle, so only the turn towards the target
// is tested.
TEST_P(FacingTest, TheIconAndTheSlotMirrorToFaceATargetOnTheLeft) {
    const FacingCase& c = GetParam();
    Gun* gun = Mount(kPistolC);
    ASSERT_TRUE(gun);
    const engine::Vector3 at = gun->transform()->position();
    Zombie* zombie = AddZombie({at.x + c.dx, at.y + 2, 0});
    // The angle is in degrees and not taken from the gun's own position: the offset to the target,
    // (dx, 2), is shifted by (-0.1, 0.4). For dx = 1 this is atan2(2.4, 0.9), about 69 degrees.
    // For dx = 0 it is atan2(2.4, -0.1), about 92, so a target straight above is already past the
    // vertical.
    EXPECT_NEAR(gun->AimAngle(*zombie), std::atan2(2.4f, c.dx - 0.1f) * 57.29578f, 1e-3f);
    gun->Shot(zombie);
    const float s = 0.3f;
    // For a target on the left the icon is negated on x and y, which amounts to a half turn in the
    // plane. Its size stays 0.3 either way.
    const engine::Vector3 iconScale = c.right ? engine::Vector3{s, s, s} : engine::Vector3{-s, -s, s};
    EXPECT_EQ(gun->gunIcon->transform()->localScale(), iconScale);
    engine::Transform* stand = gun->boneFollower->transform()->parent();
    // The bone follower and the skeleton of the slot hang under the same parent, so one scale
    // turns both.
    EXPECT_EQ(stand, field->equipmentDeploymentItems[0]->skeletonRenderer->transform()->parent());
    // The stand is mirrored on x alone and so stays upright, unlike the icon.
    const engine::Vector3 standScale = c.right ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1};
    EXPECT_EQ(stand->localScale(), standScale);
}

// StraightAbove marks the border: an equal x counts as left.
INSTANTIATE_TEST_SUITE_P(Cases, FacingTest,
                         ::testing::Values(FacingCase{"Right", 1.0f, true}, FacingCase{"StraightAbove", 0.0f, false},
                                           FacingCase{"Left", -1.0f, false}),
                         testsupport::CaseName{});

// ---- Dragging the gun's equipment ----

enum class Target { Nothing, FreeCell, OccupiedCell, SameItem, OtherItem, Other };

// One drag of a grade 3 gun: what the pointer is over when it ends, and the state expected
// afterwards.
struct DropCase {
    std::string name;
    Target target;
    int itemLevel = 0;  // the grid item's grade, when there is one
    bool staysLoaded;
    // The gun's grade after the drag. It stays 3 unless the grades are swapped.
    int gunLevel;
    // Checked only in the cases that put an item on the grid.
    int itemLevelAfter = 0;
    bool gridRescans;  // the grid's "nothing changed" mark is cleared
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds helpers that build grid cells and items by hand, so that a test decides exactly what lies
// under the pointer.
class DropWorld : public ArmsWorld {
protected:
    BattleCell* Cell(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, nullptr, std::make_unique<engine::RectTransform>());
        go->tag = "Cell";
        auto* cell = go->AddComponent<BattleCell>();
        // Enters the cell in the run's cell group, whose rescan mark DropTest watches.
        run->cellGroup->cells.emplace_back(cell);
        return cell;
    }
    BattleItem* Item(BattleCell& cell, int equipmentId, int level) {
        engine::GameObject* go =
            engine::GameObject::Create("Item", cell.transform(), std::make_unique<engine::RectTransform>());
        go->tag = "BattleItem";
        auto* item = go->AddComponent<BattleItem>();
        item->equipmentId = equipmentId;
        item->level = level;
        // Item and cell are linked in both directions. A new item has to set both, so that going
        // from either one leads to the other.
        item->battleCell = &cell;
        cell.item = item;
        return item;
    }
};

class DropTest : public DropWorld, public ::testing::WithParamInterface<DropCase> {};

// Lays out the target, drags the gun's equipment onto it and checks gun, grid and proxy. The grid
// and gun checks differ by case; the proxy ends the same way in each.
TEST_P(DropTest, TheDragEndTakesTheOutcomeOfWhatLiesUnderThePointer) {
    const DropCase& c = GetParam();
    // Grade 3 lies between the item grades 2 and 5 of the table, so the same equipment is met at a
    // lower, an equal and a higher grade.
    Gun* gun = Mount(kPistolC, 0, 3);
    ASSERT_TRUE(gun);
    BattleCell* cell = Cell("Cell");
    BattleItem* item = nullptr;
    engine::GameObject* target = nullptr;
    switch (c.target) {
        case Target::Nothing:
            break;
        case Target::FreeCell:
            target = cell->gameObject();
            break;
        case Target::OccupiedCell:
            // The grade is fixed at 2 here and not read from the case, whose itemLevel is 0. The
            // table expects the same 2 afterwards.
            item = Item(*cell, 26100, 2);
            target = cell->gameObject();
            break;
        case Target::SameItem:
            item = Item(*cell, kPistolC, c.itemLevel);
            target = item->gameObject();
            break;
        case Target::OtherItem:
            // Differs from SameItem in the equipment id alone. With grade 5 the item beats the
            // gun's 3, so it can only be the id that rules out a swap.
            item = Item(*cell, 26100, c.itemLevel);
            target = item->gameObject();
            break;
        case Target::Other:
            target = engine::GameObject::Create("Backdrop");
            break;
    }
    // Set beforehand so that the end of the test can tell whether the drop cleared it.
    run->cellGroup->isCheckingCells = true;

    engine::PointerEventData drag;
    drag.position = {270, 300};
    gun->OnBeginDrag(drag);
    BattleItem* proxy = gun->equipmentBattleItem.Get();
    EXPECT_TRUE(proxy->gameObject()->activeSelf());
    EXPECT_EQ(proxy->transform()->parent(), gun->canvas4.Get());
    EXPECT_FALSE(proxy->canvasGroup->blocksRaycasts) << "the pointer sees what lies below the proxy";
    EXPECT_EQ(proxy->text_Level->text, "3");
    // The hit object is filled in after the drag has begun, since only the end of the drag is to
    // act on it.
    drag.pointerCurrentRaycast.gameObject = target;
    gun->OnEndDrag(drag);

    EXPECT_EQ(gun->isEquipmentLoaded, c.staysLoaded);
    // The icon and the empty-slot marker are opposites: exactly one of them shows, depending on
    // whether the gun is loaded.
    EXPECT_EQ(gun->gunIcon->gameObject()->activeSelf(), c.staysLoaded);
    EXPECT_EQ(gun->equipmentLoadedPoint->activeSelf(), !c.staysLoaded);
    EXPECT_EQ(gun->level, c.gunLevel);
    if (item) {
        EXPECT_EQ(item->level, c.itemLevelAfter);
        // A swap exchanges grades, not objects: with the gun at 3 and the item at 5, the gun ends
        // at 5 and the same item stays in its cell at 3.
        EXPECT_EQ(cell->item.Get(), item) << "the cell keeps the item it held";
    }
    // On a free cell the drop makes a new item, which takes over the gun's equipment, type and
    // grade and is linked to the cell both ways. The cell is renamed to the equipment id.
    if (c.target == Target::FreeCell) {
        BattleItem* made = cell->item.Get();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->transform()->parent(), cell->transform());
        EXPECT_EQ(made->equipmentId, kPistolC);
        EXPECT_EQ(made->equipmentTypeId, kPistolType);
        EXPECT_EQ(made->level, 3);
        EXPECT_EQ(made->battleCell.Get(), cell);
        EXPECT_TRUE(made->canvasGroup->blocksRaycasts);
        EXPECT_EQ(cell->gameObject()->name(), "21100");
    }
    // The mark is cleared exactly when the grid has changed: a new item in a free cell, or a
    // swapped grade. The refused drops leave it set.
    EXPECT_EQ(run->cellGroup->isCheckingCells, !c.gridRescans);
    // Holds for the swap with the higher grade only. The label, the stored grade of slot 0 and the
    // magazine must all be up to date when the drop returns.
    if (c.target == Target::SameItem && c.gridRescans) {
        EXPECT_EQ(gun->smallItem->text_LevelAmount->text, std::to_string(c.gunLevel));
        EXPECT_EQ(ResourceData::Instance()->currentGunGradesList[0], c.gunLevel) << "the slot keeps the new grade";
        EXPECT_EQ(gun->realBulletCount, 13 + (c.gunLevel == 5 ? 2 : 0)) << "round(0.6 x 5 + 12)";
    }
    // Whatever the outcome the proxy is back on the gun, hidden.
    EXPECT_FALSE(proxy->gameObject()->activeSelf());
    EXPECT_EQ(proxy->transform()->parent(), gun->transform());
}

// After the target come the item's grade, whether the gun stays loaded, the gun's grade, the
// item's grade afterwards and the rescan. Only FreeCell unloads the gun, and only the higher grade
// swaps.
INSTANTIATE_TEST_SUITE_P(Cases, DropTest,
                         ::testing::Values(DropCase{"Nothing", Target::Nothing, 0, true, 3, 0, false},
                                           DropCase{"FreeCell", Target::FreeCell, 0, false, 3, 0, true},
                                           DropCase{"OccupiedCell", Target::OccupiedCell, 0, true, 3, 2, false},
                                           DropCase{"SameEquipmentHigherGrade", Target::SameItem, 5, true, 5, 3, true},
                                           DropCase{"SameEquipmentEqualGrade", Target::SameItem, 3, true, 3, 3, false},
                                           DropCase{"SameEquipmentLowerGrade", Target::SameItem, 2, true, 3, 2, false},
                                           DropCase{"OtherEquipment", Target::OtherItem, 5, true, 3, 5, false},
                                           DropCase{"OtherObject", Target::Other, 0, true, 3, 0, false}),
                         testsupport::CaseName{});

// Empties the gun into one cell, tries to drag it again onto a second, then loads it from the
// grid.
TEST_F(DropWorld, AnEmptyGunCannotBeDraggedSoItsEquipmentIsNeverOnTheGridTwice) {
    Gun* gun = Mount(kPistolC);
    ASSERT_TRUE(gun);
    BattleCell* first = Cell("First");
    BattleCell* second = Cell("Second");
    engine::PointerEventData drag;
    gun->OnBeginDrag(drag);
    drag.pointerCurrentRaycast.gameObject = first->gameObject();
    gun->OnEndDrag(drag);
    ASSERT_FALSE(gun->isEquipmentLoaded);

    engine::PointerEventData again;
    gun->OnBeginDrag(again);
    EXPECT_FALSE(gun->equipmentBattleItem->gameObject()->activeSelf()) << "no proxy comes off an empty gun";
    // A drag reports its moves even when its start was ignored, so the move must not bring the
    // proxy out either.
    gun->OnDrag(again);
    EXPECT_FALSE(gun->equipmentBattleItem->gameObject()->activeSelf());
    again.pointerCurrentRaycast.gameObject = second->gameObject();
    gun->OnEndDrag(again);
    EXPECT_FALSE(second->item) << "the second cell stays free";

    // Loading it from the grid takes the item's grade, not its equipment.
    BattleItem* loader = Item(*second, 21200, 4);
    // The proxy takes over the item's id 21200, while the gun keeps 21100 and takes only grade 4.
    gun->EquipmentLoaded(*loader);
    EXPECT_TRUE(gun->isEquipmentLoaded);
    EXPECT_EQ(gun->level, 4);
    EXPECT_EQ(gun->equipmentId, kPistolC);
    EXPECT_EQ(gun->equipmentBattleItem->equipmentId, 21200);
    // Grade 4 would give 0.6 x 4 + 12 = 14.4, so 14. The 13 is still the size from grade 1,
    // because loading does not recompute it.
    EXPECT_EQ(gun->realBulletCount, 13) << "the magazine follows the grade at the next refresh";
    EXPECT_TRUE(gun->gunIcon->gameObject()->activeSelf());
}

// An unloaded gun keeps its cycle of counting and reloading, but takes no bullet from the pool and
// plays no shot sound.
TEST_F(GunTest, AnEmptyGunCountsItsShotsAndReloadsButFiresNothing) {
    Gun* gun = Mount(kPistolC);
    ASSERT_TRUE(gun);
    engine::GameObject* cellObj =
        engine::GameObject::Create("Cell", nullptr, std::make_unique<engine::RectTransform>());
    cellObj->tag = "Cell";
    cellObj->AddComponent<BattleCell>();
    engine::PointerEventData drag;
    gun->OnBeginDrag(drag);
    // Unloads the gun through DropOn directly, without the end of the drag.
    gun->DropOn(cellObj);
    ASSERT_FALSE(gun->isEquipmentLoaded);

    AddZombie({gun->transform()->position().x, 0, 0});
    PoolTool* bullets = gun->bulletPool.Get();
    // Taken before the first shot: a bullet leaving the pool would lower the number of inactive
    // ones.
    const std::size_t kept = bullets->CountInactive();
    gun->bulletCount = 2;
    ASSERT_TRUE(StepUntil([gun] { return gun->bulletCount == 0; }, 3));
    // The wait is well below the reload time of 1.2 s, so the count is still 0 when the wait for
    // the refill begins.
    StepSeconds(0.3f);  // past the icon's turn, when a loaded gun's bullet would leave
    EXPECT_EQ(bullets->CountInactive(), kept) << "no bullet taken";
    EXPECT_TRUE(gun->liveBullets.empty());
    EXPECT_FALSE(gun->bulletShootingAudioSource->isPlaying());
    ASSERT_TRUE(StepUntil([gun] { return gun->bulletCount > 0; }, 3)) << "it reloads as a loaded gun does";
    EXPECT_EQ(gun->bulletCount, gun->realBulletCount);
}

}  // namespace
}  // namespace gg
