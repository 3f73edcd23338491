// The reward panels in the whole game: the start scene builds them, the game's registration links them to the HUD,
// and a returning player in the hospital takes the offline reward after time away, an online gift, a sign-in day and
// a shop package, with relaunches in between that keep everything and pay nothing twice. One new player then goes
// through every reward feature in turn, relaunched between every two steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "data/config/OffLineProduceConfig.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/HospitalWorld.h"
#include "game/rewards/RewardTestSupport.h"
#include "progression/MapManager.h"
#include "rewards/ComicManager.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/RestPanelManager.h"
#include "rewards/RewardGoods.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/SkinManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"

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
    /// Makes the player in the hospital one at star level 4 with the sign-in board open, and saves; the time saved.
    DateTime SaveAsAReturningPlayer() {
        Hud()->currentStartLevel = 4;
        Hud()->isFirst = false;
        engine::PlayerPrefs::SetInt("IsOpenSignIn", 1);
        SaveLoadManager::Instance()->Save();
        return clock->Now();
    }
    /// Relaunches at `when` and enters the hospital.
    void ComeBackAt(DateTime when) {
        RelaunchWith([this, when] { clock->Set(when); });
        ASSERT_TRUE(StartGame(1));
        StepSeconds(1.5f);  // the button row's late restore
    }
};

// The first package's gun is one the shipped tables hold: a new player who takes the package gets its blueprint.
TEST_F(RewardsGameTest, TheFirstPackageGrantsItsGunsBlueprintFromTheShippedTables) {
    ASSERT_TRUE(StartGame(1));
    auto* package = engine::FindObjectOfType<PackagePanelManager>(true);
    ASSERT_NE(package, nullptr);
    engine::LogCapture log;
    package->BuyFirstPackage();
    EXPECT_EQ(ResourceData::Instance()->GetBluePrintDataCount(PackagePanelManager::kBlueprint), 1);
    EXPECT_FALSE(log.Contains("", engine::LogLevel::Error)) << "nothing refused";
}

TEST_F(RewardsGameTest, AReturningPlayerTakesEachRewardOnceAcrossRelaunches) {
    RelaunchWith([] { StoreBuiltLayout({"Cash-01", "HamburgerMachine-01"}); });
    ASSERT_TRUE(StartGame(1));
    // A player at star level 4 who has paid build panels, with the sign-in board open; then the game is closed for
    // three hours.
    const DateTime left = SaveAsAReturningPlayer();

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

// What a player holds that a reward can pay: the purse and the goods the rewards give.
struct Holdings {
    int money = 0;
    int diamonds = 0;
    int material = 0;  // 40003
    int parts = 0;     // 40004
    int gems = 0;      // 40005
    int tickets = 0;   // 40008
    int coins = 0;     // 40009
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& h, std::ostream* os) {
        *os << "money " << h.money << ", diamonds " << h.diamonds << ", goods " << h.material << "/" << h.parts << "/"
            << h.gems << "/" << h.tickets << "/" << h.coins;
    }
};

// One new player through every reward in turn on a fake clock, relaunched between every two steps; each relaunch
// checks that what was paid is kept and that pressing again or reopening pays nothing.
class RewardJourneyTest : public RewardsGameTest {
protected:
    static Holdings Held() {
        const ResourceData* goods = ResourceData::Instance();
        return {Money(),
                Diamonds(),
                goods->GetRewardDataCount(40003),
                goods->GetRewardDataCount(40004),
                goods->GetRewardDataCount(40005),
                goods->GetRewardDataCount(TreasureManager::kTicketId),
                goods->GetRewardDataCount(TreasureManager::kCoinId)};
    }
    static StarPassManager* Pass() { return UIStarPassManagerSave::Instance()->starPassManager.Get(); }
    static TreasureManager* Treasure() { return engine::FindObjectOfType<TreasureManager>(true); }
    static RestPanelManager* Rest() { return engine::FindObjectOfType<RestPanelManager>(true); }
    static SkinManager* SkinWindow() { return SkinSave::Instance()->skinManager.Get(); }
    static bool ComicShown() { return ComicManager::Instance()->comicPanel->activeSelf(); }
    static void Adverts(const char* mode) { engine::AdvertStandIn::Set(*engine::AdvertStandIn::Parse(mode)); }

