// Skins in the running game: a skin bought with money adds its bonuses to the skin save and the waiters and is worn,
// a skin the purse cannot pay at the click stays in the shop, and a relaunch keeps the skin, its bonus and the look.
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/save/SkinSave.h"
#include "game/GameWorld.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"

namespace gg {
namespace {

class SkinGameTest : public testworld::GameWorldTest {
protected:
    static SkinItem* Item(int i) {
        return SkinSave::Instance()->skinManager->skinPanel->skinItemList[static_cast<std::size_t>(i)].Get();
    }
};

TEST_F(SkinGameTest, ABoughtSkinAddsItsBonusIsWornAndStaysAfterARelaunch) {
    ASSERT_TRUE(StartGame(1));
    SkinItem* skin = Item(5);
    skin->skinItemDetails.money = Global()->GetMoney() + 1;
    skin->skinItemDetails.customerCount = 1;
    skin->skinItemDetails.playerSpeed = 20;
    SkinSave::Instance()->skinManager->OpenSkinPanel();
    skin->OnBuy(skin->skinItemDetails.money, false);
    EXPECT_FALSE(skin->isBuy) << "one coin short at the click";
    EXPECT_EQ(SkinSave::Instance()->cumulative_Count_Witer, 0);

    skin->skinItemDetails.money = Global()->GetMoney();
    const int money = Global()->GetMoney();
    skin->OnBuy(skin->skinItemDetails.money, false);
    EXPECT_TRUE(skin->isBuy);
    EXPECT_EQ(Global()->GetMoney(), money - skin->skinItemDetails.money);
    EXPECT_EQ(SkinSave::Instance()->cumulative_Count_Witer, 1);
    EXPECT_FLOAT_EQ(SkinSave::Instance()->cumulative_Speed_Player, 20);
    EXPECT_FLOAT_EQ(SkinSave::Instance()->skinSaveDataDetails.cumulative_Speed_Player, 20) << "the player reads it";
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, 5);
    EXPECT_EQ(SkinsManager::Instance()->lastSkinIndex, 5);
    skin->OnBuy(skin->skinItemDetails.money, false);
    EXPECT_EQ(SkinSave::Instance()->cumulative_Count_Witer, 1) << "bought once";

    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_TRUE(Item(5)->isBuy);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, 5);
    EXPECT_EQ(SkinSave::Instance()->cumulative_Count_Witer, 1);
    EXPECT_FLOAT_EQ(SkinSave::Instance()->skinSaveDataDetails.cumulative_Speed_Player, 20);
    EXPECT_EQ(SkinsManager::Instance()->lastSkinIndex, 5) << "worn again";
}

}  // namespace
}  // namespace gg
