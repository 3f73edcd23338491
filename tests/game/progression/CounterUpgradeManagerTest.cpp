/*
 * Drives the counter upgrade panel of a running game world by pressing its buttons, then checks
 * the furniture piece, the panel, the HUD and the diamond balance. A test builds a piece, opens
 * the panel on it, previews a look and then chooses or closes; a preview touches the sprite, while
 * a choice also stores the look's index. The panel is one shared instance whose flags outlive a
 * visit, so the fixture resets some of them first and tests arrange the rest before opening.
 * Parameterised suites cover the two ways to unlock the premium look, the mapping from level and
 * look to sprite entry, the stat lines, and restoring saved state.
 */
#include "progression/CounterUpgradeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/CasherManager.h"
#include "actors/save/CasherSave.h"
#include "data/save/SaveLoadManager.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeTipItem.h"
#include "progression/save/UICounterUpgradeManagerSave.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/Table.h"
#include "scenes/prefabs/CounterUpgradePanel.h"
#include "sdk/ADManager.h"
#include "sdk/GameRuntime.h"
#include "support/Adverts.h"

namespace gg {
namespace {

using engine::Button;
using engine::GameObject;
using scenes::FurnitureLookName;

// The hospital with the HUD's upgrade panel, the looks named, and no diamonds.
class CounterUpgradePanelTest : public testworld::GameWorldTest {
protected:
    // The base set-up and StartGame must come first, because the panel instance is looked up in
    // the started game. A failed ASSERT here makes GoogleTest skip the test body, so tests can use
    // panel without a null check.
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        panel = CounterUpgradeManager::Instance();
        ASSERT_NE(panel, nullptr);
        FurnitureSpriteManager* sprites = FurnitureSpriteManager::Instance();
        // Reuses the sprite manager if there is one and creates it otherwise; either way the looks
        // are filled in afterwards, so sprite names can be compared with FurnitureLookName.
        if (!sprites) sprites = GameObject::Create("FurnitureSpriteManager")->AddComponent<FurnitureSpriteManager>();
        scenes::FillFurnitureLooks(*sprites);
        // With the tutorial on, opening leaves the close, choice and purchase buttons without
        // listeners. The tutorial test turns this back on itself.
        panel->isFirst = false;
        SetDiamonds(0);
    }

    // SetDiamond is handed a difference, not a total: with 3 diamonds held, asking for 2 passes
    // -1. Passing the wanted amount directly would give the wrong balance whenever some are
    // already held.
    static void SetDiamonds(int amount) { Global()->SetDiamond(amount - Global()->GetDiamond()); }

    // The sprite starts as "Table", a name that none of the expected looks use, so a test can tell
    // an untouched renderer from one that the panel has dressed.
    static engine::SpriteRenderer* Look(GameObject* go) {
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = "Table";
        return renderer;
    }
    // The name matters beyond identification: the looks expected for "Cash-01" come from the lists
    // ending in "Cash", the part before the dash, so a new piece needs a name of the same form.
    CashDesk* MakeCash(const std::string& name, int level) {
        GameObject* go = GameObject::Create(name);
        auto* desk = go->AddComponent<CashDesk>();
        desk->furnitureName = name;
        desk->furnitureLevel = level;
        desk->selfSpriteRender = Look(go);
        return desk;
    }
    /// A table whose chairs face the viewer where `faces` says so.
    Table* MakeTable(const std::string& name, int level, const std::vector<bool>& faces) {
        // Chairs are created as children of the table and table->chairs is not filled here. A test
        // that loops over that list should first assert its size, as the look test does.
        GameObject* go = GameObject::Create(name);
        auto* table = go->AddComponent<Table>();
        table->furnitureName = name;
        table->furnitureLevel = level;
        table->selfSpriteRender = Look(go);
        for (bool face : faces) {
            GameObject* seat = GameObject::Create("Chair", go->transform());
            auto* chair = seat->AddComponent<Chair>();
            chair->isFace = face;
            chair->selfSpriteRenderer = Look(seat);
        }
        return table;
    }

