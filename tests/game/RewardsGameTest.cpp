// The reward panels in the whole game: the start scene builds them, the game's registration links them to the HUD,
// and a returning player in the hospital takes the offline reward after time away, an online gift, a sign-in day and
// a shop package, with relaunches in between that keep everything and pay nothing twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/config/OffLineProduceConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/HospitalWorld.h"
#include "progression/MapManager.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/RewardGoods.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"

namespace gg {
namespace {

using engine::DateTime;

class RewardsGameTest : public testworld::HospitalWorldTest {
protected:
    static OfflineRewards* Offline() { return UIMapManagerSave::Instance()->offlineRewards.Get(); }
    static ShopManager* Shop() { return UIShopManagerSave::Instance()->shopManager.Get(); }
    static BtnManager* Row() { return UIBtnManagerSave::Instance()->btnManager.Get(); }
    static SignInManager* Board() { return engine::FindObjectOfType<SignInManager>(true); }
    static int Diamonds() { return Global()->GetDiamond(); }
    static int Material() { return ResourceData::Instance()->GetRewardDataCount(40003); }
    /// The hospital's offline money for `hours`, from the shipped production table.
    static int HospitalOffer(int hours) {
        const int level = UIMapManagerSave::Instance()->mapManager->Item(0)->level;
        for (const auto& record : OffLineProduceConfig::StoredRows())
            if (record->ID == OfflineRewards::ProduceRecordId(0, level))
                return RewardGoods::Parse(record->CoinProduce).at(0).count * std::min(hours, record->StorageDuration);
        return -1;
    }
    /// Relaunches at `when` and enters the hospital.
    void ComeBackAt(DateTime when) {
        RelaunchWith([this, when] { clock->Set(when); });
        ASSERT_TRUE(StartGame(1));
        StepSeconds(1.5f);  // the button row's late restore
    }
};

TEST_F(RewardsGameTest, AReturningPlayerTakesEachRewardOnceAcrossRelaunches) {
    RelaunchWith([] { StoreBuiltLayout({"Cash-01", "HamburgerMachine-01"}); });
    ASSERT_TRUE(StartGame(1));
    // A player at star level 4 who has paid build panels, with the sign-in board open; then the game is closed for
    // three hours.
    Hud()->currentStartLevel = 4;
    Hud()->isFirst = false;
    engine::PlayerPrefs::SetInt("IsOpenSignIn", 1);
    SaveLoadManager::Instance()->Save();
    const DateTime left = clock->Now();

    ComeBackAt(left.AddSeconds(3 * 3600 + 100));
    OfflineRewards* offline = Offline();
    ASSERT_EQ(offline->timeHour, 3);
    ASSERT_TRUE(offline->btn_Offline->activeSelf());
    offline->btn_Offline->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(offline->offLineRewardsPanel->activeSelf());
    const int offer = HospitalOffer(3);
    ASSERT_GT(offer, 0);
    EXPECT_EQ(offline->offlineMoney, offer);
    const std::string title = offline->text_TimeTitle->text;
    const std::string shown =
        "\xEF\xBC\x9A"
        "02:00:00";  // the hospital stores two hours at level 1
    ASSERT_GT(title.size(), shown.size()) << "the label comes before the time: " << title;
    EXPECT_EQ(title.substr(title.size() - shown.size()), shown);
    const int money = Money();
    const int material = Material();
    offline->btn_AD->Press();  // the desktop advert succeeds: twice the offer
    EXPECT_EQ(Money(), money + 2 * offer);
    EXPECT_GT(Material(), material);
    EXPECT_FALSE(offline->offLineRewardsPanel->activeSelf());
    EXPECT_FALSE(offline->btn_Offline->activeSelf());
    EXPECT_EQ(offline->timeSeconds, 100) << "the part hour carries over";
    offline->btn_Get->Press();
    EXPECT_EQ(Money(), money + 2 * offer) << "a taken offer pays nothing more";

    // A relaunch moments later: the money is kept and no offer comes back.
    const int afterOffline = Money();
    ComeBackAt(left.AddSeconds(3 * 3600 + 160));
    EXPECT_EQ(Money(), afterOffline);
    EXPECT_FALSE(Offline()->btn_Offline->activeSelf());

    // The shop's first online gift, then the advert that skips the wait for the second.
    ASSERT_TRUE(Row()->btn_Shop->gameObject()->activeSelf());
    Row()->btn_Shop->Press();
    ASSERT_TRUE(Shop()->shopPanel->gameObject()->activeSelf());
    OnLineRewardsManager* online = Shop()->onLineRewardsManager.Get();
    OnLineRewardsItem* first = online->onLineRewardsItemList[0].Get();
    OnLineRewardsItem* second = online->onLineRewardsItemList[1].Get();
    ASSERT_TRUE(first->btn_Get->gameObject()->activeSelf());
    first->btn_Get->Press();
    EXPECT_EQ(Money(), afterOffline + first->count);
    EXPECT_TRUE(online->isOpenTimer);
    EXPECT_FALSE(second->btn_Get->gameObject()->activeSelf());
    online->btn_AD->Press();
    EXPECT_TRUE(second->btn_Get->gameObject()->activeSelf());

    // A shop package: its content, its owned face, and the reward window showing it.
    ShopPanel* panel = Shop()->shopPanel.Get();
    const int diamonds = Diamonds();
    panel->btn_BuyDiamondAdFreeCombinationPackage->Press();
    EXPECT_EQ(Diamonds(), diamonds + 2);
    EXPECT_TRUE(panel->isBuyDiamondAdFreeCombinationPackage);
    EXPECT_FALSE(panel->btn_BuyDiamondAdFreeCombinationPackage->interactable);
    EXPECT_TRUE(ReWardManager::Instance()->rewordPanel->activeSelf());
    EXPECT_TRUE(ReWardManager::Instance()->rewordItemList[15]->gameObject()->activeSelf());

    // The next morning: the gifts start over, the sign-in day counts, the package stays owned.
    const int beforeDay = Money();
    ComeBackAt(DateTime::FromCivil(left.Year(), left.Month(), left.Day()).AddDays(1).AddSeconds(9 * 3600));
    EXPECT_TRUE(Shop()->shopPanel->isBuyDiamondAdFreeCombinationPackage);
    EXPECT_FALSE(Shop()->shopPanel->btn_BuyDiamondAdFreeCombinationPackage->interactable);
    EXPECT_EQ(Diamonds(), diamonds + 2);
    EXPECT_FALSE(Shop()->onLineRewardsManager->onLineRewardsItemList[0]->isGet) << "a new date starts the row over";
    SignInManager* board = Board();
    EXPECT_EQ(board->currentSignInDay, 1);
    ASSERT_TRUE(Row()->btn_SignIn->gameObject()->activeSelf());
    Row()->btn_SignIn->Press();
    ASSERT_TRUE(board->signInItemPanel->activeSelf());
    SignInItem* day1 = board->signInItemList[0].Get();
    ASSERT_TRUE(day1->isCanGet);
    EXPECT_FALSE(board->signInItemList[1]->isCanGet);
    day1->getButton->Press();
    EXPECT_TRUE(day1->isGet);
    EXPECT_EQ(Money(), beforeDay + 2000) << "the first day's gift of the shipped table";
    EXPECT_TRUE(ReWardManager::Instance()->treasureReward->activeSelf());
    EXPECT_EQ(ReWardManager::Instance()->treasureRewardContent->childCount(), 1);

    // Later that day: the gift stays taken and pays nothing again.
    const int afterSignIn = Money();
    ComeBackAt(DateTime::FromCivil(left.Year(), left.Month(), left.Day()).AddDays(1).AddSeconds(10 * 3600));
    EXPECT_EQ(Board()->currentSignInDay, 1);
    EXPECT_TRUE(Board()->signInItemList[0]->isGet);
    Board()->signInItemList[0]->GetReward();
    EXPECT_EQ(Money(), afterSignIn);
}

}  // namespace
}  // namespace gg