    /// The official package's very first start: the comic, frame by frame to the hospital.
    bool WatchComicOnFirstStart() {
        AppConfig::Instance()->isOfficialPackage = true;
        PressStart();
        StepFrames(2);
        if (!ComicShown()) return false;
        ComicPanel* frames = ComicManager::Instance()->comicPanelScript.Get();
        for (int i = 0; i < ComicPanel::kFrames && ComicShown(); ++i) {
            engine::Input::FeedPointerDown({270, 480});  // a tap shows the whole caption
            StepFrame();
            engine::Input::FeedPointerUp({270, 480});
            StepFrame();
            StepSeconds(3);  // a page of two frames types its second caption by itself
            frames->continueBtn->Press();
            StepFrame();
        }
        return !ComicShown() && WaitPlayable(1);
    }
    /// Quits, then starts again at `when` into map `map` as the official package; the comic must stay away.
    void RelaunchAt(DateTime when, int map = 1) {
        RelaunchWith([this, when] { clock->Set(when); });
        AppConfig::Instance()->isOfficialPackage = true;
        PressStart();
        StepFrame();
        EXPECT_FALSE(ComicShown()) << "the comic plays on the first start only";
        ASSERT_TRUE(WaitPlayable(map));
        StepSeconds(1.5f);  // the button row's late restore
    }

    /// The offline offer after three hours away: a failed advert pays nothing, a successful one twice the offer.
    void TakeOfflineOfferWithAdverts(int* offer) {
        OfflineRewards* offline = Offline();
        ASSERT_EQ(offline->timeHour, 3);
        ASSERT_TRUE(offline->btn_Offline->activeSelf());
        offline->btn_Offline->GetComponent<engine::Button>()->Press();
        ASSERT_TRUE(offline->offLineRewardsPanel->activeSelf());
        *offer = offline->offlineMoney;
        const Holdings before = Held();
        Adverts("fail");
        offline->btn_AD->Press();
        EXPECT_EQ(Held(), before) << "a failed advert pays nothing";
        EXPECT_TRUE(offline->offLineRewardsPanel->activeSelf()) << "and leaves the offer open";
        Adverts("succeed");
        offline->btn_AD->Press();
        offline->btn_Get->Press();
    }
    /// The day's online gifts: the first at once, the second after its countdown, the third by an advert.
    void TakeOnlineGifts() {
        ASSERT_TRUE(Row()->btn_Shop->gameObject()->activeSelf());
        Row()->btn_Shop->Press();
        OnLineRewardsManager* online = Shop()->onLineRewardsManager.Get();
        ASSERT_TRUE(online->onLineRewardsItemList[0]->btn_Get->gameObject()->activeSelf());
        online->onLineRewardsItemList[0]->btn_Get->Press();
        ASSERT_TRUE(online->isOpenTimer);
        const float wait = online->GetItemRewardsTime();
        ASSERT_GT(wait, 2);
        StepSeconds(wait / 2);
        EXPECT_NEAR(online->timeCounter, wait / 2, 0.1f) << "the wait counts in play";
        EXPECT_FALSE(online->onLineRewardsItemList[1]->btn_Get->gameObject()->activeSelf());
        StepSeconds(wait / 2 + 1);
        ASSERT_TRUE(online->onLineRewardsItemList[1]->btn_Get->gameObject()->activeSelf());
        online->onLineRewardsItemList[1]->btn_Get->Press();
        online->btn_AD->Press();
        online->onLineRewardsItemList[2]->btn_Get->Press();
        ReWardManager::Instance()->Close();
    }
    /// Opens the sign-in board and takes the gift of `day` (from 1).
    void TakeSignInGift(int day) {
        SignInManager* board = Board();
        ASSERT_EQ(board->currentSignInDay, day);
        ASSERT_TRUE(Row()->btn_SignIn->gameObject()->activeSelf());
        Row()->btn_SignIn->Press();
        ASSERT_TRUE(board->signInItemPanel->activeSelf());
        SignInItem* gift = board->signInItemList[static_cast<std::size_t>(day - 1)].Get();
        ASSERT_TRUE(gift->isCanGet);
        gift->getButton->Press();
        ReWardManager::Instance()->Close();
    }
    /// The HUD reaching star level `level` in the current map, as a level-up does.
    static void ReachLevel(int level) {
        Hud()->currentStartLevel = level;
        Pass()->ChangeCanGetPassMoney(level);
    }
    /// Opens the star pass and takes every free cell that can be taken; their indices.
    std::string TakeFreeCells() {
        Hud()->OpenStarButton(true);
        Hud()->starButton->Press();
        StepFrame();
        const std::string taken = testing::Claimable(Pass()->starPassLeftObjList);
        for (auto& cell : Pass()->starPassLeftObjList)
            if (cell && cell->isCanGet) cell->getButton->Press();
        return taken;
    }
    /// One treasure draw: its prize, and the draws since the last top prize before and after it.
    struct Draw {
        TreasureManager::Prize prize;
        int sinceTop = 0;
        int countAfter = 0;
    };
    static constexpr int kFirstSeed = 11;
    static constexpr int kSecondSeed = 12;
    /// Opens the treasure hunt and draws `draws` times, one ticket each, under `seed`.
    static std::vector<Draw> DrawTickets(int seed, int draws) {
        engine::Random::InitState(seed);
        TreasureManager* treasure = Treasure();
        Row()->OpenButton(BtnManager::Family::Treasure, true);
        Row()->btn_Treasure->Press();
        treasure->passAni->SetIsOnWithoutNotify(true);
        std::vector<Draw> out;
        for (int n = 0; n < draws; ++n) {
            const int before = treasure->guaranteeCount;
            treasure->startOneBtn->Press();
            out.push_back({treasure->shownPrizes.at(0), before, treasure->guaranteeCount});
            ReWardManager::Instance()->Close();
        }
        return out;
    }
    static constexpr int kSkin = 6;  // 8000 money or 60 diamonds: the player's speed +20
    static SkinItem* SkinCard(int index) {
        return SkinWindow()->skinPanel->skinItemList[static_cast<std::size_t>(index)].Get();
    }
    /// Buys skin `index` with money from the skin window, pressed twice like a double tap.
    static void BuySkin(int index) {
        SkinItem* skin = SkinCard(index);
        SkinWindow()->OpenSkinPanel();
        ASSERT_TRUE(skin->btn_Money->interactable);
        skin->btn_Money->Press();
        skin->btn_Money->Press();
        ASSERT_TRUE(skin->isBuy);
    }
};

