// The star pass in the running game: its panel on the HUD, cells paid as the star levels of two maps rise, the two
// passes opened by their buttons, and nothing lost or paid twice across relaunches.
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalData.h"
#include "data/StringUtils.h"
#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "game/GameWorld.h"
#include "game/rewards/RewardTestSupport.h"
#include "progression/MapManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {
namespace {

using testing::Claimable;

class StarPassGameTest : public testworld::GameWorldTest {
protected:
    static StarPassManager* Pass() {
        UIStarPassManagerSave* save = UIStarPassManagerSave::Instance();
        return save ? save->starPassManager.Get() : nullptr;
    }
    /// The player's press on a cell's get button, as shown or not.
    static void Take(StarPass* cell) { cell->getButton->Press(); }
    /// The HUD reaching `level` in the current map, as a level-up does.
    void ReachLevel(int level) {
        Hud()->currentStartLevel = level;
        Pass()->ChangeCanGetPassMoney(level);
    }
};

TEST_F(StarPassGameTest, CellsArePaidOnceAsTheStarLevelsOfTwoMapsRiseAndSurviveRelaunches) {
    ASSERT_TRUE(StartGame(1));
    StarPassManager* pass = Pass();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->starPassLeftObjList.size(), 33u) << "built from the shipped table";
    EXPECT_EQ(Hud()->passPanel.Get(), pass->starPassPanel.Get()) << "the HUD's star button opens this panel";
    EXPECT_EQ(Claimable(pass->starPassLeftObjList), "0") << "level 1, the other maps locked";
    EXPECT_EQ(Claimable(pass->starPassMiddleObjList), "");
    EXPECT_TRUE(pass->starPassLeftObjList[11]->lockImg->activeSelf());
    EXPECT_TRUE(pass->spiltPassLineObjList[1]->transform()->GetChild(0)->gameObject()->activeSelf())
        << "the middle separator of a locked map shows its locked child";

    // The first free cell pays its money once; the hints go with it. (The star button shows from level 2.)
    Hud()->OpenStarButton(true);
    Hud()->starButton->Press();
    StepFrame();
    ASSERT_TRUE(pass->starPassPanel->activeInHierarchy());
    EXPECT_TRUE(pass->tipPanel[0]->activeSelf());
    EXPECT_FALSE(pass->scrollRect->vertical);
    StarPass* first = pass->starPassLeftObjList[0].Get();
    const int money = Global()->GetMoney();
    Take(first);
    Take(first);
    EXPECT_EQ(Global()->GetMoney(), money + first->money);
    EXPECT_TRUE(first->isGet);
    EXPECT_FALSE(pass->tipPanel[0]->activeSelf());
    EXPECT_TRUE(pass->scrollRect->vertical);
    EXPECT_FALSE(pass->SetActiveExclamationPoint());

    // Level 5: free cells 1 to 4; the middle pass opens them in its column too and pays 30 diamonds.
    ReachLevel(5);
    EXPECT_EQ(Claimable(pass->starPassLeftObjList), "1,2,3,4");
    const int diamonds = Global()->GetDiamond();
    pass->openMiddlePassButton->Press();
    EXPECT_EQ(Global()->GetDiamond(), diamonds + StarPassManager::kMiddlePassDiamonds);
    EXPECT_EQ(Claimable(pass->starPassMiddleObjList), "0,1,2,3,4");
    EXPECT_FALSE(pass->openMiddlePassButton->gameObject()->activeSelf());

    // Opening a pass shows every untaken get button again; a locked cell still pays nothing.
    StarPass* locked = pass->starPassLeftObjList[7].Get();
    const int before = Global()->GetMoney();
    Take(locked);
    EXPECT_EQ(Global()->GetMoney(), before);
    EXPECT_FALSE(locked->isGet);
    StarPass* middle = pass->starPassMiddleObjList[2].Get();
    Take(middle);
    EXPECT_TRUE(middle->isGet);

    // A relaunch keeps the taken cells, the open pass and the level, and pays nothing again.
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    pass = Pass();
    Hud()->starButton->Press();
    StepFrame();
    EXPECT_TRUE(pass->starPassLeftObjList[0]->isGet);
    EXPECT_TRUE(pass->starPassMiddleObjList[2]->isGet);
    EXPECT_TRUE(pass->isOpenMiddlePass);
    EXPECT_EQ(pass->hospitalStarLevel, 5);
    EXPECT_EQ(Claimable(pass->starPassLeftObjList), "1,2,3,4");
    EXPECT_EQ(Claimable(pass->starPassMiddleObjList), "0,1,3,4");