    /// A cashier manager the registry's cashier save hands out.
    static CasherManager* InstallCashiers() {
        // Three links have to be in place for the panel to reach a cashier manager: registry to
        // save, save to manager, and the manager itself. Tests keep the returned pointer to read
        // allCasherCount.
        auto* cashiers = GameObject::Create("CasherManager")->AddComponent<CasherManager>();
        auto* casherSave = GameObject::Create("CasherSave")->AddComponent<CasherSave>();
        casherSave->casherManager = cashiers;
        AllObjectManager::Instance()->casherSave = casherSave;
        return cashiers;
    }

    // Preview dresses the piece for a look without storing it; Choose stores the look and closes
    // the panel. The index runs from 0 to 2, with 2 being the premium look.
    Button* Preview(int i) const { return panel->counterUpgradeButtons[static_cast<std::size_t>(i)].Get(); }
    Button* Choose(int i) const { return panel->counterSelectButtons[static_cast<std::size_t>(i)].Get(); }
    // Asks about the whole hierarchy, so a button under an inactive parent counts as hidden. The
    // marker, tip and panel helpers below read the object's own flag instead, so a marker left on
    // inside a closed panel is still noticed.
    bool Shown(const engine::Component* c) const { return c->gameObject()->activeInHierarchy(); }
    bool MarkerShown(int i) const { return panel->counterUpgradeSelectImgs[static_cast<std::size_t>(i)]->activeSelf(); }
    bool AnyMarkerShown() const { return MarkerShown(0) || MarkerShown(1) || MarkerShown(2); }
    // A tip counts as shown when both its panel and its item are active; either one alone is not
    // enough.
    bool TipShown(int i) const {
        return panel->tipPanelList[static_cast<std::size_t>(i)]->activeSelf() &&
               panel->tipPanelItemList[static_cast<std::size_t>(i)]->activeSelf();
    }
    bool PanelShown() const { return panel->counterUpgradePanel->activeSelf(); }

    // Set by SetUp and fetched again by the test that quits and relaunches, since a new game has
    // its own instance.
    CounterUpgradeManager* panel = nullptr;
};

// --- the premium look ---------------------------------------------------------------------------------------------

struct DiamondCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // made of letters and digits.
    const char* name;
    int diamonds;
    bool unlocks;
};

// Combines the fixture with a parameter, so SetUp runs anew for each case and no purchase carries
// over to the next one.
class CounterUpgradeDiamondTest : public CounterUpgradePanelTest, public ::testing::WithParamInterface<DiamondCase> {};

TEST_P(CounterUpgradeDiamondTest, ThreeLooksAtLevelTwoAndThePremiumOneForThreeDiamonds) {
    const DiamondCase& c = GetParam();
    SetDiamonds(c.diamonds);
    CashDesk* desk = MakeCash("Cash-01", 2);
    desk->OpenCounterUpgradePanel();

    ASSERT_TRUE(panel->isOpen);
    ASSERT_TRUE(PanelShown());
    for (int i = 0; i < 3; ++i) {
        // At level two the pictures are entries 0 to 2 of the list, so the button index and the
        // entry index coincide.
        EXPECT_EQ(panel->counterUpgradeImage[static_cast<std::size_t>(i)]->sprite, FurnitureLookName("LookUI_Cash", i));
        EXPECT_EQ(Preview(i)->onClick.GetListenerCount(), 1u);
    }
    EXPECT_TRUE(Shown(panel->diamondBuyButton.Get()));
    EXPECT_TRUE(Shown(panel->moviesBUyButton.Get()));
    EXPECT_FALSE(Shown(Choose(2))) << "the premium look is still locked";
    const auto* picture = panel->diamondBuyButton->GetComponent<engine::Image>();
    // The button's picture tells whether the price can be paid: with 2 diamonds it is
    // btn_Sprite[1], with 3 or 5 it is btn_Sprite[0]. It stays visible and pressable in both
    // cases.
    EXPECT_EQ(picture->sprite, panel->btn_Sprite[c.diamonds >= 3 ? 0 : 1]);

    panel->diamondBuyButton->Press();
    EXPECT_EQ(desk->isMost, c.unlocks);
    // Five diamonds leave 2 and exactly three leave 0, while a refused purchase leaves the 2
    // untouched.
    EXPECT_EQ(Global()->GetDiamond(), c.unlocks ? c.diamonds - 3 : c.diamonds);
    EXPECT_TRUE(panel->isOpen) << "the purchase alone does not close the panel";
    // The refused case ends here, after checking that neither the stored look nor the locked
    // choice button has changed.
    if (!c.unlocks) {
        EXPECT_EQ(desk->spriteIndex, 0);
        EXPECT_FALSE(Shown(Choose(2)));
        return;
    }
    // The values apply on purchase, before any look is chosen. They equal the premium line of the
    // "cash" stats case further down: 1.0 S and 2 $.
    EXPECT_FLOAT_EQ(desk->speed, 1.0f) << "premium values at once";
    EXPECT_EQ(desk->moneyValue, 2);
    EXPECT_EQ(desk->selfSpriteRender->sprite, FurnitureLookName("Look_Cash", 2));
    EXPECT_TRUE(MarkerShown(2));
    EXPECT_FALSE(Shown(panel->diamondBuyButton.Get()));
    EXPECT_FALSE(Shown(panel->moviesBUyButton.Get()));
    EXPECT_TRUE(Shown(Choose(2)));

    // Choosing a free look afterwards keeps the premium values.
    Choose(0)->Press();
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(desk->spriteIndex, 0);
    EXPECT_EQ(desk->selfSpriteRender->sprite, FurnitureLookName("Look_Cash", 0));
    EXPECT_TRUE(desk->isMost);
    EXPECT_FLOAT_EQ(desk->speed, 1.0f);
}