TEST_F(RewardJourneyTest, OnePlayerTakesEveryRewardInTurnAndEachRelaunchKeepsItAndPaysNothingAgain) {
    // A new player starts the official package on a Friday evening late in January.
    const DateTime first = DateTime::FromCivil(2027, 1, 29, 20);
    RelaunchWith([this, first] { clock->Set(first); });
    ASSERT_TRUE(WatchComicOnFirstStart());
    EXPECT_EQ(engine::PlayerPrefs::GetString("ComicFinish"), "1");

    // Back with a built hospital at star level 4 and the sign-in board open; then closed for three hours.
    RelaunchWith([this, first] {
        clock->Set(first.AddSeconds(600));  // each launch starts its clock afresh
        StoreBuiltLayout({"Cash-01", "HamburgerMachine-01"});
    });
    AppConfig::Instance()->isOfficialPackage = true;
    ASSERT_TRUE(StartGame(1));
    const DateTime left = SaveAsAReturningPlayer();

    // 1. The offline offer, doubled by the advert that succeeds and not by the one that fails.
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(left.AddSeconds(3 * 3600 + 100)));
    const Holdings beforeOffline = Held();
    int offer = 0;
    ASSERT_NO_FATAL_FAILURE(TakeOfflineOfferWithAdverts(&offer));
    EXPECT_EQ(offer, HospitalOffer(3));
    EXPECT_EQ(Money(), beforeOffline.money + 2 * offer);
    EXPECT_GT(Held().material, beforeOffline.material);
    Holdings held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(left.AddSeconds(3 * 3600 + 160)));
    EXPECT_EQ(Held(), held);
    EXPECT_FALSE(Offline()->btn_Offline->activeSelf()) << "the offer was taken";

    // 2. The online gifts, counting down between them.
    ASSERT_NO_FATAL_FAILURE(TakeOnlineGifts());
    OnLineRewardsManager* online = Shop()->onLineRewardsManager.Get();
    const int gifts = online->onLineRewardsItemList[0]->count + online->onLineRewardsItemList[1]->count +
                      online->onLineRewardsItemList[2]->count;
    EXPECT_EQ(Money(), held.money + gifts);
    held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(left.AddSeconds(3 * 3600 + 400)));
    EXPECT_EQ(Held(), held);
    online = Shop()->onLineRewardsManager.Get();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(online->onLineRewardsItemList[i]->isGet) << "gift " << i << " stays taken the same day";
        online->TakeGift(i);
    }
    EXPECT_EQ(Held(), held);

    // 3. Sign-in over seven days, one relaunch a day, with Feb 1 skipped across the month's end.
    const DateTime days[] = {
        DateTime::FromCivil(2027, 1, 30, 9), DateTime::FromCivil(2027, 1, 31, 9), DateTime::FromCivil(2027, 2, 2, 9),
        DateTime::FromCivil(2027, 2, 3, 9),  DateTime::FromCivil(2027, 2, 4, 9),  DateTime::FromCivil(2027, 2, 5, 9),
        DateTime::FromCivil(2027, 2, 6, 9),
    };
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("sign-in day " + std::to_string(day));
        ASSERT_NO_FATAL_FAILURE(RelaunchAt(days[day - 1]));
        EXPECT_EQ(Held().money, held.money) << "nothing is paid by coming back (the offline offer waits)";
        EXPECT_FALSE(Shop()->onLineRewardsManager->onLineRewardsItemList[0]->isGet) << "a new date resets the gifts";
        for (int before = 1; before < day; ++before)
            EXPECT_TRUE(Board()->signInItemList[static_cast<std::size_t>(before - 1)]->isGet) << "day " << before;
        held = Held();
        ASSERT_NO_FATAL_FAILURE(TakeSignInGift(day));
        EXPECT_NE(Held(), held) << "the day's gift pays";
        held = Held();
        Board()->signInItemList[static_cast<std::size_t>(day - 1)]->GetReward();
        EXPECT_EQ(Held(), held) << "and only once";
    }
    const DateTime lastDay = days[6];
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(3600)));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Board()->currentSignInDay, 7);
    for (auto& gift : Board()->signInItemList) EXPECT_TRUE(gift->isGet);
    EXPECT_FALSE(Row()->btn_SignIn->gameObject()->activeSelf()) << "the board is done";

    // 4. The star pass: the hospital's cells up to its level, then the burger bar's as its level rises.
    const std::string hospitalCells = TakeFreeCells();
    EXPECT_FALSE(hospitalCells.empty());
    EXPECT_GT(Money(), held.money);
    held = Held();
    ReachLevel(6);
    const std::string risen = TakeFreeCells();
    EXPECT_FALSE(risen.empty()) << "a higher level opens more cells";
    EXPECT_GT(Money(), held.money);
    UIMapManagerSave::Instance()->mapManager->SetBurgerSceneUnlock();
    Loader()->LoadScene(2);
    ASSERT_TRUE(WaitPlayable(2));
    ReachLevel(3);
    EXPECT_EQ(TakeFreeCells(), "11,12,13") << "the burger bar's first three levels";
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, 4) << "its first visit dresses the player in skin 4";
    held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(2 * 3600), 2));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Pass()->hospitalStarLevel, 6);
    EXPECT_EQ(Pass()->hamburgerStarLevel, 3);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, 4);
    EXPECT_EQ(TakeFreeCells(), "") << "every cell taken stays taken";
    EXPECT_EQ(Held(), held);
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));

    // 5. Treasure draws under fixed seeds, relaunched half way: a top prize after fifty draws without one.
    ResourceData::Instance()->AddRewardData(std::make_shared<RewardData>(RewardData{TreasureManager::kTicketId, 150}));
    const TreasureManager::Prize top{40002, 200};
    int guaranteed = 0;
    auto expectTheGuarantee = [&](const std::vector<Draw>& draws) {
        for (const Draw& draw : draws) {
            if (draw.sinceTop == 50) {
                EXPECT_EQ(draw.prize, top) << "the 51st draw since the last top prize";
                ++guaranteed;
            }
            EXPECT_EQ(draw.countAfter, draw.prize == top ? 0 : draw.sinceTop + 1);
        }
    };
    expectTheGuarantee(DrawTickets(kFirstSeed, 60));
    held = Held();
    const int sinceTop = Treasure()->guaranteeCount;
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(3 * 3600)));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Treasure()->guaranteeCount, sinceTop);
    EXPECT_EQ(Treasure()->guaranteeWeekCount, 60);
    expectTheGuarantee(DrawTickets(kSecondSeed, 60));
    EXPECT_GE(guaranteed, 1) << "these seeds reach the guarantee";
    EXPECT_EQ(Treasure()->guaranteeWeekCount, 120);
    held = Held();
    const int afterDraws = Treasure()->guaranteeCount;
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(4 * 3600)));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(Treasure()->guaranteeCount, afterDraws);

    // 6. A shop package: its diamonds once and its owned flag.
    Row()->btn_Shop->Press();
    Shop()->shopPanel->btn_BuyDiamondAdFreeCombinationPackage->Press();
    EXPECT_EQ(Diamonds(), held.diamonds + 2);
    EXPECT_TRUE(Shop()->shopPanel->isBuyDiamondAdFreeCombinationPackage);
    ReWardManager::Instance()->Close();
    held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(5 * 3600)));
    EXPECT_EQ(Held(), held);
    EXPECT_TRUE(Shop()->shopPanel->isBuyDiamondAdFreeCombinationPackage);
    EXPECT_FALSE(Shop()->shopPanel->btn_BuyDiamondAdFreeCombinationPackage->interactable);
    Shop()->shopPanel->BuyDiamondAdFreeCombinationPackage();
    EXPECT_EQ(Held(), held) << "an owned package pays nothing again";

    // 7. A skin bought with money: the player's look and speed bonus.
    EXPECT_EQ(testing::PlayerLook(), "PlayerSkin04") << "the skin of the first visit to the burger bar";
    const int price = SkinCard(kSkin)->skinItemDetails.money;
    if (Money() < price) Global()->SetMoney(price - Money());
    held = Held();
    ASSERT_NO_FATAL_FAILURE(BuySkin(kSkin));
    EXPECT_EQ(Money(), held.money - price);
    EXPECT_EQ(testing::PlayerLook(), "PlayerSkin06");
    EXPECT_FLOAT_EQ(SkinSave::Instance()->cumulative_Speed_Player, 20);
    held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(6 * 3600)));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, kSkin);
    EXPECT_EQ(testing::PlayerLook(), "PlayerSkin06");
    EXPECT_FLOAT_EQ(SkinSave::Instance()->cumulative_Speed_Player, 20);
    SkinCard(kSkin)->OnBuy(price, false);
    EXPECT_EQ(Held(), held) << "an owned skin is not sold again";
    EXPECT_FLOAT_EQ(SkinSave::Instance()->cumulative_Speed_Player, 20);

    // 8. The rest panel after the idle time, closed; the next start does not open it.
    RestPanelManager* rest = Rest();
    rest->time = 0;
    StepSeconds(rest->timeCounter + 1);
    ASSERT_TRUE(rest->panel_Rest->activeSelf());
    rest->btn_Close->Press();
    EXPECT_FALSE(rest->panel_Rest->activeSelf());
    held = Held();
    ASSERT_NO_FATAL_FAILURE(RelaunchAt(lastDay.AddSeconds(7 * 3600)));
    EXPECT_FALSE(Rest()->panel_Rest->activeSelf());
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(SkinSave::Instance()->skinSaveIndex, kSkin);
    EXPECT_TRUE(Shop()->shopPanel->isBuyDiamondAdFreeCombinationPackage);
    EXPECT_EQ(Board()->currentSignInDay, 7);
}

}  // namespace
}  // namespace gg