    // The hamburger restaurant opens: at its level 1 its first cell of each open column, the hospital's stay.
    UIMapManagerSave::Instance()->mapManager->SetBurgerSceneUnlock();
    Loader()->LoadScene(2);
    ASSERT_TRUE(WaitPlayable(2));
    pass = Pass();
    EXPECT_EQ(pass->hospitalStarLevel, 5);
    EXPECT_EQ(Claimable(pass->starPassLeftObjList), "1,2,3,4,11");
    EXPECT_EQ(Claimable(pass->starPassMiddleObjList), "0,1,3,4,11");
    ReachLevel(3);
    EXPECT_EQ(Claimable(pass->starPassLeftObjList), "1,2,3,4,11,12,13");
    EXPECT_FALSE(pass->spiltPassLineObjList[1]->transform()->GetChild(0)->gameObject()->activeSelf());

    // The right pass: 68 diamonds and skin 1 worn; its column follows both maps' levels at once.
    const int diamondsBefore = Global()->GetDiamond();
    pass->openRightPassButton->Press();
    EXPECT_EQ(Global()->GetDiamond(), diamondsBefore + StarPassManager::kRightPassDiamonds);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, StarPassManager::kRightPassSkin);
    EXPECT_EQ(Claimable(pass->starPassRightObjList), "0,1,2,3,4,11,12,13");
    Take(pass->starPassRightObjList[12].Get());
    Loader()->LoadScene(2);
    ASSERT_TRUE(WaitPlayable(2));
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(2));
    pass = Pass();
    Hud()->starButton->Press();
    StepFrame();
    EXPECT_TRUE(pass->isOpenRightPass);
    EXPECT_EQ(pass->hamburgerStarLevel, 3);
    EXPECT_EQ(Claimable(pass->starPassRightObjList), "0,1,2,3,4,11,13");
}

// Opening a pass shows its package on the shared reward window: its diamonds, and for the right pass the board's
// skin picture (cell 1). A second press or a relaunch shows and pays nothing again.
TEST_F(StarPassGameTest, AnOpenedPassShowsItsPackageOnceAndARelaunchPaysItNoMore) {
    ASSERT_TRUE(StartGame(1));
    ReWardManager* window = ReWardManager::Instance();
    ASSERT_NE(window, nullptr);
    auto shownBoardCells = [&window] {
        std::string out;
        for (std::size_t i = 0; i < window->rewordItemList.size(); ++i)
            if (window->rewordItemList[i]->gameObject()->activeSelf())
                out += (out.empty() ? "" : ",") + std::to_string(i);
        return out;
    };
    auto expectPackage = [&](int diamonds, const std::string& cells) {
        ASSERT_TRUE(window->rewordPanel->activeSelf());
        EXPECT_TRUE(window->packageReward->activeSelf());
        EXPECT_FALSE(window->treasureReward->activeSelf());
        EXPECT_FALSE(window->moneyReward->gameObject()->activeSelf());
        ASSERT_TRUE(window->diamondReward->gameObject()->activeSelf());
        EXPECT_EQ(window->diamondReward->text_Amount->text, DataCollection::StringUtils::FormatCurrency(diamonds, 1));
        EXPECT_EQ(shownBoardCells(), cells);
    };
    auto openPassPanel = [this] {
        Hud()->OpenStarButton(true);
        Hud()->starButton->Press();
        StepFrame();
        ASSERT_TRUE(Pass()->starPassPanel->activeInHierarchy());
    };
    ASSERT_NO_FATAL_FAILURE(openPassPanel());
    const int start = Global()->GetDiamond();
    Pass()->openMiddlePassButton->Press();
    expectPackage(StarPassManager::kMiddlePassDiamonds, "");
    window->Close();
    Pass()->OpenMiddlePass();
    EXPECT_FALSE(window->rewordPanel->activeSelf()) << "an open pass opens no more";
    EXPECT_EQ(Global()->GetDiamond(), start + StarPassManager::kMiddlePassDiamonds);

    // Killed at once: the pass and its diamonds were saved together.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    window = ReWardManager::Instance();
    EXPECT_FALSE(window->rewordPanel->activeSelf());
    EXPECT_TRUE(Pass()->isOpenMiddlePass);
    Pass()->OpenMiddlePass();
    EXPECT_EQ(Global()->GetDiamond(), start + StarPassManager::kMiddlePassDiamonds);
    EXPECT_FALSE(window->rewordPanel->activeSelf());

    ASSERT_NO_FATAL_FAILURE(openPassPanel());
    Pass()->openRightPassButton->Press();
    expectPackage(StarPassManager::kRightPassDiamonds, "1");
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, StarPassManager::kRightPassSkin);
    window->Close();
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    ASSERT_NO_FATAL_FAILURE(openPassPanel());
    Pass()->OpenRightPass();
    EXPECT_FALSE(ReWardManager::Instance()->rewordPanel->activeSelf());
    EXPECT_TRUE(Pass()->isOpenRightPass);
    EXPECT_EQ(Global()->GetDiamond(),
              start + StarPassManager::kMiddlePassDiamonds + StarPassManager::kRightPassDiamonds);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, StarPassManager::kRightPassSkin) << "skin 1 stays worn";
}

}  // namespace
}  // namespace gg