// Covers one below the price, the price itself and a balance with some left over, so an off-by-one
// in the comparison would show up.
INSTANTIATE_TEST_SUITE_P(Cases, CounterUpgradeDiamondTest,
                         ::testing::Values(DiamondCase{"two", 2, false}, DiamondCase{"exactlyThree", 3, true},
                                           DiamondCase{"five", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The balance is checked at the press and not only at opening: the panel opens with 3 diamonds,
// the balance drops to 2, and the still wired button must neither charge nor unlock.
TEST_F(CounterUpgradePanelTest, AChargeRefusedAtThePressUnlocksNothing) {
    SetDiamonds(3);
    CashDesk* desk = MakeCash("Cash-01", 2);
    desk->OpenCounterUpgradePanel();
    ASSERT_EQ(panel->diamondBuyButton->onClick.GetListenerCount(), 1u);
    SetDiamonds(2);  // spent while the panel was open
    panel->diamondBuyButton->Press();
    EXPECT_FALSE(desk->isMost);
    EXPECT_EQ(desk->spriteIndex, 0);
    EXPECT_EQ(Global()->GetDiamond(), 2);
    EXPECT_FALSE(Shown(Choose(2)));
    EXPECT_TRUE(Shown(panel->diamondBuyButton.Get()));
}

struct VideoCase {
    const char* name;
    const char* adverts;  // the advert stand-in's mode
    bool unlocks;
    bool frozenMeanwhile;  // the game waits, frozen, for an answer that does not come at once
};

class CounterUpgradeVideoTest : public CounterUpgradePanelTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(CounterUpgradeVideoTest, ARewardedVideoUnlocksThePremiumLookOnlyWhenWatched) {
    AppConfig::Instance()->isNeedAd = true;
    // Parse's result is dereferenced unchecked, so the mode strings in the cases must be ones it
    // accepts.
    engine::AdvertStandIn::Set(*engine::AdvertStandIn::Parse(GetParam().adverts));
    Table* table = MakeTable("TableTwo-01", 3, {false, false});
    table->OpenCounterUpgradePanel();
    panel->moviesBUyButton->Press();
    // Three frames are few enough that the late advert has not answered yet, so the game is still
    // paused. The 12 further frames below, 15 in all, give it time to answer.
    StepFrames(3);
    EXPECT_EQ(GameRuntime::IsGamePause(), GetParam().frozenMeanwhile);
    panel->moviesBUyButton->Press();  // pressed again while the first advert is on screen
    StepFrames(12);
    EXPECT_EQ(table->isMost, GetParam().unlocks);
    EXPECT_EQ(Shown(Choose(2)), GetParam().unlocks);
    EXPECT_EQ(Global()->GetDiamond(), 0) << "a video costs nothing";
    // The remaining checks need an unlocked look. The unanswered case also leaves here, so nothing
    // is claimed about its pause ending.
    if (!GetParam().unlocks) return;
    EXPECT_FALSE(GameRuntime::IsGamePause());
    EXPECT_FLOAT_EQ(table->speed, 3.0f);
    Choose(2)->Press();
    EXPECT_EQ(table->spriteIndex, 2);
    // Level three uses the second half of the list: 3 + look 2 gives entry 5, although the stored
    // spriteIndex is plain 2.
    EXPECT_EQ(table->selfSpriteRender->sprite, FurnitureLookName("Look_TableTwo", 5));
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterUpgradeVideoTest,
                         ::testing::Values(VideoCase{"watched", "succeed", true, false},
                                           VideoCase{"failed", "fail", false, false},
                                           VideoCase{"unanswered", "never", false, true},
                                           VideoCase{"late", "late:8", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- looks on the piece -------------------------------------------------------------------------------------------

struct LookCase {
    const char* name;
    int level;
    // The button pressed, 0 to 2. For levels 2 and 3 the entry is (level - 2) * 3 + look, so level
    // 3 with look 1 gives 4; other levels have no entries.
    int look;
    /// The list entry the table and its chairs show; -1 for no change.
    int entry;
};

class CounterUpgradeLookTest : public CounterUpgradePanelTest, public ::testing::WithParamInterface<LookCase> {};

// Two facing and two side chairs: facing ones take the facing list, the others the side list, at the same entry.
TEST_P(CounterUpgradeLookTest, AChoiceDressesTheTableAndEveryChairForItsLevel) {
    const LookCase& c = GetParam();
    Table* table = MakeTable("TableFour-01", c.level, {true, false, true, false});
    // Without this check an empty chair list would let the loop below pass without comparing
    // anything.
    ASSERT_EQ(table->chairs.size(), 4u);
    // Both calls take the piece directly, with the level passed explicitly, which lets the cases
    // include levels 1 and 4 as well.
    panel->OpenTip(table->gameObject());
    panel->OpenCounterUpgradePanel(table->gameObject(), true, c.level);
    Preview(c.look)->Press();
    Choose(c.look)->Press();

    // For an entry of -1 the expected sprite is "Table", the one Look gave the renderer, which
    // proves that nothing was dressed.
    const auto expect = [&c](const std::string& list) {
        return c.entry < 0 ? std::string("Table") : FurnitureLookName(list, c.entry);
    };
    EXPECT_EQ(table->selfSpriteRender->sprite, expect("Look_TableFour"));
    for (const auto& chair : table->chairs)
        EXPECT_EQ(chair->selfSpriteRenderer->sprite, expect(chair->isFace ? "Look_ChairFace" : "Look_ChairCe"))
            << (chair->isFace ? "facing" : "side") << " chair";
    // An unsupported level stores nothing either: at level 1, look 1 is both previewed and chosen,
    // yet spriteIndex stays 0.
    EXPECT_EQ(table->spriteIndex, c.entry < 0 ? 0 : c.look);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterUpgradeLookTest,
                         ::testing::Values(LookCase{"levelTwoLookOne", 2, 1, 1}, LookCase{"levelThreeLookOne", 3, 1, 4},
                                           LookCase{"levelThreeLookZero", 3, 0, 3},
                                           LookCase{"levelOneChangesNothing", 1, 1, -1},
                                           LookCase{"levelFourChangesNothing", 4, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterUpgradePanelTest, PreviewingChangesTheLookButStoresNothing) {
    CashDesk* desk = MakeCash("Cash-01", 2);
    // A stored look different from the previewed one is needed here: the sprite and the marker
    // move to 0 while spriteIndex stays 1, the value a later close has to go back to.
    desk->spriteIndex = 1;
    desk->OpenCounterUpgradePanel();
    EXPECT_TRUE(MarkerShown(1)) << "reopened from the piece: its own look is marked";
    Preview(0)->Press();
    EXPECT_EQ(desk->selfSpriteRender->sprite, FurnitureLookName("Look_Cash", 0));
    EXPECT_TRUE(MarkerShown(0));
    EXPECT_FALSE(MarkerShown(1));
    EXPECT_EQ(desk->spriteIndex, 1);
}

// The close button puts back the piece's own look; the panel's last choice may have been made on another piece.
TEST_F(CounterUpgradePanelTest, ClosingRestoresThePiecesOwnLook) {
    CashDesk* first = MakeCash("Cash-01", 2);
    // Setting the flag directly makes the premium choice available without a purchase, so the
    // visit can leave 2 behind as the panel's last selected index.
    first->isMost = true;
    first->OpenCounterUpgradePanel();
    Choose(2)->Press();
    ASSERT_EQ(panel->counterUpgradeSelectImgIndex, 2);

    CashDesk* second = MakeCash("Cash-02", 2);
    second->OpenCounterUpgradePanel();
    Preview(1)->Press();
    panel->closeButton->Press();
    EXPECT_FALSE(panel->isOpen);
    // Entry 0 comes from the second desk's own spriteIndex. Restoring from the panel's last choice
    // would have given entry 2, and leaving the preview in place entry 1.
    EXPECT_EQ(second->selfSpriteRender->sprite, FurnitureLookName("Look_Cash", 0));
    EXPECT_EQ(second->spriteIndex, 0);
    EXPECT_FALSE(second->isMost);
    EXPECT_FALSE(AnyMarkerShown());
}

TEST_F(CounterUpgradePanelTest, EveryButtonCarriesOneActionHoweverOftenThePanelOpens) {
    SetDiamonds(5);
    auto* tip = GameObject::Create("Btn_Tip")->AddComponent<Button>();
    // The tip button is plugged into the HUD's button manager before the first opening, because
    // the panel hides it on opening and shows it again on closing.
    UIBtnManagerSave::Instance()->btnManager->btn_Tip = tip;
    CashDesk* desk = MakeCash("Cash-01", 3);
    for (int round = 0; round < 3; ++round) {
        desk->OpenCounterUpgradePanel();
        // Were this second call not ignored, listeners could be added twice and the counts below
        // would read 2, making one press act twice.
        desk->OpenCounterUpgradePanel();  // ignored while open
        EXPECT_FALSE(tip->gameObject()->activeSelf()) << "round " << round;
        EXPECT_FALSE(testsupport::DesktopAdverts()->bannerShown);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Preview(i)->onClick.GetListenerCount(), 1u) << "round " << round;
            EXPECT_EQ(Choose(i)->onClick.GetListenerCount(), 1u) << "round " << round;
        }
        EXPECT_EQ(panel->closeButton->onClick.GetListenerCount(), 1u);
        EXPECT_EQ(panel->diamondBuyButton->onClick.GetListenerCount(), 1u);
        EXPECT_EQ(panel->moviesBUyButton->onClick.GetListenerCount(), 1u);
        panel->closeButton->Press();
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(tip->gameObject()->activeSelf());
        EXPECT_TRUE(testsupport::DesktopAdverts()->bannerShown);
        // Removing the listeners on close is what keeps the counts at 1 in the next round instead
        // of growing with each visit.
        EXPECT_EQ(Preview(0)->onClick.GetListenerCount(), 0u) << "closing unwires";
    }
}

// --- tutorial and fresh upgrades ----------------------------------------------------------------------------------

TEST_F(CounterUpgradePanelTest, TheTutorialWalksThePreviewsWithAnInertCloseAndEndsAtTheThirdLook) {
    // Undoes the fixture's setting before the panel opens, since opening decides which buttons get
    // listeners. The tip is put back to the first step to match.
    panel->isFirst = true;
    panel->SetActiveTipPanel(0);
    SetDiamonds(3);
    CashDesk* desk = MakeCash("Cash-01", 2);
    desk->spriteIndex = 1;
    desk->OpenCounterUpgradePanel();
    EXPECT_FALSE(AnyMarkerShown()) << "no marker in the tutorial";
    // An inert button is one with no listeners, so pressing it does nothing. The purchase button
    // is left unwired too, even though 3 diamonds would pay for the look.
    EXPECT_EQ(panel->closeButton->onClick.GetListenerCount(), 0u);
    EXPECT_EQ(Choose(0)->onClick.GetListenerCount(), 0u);
    EXPECT_EQ(panel->diamondBuyButton->onClick.GetListenerCount(), 0u);
    panel->closeButton->Press();
    EXPECT_TRUE(panel->isOpen) << "close is inert";

    // Each of the first two previews moves the tip on to the next button. The third hides the last
    // tip, clears isFirst and wires the choice and purchase buttons within the same visit.
    EXPECT_TRUE(TipShown(0));
    Preview(0)->Press();
    EXPECT_TRUE(TipShown(1));
    EXPECT_FALSE(TipShown(0));
    Preview(1)->Press();
    EXPECT_TRUE(TipShown(2));
    Preview(2)->Press();
    EXPECT_FALSE(TipShown(0) || TipShown(1) || TipShown(2));
    EXPECT_FALSE(panel->isFirst);
    EXPECT_EQ(Choose(1)->onClick.GetListenerCount(), 1u) << "the end of the tutorial wires the choices";
    EXPECT_EQ(panel->diamondBuyButton->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(panel->closeButton->onClick.GetListenerCount(), 0u) << "close stays inert until the next opening";

    Choose(1)->Press();
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(desk->spriteIndex, 1);
}

TEST_F(CounterUpgradePanelTest, AFreshUpgradeEndsWithTheStarRefreshTheCashierAndTheCameraVisit) {
    CasherManager* cashiers = InstallCashiers();
    UIManager* hud = Hud();
    // Later checks compare against this starting count, so they do not depend on how many stars
    // the started game has.
    const int stars = hud->currentStartCount;

    Table* table = MakeTable("TableTwo-01", 2, {false, false});
    // A stored look would be marked when a piece is reopened. Setting one here shows that a fresh
    // upgrade leaves the markers off regardless.
    table->spriteIndex = 2;
    // These three describe work that is still pending when the panel opens. Choosing a look
    // carries it out and clears them, so that it cannot run again on the next choice.
    panel->isAddStarCount = true;
    panel->isAddCasher = true;
    panel->lookAtObjectName = "Panel-Next";
    table->FirstOpenCounterUpgradePanel();
    // The count has already risen by 3 at opening. The same value is expected after the choice,
    // which therefore replays the star bar without adding stars again.
    EXPECT_EQ(hud->currentStartCount, stars + 3);
    EXPECT_FALSE(AnyMarkerShown()) << "no marker after an upgrade";
    EXPECT_EQ(panel->closeButton->onClick.GetListenerCount(), 0u) << "a fresh upgrade is left by choosing";

    Choose(0)->Press();
    EXPECT_EQ(cashiers->allCasherCount, 1);
    EXPECT_FALSE(panel->isAddCasher);
    EXPECT_FALSE(panel->isAddStarCount);
    EXPECT_TRUE(panel->lookAtObjectName.empty());
    EXPECT_EQ(hud->currentStartCount, stars + 3);
    // The star bar is checked one frame after the choice, not in the same frame.
    StepFrame();
    EXPECT_TRUE(hud->startAnim->activeSelf()) << "the star bar replays";

    // The first-upgrade mode holds for the rest of the visit, even when reopened from the piece.
    table->OpenCounterUpgradePanel();
    EXPECT_EQ(panel->closeButton->onClick.GetListenerCount(), 0u);
    Choose(1)->Press();
    // The second choice finds isAddCasher already cleared, so the count stays at 1 instead of
    // reaching 2.
    EXPECT_EQ(cashiers->allCasherCount, 1) << "nothing pending any more";
}

// --- stats --------------------------------------------------------------------------------------------------------

struct TipCase {
    const char* name;
    const char* piece;
    int level;
    /// The lines of the ordinary and of the premium preview: speed, then the second line and its index.
    const char* speed;
    const char* speedMost;
    // Index into tipList: 0 is the capacity line and 2 the income line, while the speed is at
    // index 1 for every piece. A piece shows one of the two and the other is hidden.
    std::size_t second;
    const char* secondText;
    const char* secondMost;
};

class CounterUpgradeTipTest : public CounterUpgradePanelTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(CounterUpgradeTipTest, EachPreviewShowsTheStatsOfItsLook) {
    const TipCase& c = GetParam();
    GameObject* go = GameObject::Create(c.piece);
    // The plain base component is enough here, because the stats follow from the piece's name and
    // level and not from its class.
    auto* piece = go->AddComponent<FurnitureManager>();
    piece->furnitureName = c.piece;
    piece->furnitureLevel = c.level;
    panel->OpenTip(go);
    const auto line = [this](std::size_t item, std::size_t index) -> const engine::Text& {
        return *panel->counterUpgradeTipItemList[item]->tipList[index];
    };
    const std::size_t other = c.second == 0 ? 2 : 0;
    // Item 0 stands for the ordinary values and item 2 for the premium ones; the middle preview is
    // not checked.
    for (std::size_t item : {0u, 2u}) {
        const bool most = item == 2;
        EXPECT_TRUE(line(item, 1).gameObject()->activeSelf());
        // The texts are compared exactly, including the full-width colon and the colour tag, so a
        // change to the wording or the number format has to be made in the cases too.
        EXPECT_EQ(line(item, 1).text, std::string("Speed： <color=#88E079>") + (most ? c.speedMost : c.speed));
        EXPECT_TRUE(line(item, c.second).gameObject()->activeSelf());
        EXPECT_EQ(line(item, c.second).text, std::string(most ? c.secondMost : c.secondText));
        EXPECT_FALSE(line(item, other).gameObject()->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterUpgradeTipTest,
    ::testing::Values(TipCase{"cash", "Cash-01", 2, "1.5 S</color>", "1.0 S</color>", 2,
                              "Income： <color=#88E079>1 $</color>", "Income： <color=#88E079>2 $</color>"},
                      TipCase{"machine", "HamburgerMachine-01", 3, "1.6 S</color>", "0.8 S</color>", 0,
                              "Capacity： <color=#88E079>10</color>", "Capacity： <color=#88E079>12</color>"},
                      TipCase{"packTable", "PackTable-01", 2, "2.7 S</color>", "1.5 S</color>", 0,
                              "Capacity： <color=#88E079>7</color>", "Capacity： <color=#88E079>9</color>"},
                      TipCase{"iceSofa", "IceSofa-02", 3, "3.7 S</color>", "3.0 S</color>", 2,
                              "Income： <color=#88E079>2 $</color>", "Income： <color=#88E079>3 $</color>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterUpgradePanelTest, AnUnknownKindGetsNoPicturesNoStatsAndNoLook) {
    // The capture has to exist before the panel opens, or the error logged on the way would be
    // missed.
    engine::LogCapture capture;
    GameObject* go = GameObject::Create("Door-01");
    auto* piece = go->AddComponent<FurnitureManager>();
    piece->furnitureName = "Door-01";
    piece->furnitureLevel = 2;
    piece->selfSpriteRender = Look(go);
    panel->OpenTip(go);
    panel->OpenCounterUpgradePanel(go, true, 2);
    EXPECT_TRUE(capture.Contains("没有找到对应UI图片", engine::LogLevel::Error));
    EXPECT_TRUE(panel->counterUpgradeSprite.empty());
    // For an unknown kind the pictures are emptied, unlike the case of missing template pictures
    // in the next test, where they keep what they had.
    for (const auto& picture : panel->counterUpgradeImage) EXPECT_EQ(picture->sprite, "");
    for (const auto& item : panel->counterUpgradeTipItemList)
        for (const auto& text : item->tipList) EXPECT_FALSE(text->gameObject()->activeSelf());
    // The preview button can still be pressed for an unknown kind; with no look to apply, the
    // piece keeps its starting sprite.
    Preview(1)->Press();
    EXPECT_EQ(piece->selfSpriteRender->sprite, "Table");
}

TEST_F(CounterUpgradePanelTest, WithoutTemplatePicturesThePicturesStayAsTheyAre) {
    engine::LogCapture capture;
    panel->furnitureSprites.clear();
    // A recognisable value is planted first, so that "left alone" can be told apart from
    // "cleared".
    panel->counterUpgradeImage[0]->sprite = "Before";
    MakeCash("Cash-01", 2)->OpenCounterUpgradePanel();
    EXPECT_TRUE(capture.Contains("没有家具升级图片", engine::LogLevel::Error));
    EXPECT_EQ(panel->counterUpgradeImage[0]->sprite, "Before");
}

TEST_F(CounterUpgradePanelTest, EveryLookThePanelCanShowHasAPlaceholder) {
    FurnitureSpriteManager* sprites = FurnitureSpriteManager::Instance();
    auto& catalog = engine::SpriteCatalog::Current();
    for (const CounterUpgradeManager::Kind& kind : CounterUpgradeManager::Kinds()) {
        // The lists are pointers to members of the sprite manager, null where a kind has no such
        // list, hence the check before each is applied to sprites.
        for (auto list : {kind.sceneSprites, kind.uiSprites, kind.chairSprites, kind.faceChairSprites}) {
            if (!list) continue;
            // Six entries are two levels of three looks each. A shorter list would leave the level
            // three lookup, 3 + look, reaching past its end.
            ASSERT_EQ((sprites->*list).size(), 6u) << kind.name;
            for (const std::string& name : sprites->*list) EXPECT_TRUE(catalog.Contains(name)) << name;
        }
    }
    for (const std::string& name : panel->btn_Sprite) EXPECT_TRUE(catalog.Contains(name)) << name;
}

// --- saved state --------------------------------------------------------------------------------------------------

TEST_F(CounterUpgradePanelTest, ThePanelsValuesComeBackWithTheSceneAndTheFirstUpgradeModeEnds) {
    // Set to true before saving so that the false read after the relaunch shows the mode does not
    // survive, while the index and the star flag beside it do.
    panel->isFirstUpgrade = true;
    panel->counterUpgradeSelectImgIndex = 1;
    panel->isAddStarCount = true;
    panel->isFirst = false;
    SaveLoadManager::Instance()->Save();
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    // The instance is looked up again because the earlier pointer belongs to the game that was
    // quit.
    panel = CounterUpgradeManager::Instance();
    EXPECT_FALSE(panel->isFirst);
    EXPECT_FALSE(panel->tipPanel->activeSelf()) << "the tutorial layer follows isFirst";
    EXPECT_EQ(panel->counterUpgradeSelectImgIndex, 1);
    EXPECT_TRUE(panel->isAddStarCount);
    EXPECT_FALSE(panel->isFirstUpgrade);

    // Reloading the scene ends the first-upgrade mode and keeps the saved values.
    panel->isFirstUpgrade = true;
    // Here panel is not fetched again, so the test relies on the manager staying alive across a
    // scene reload, unlike across a relaunch.
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    EXPECT_FALSE(panel->isFirstUpgrade);
    EXPECT_EQ(panel->counterUpgradeSelectImgIndex, 1);
}

struct RestoreCase {
    const char* name;
    // The index as written in the save; the index field below is what the panel should hold
    // afterwards. A stored 7 lies outside the three looks and comes back as 0.
    int storedIndex;
    bool panelOpen;
    int index;
    bool casherPlaced;
};

class CounterUpgradeRestoreTest : public CounterUpgradePanelTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(CounterUpgradeRestoreTest, ARestoredCashierIsPlacedWhileThePanelIsClosed) {
    const RestoreCase& c = GetParam();
    // Must be in place before RestoreData, as restoring with the panel closed places the pending
    // cashier through it.
    CasherManager* cashiers = InstallCashiers();
    // Only the panel's object is switched, without opening it on a piece; its active state is
    // enough to decide whether the cashier is placed.
    panel->counterUpgradePanel->SetActive(c.panelOpen);

    UICounterUpgradeManagerSave* save = UICounterUpgradeManagerSave::Instance();
    GameSaveData data;
    DataCollection::CounterUpgradeManagerDataDetails record;
    record.isFirst = true;
    record.counterUpgradeSelectImgIndex = c.storedIndex;
    record.isAddCasher = true;
    // The dictionary has to be created empty before a record can be added. The record is keyed by
    // the save's own GUID, which is how RestoreData finds it.
    data.CounterUpgradeManagerDataDict.emplace();
    data.CounterUpgradeManagerDataDict->emplace(save->GUID(), record);
    save->RestoreData(data);

    EXPECT_TRUE(panel->isFirst);
    EXPECT_TRUE(panel->tipPanel->activeSelf());
    EXPECT_EQ(panel->counterUpgradeSelectImgIndex, c.index);
    // The cashier count changes only after the manager's delay, so the wait runs slightly past it.
    // Checking at once could read 0 even when a cashier was placed.
    StepSeconds(CasherManager::kCountDelay + 0.1f);
    EXPECT_EQ(cashiers->allCasherCount, c.casherPlaced ? 1 : 0) << "a placed cashier counts as hired";
    // With the panel open the cashier stays pending: the count is 0 and the flag remains set.
    // Placing one clears the flag, so the two results are always opposite.
    EXPECT_EQ(panel->isAddCasher, !c.casherPlaced);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterUpgradeRestoreTest,
                         ::testing::Values(RestoreCase{"closed", 2, false, 2, true},
                                           RestoreCase{"open", 1, true, 1, false},
                                           RestoreCase{"badIndex", 7, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gg
