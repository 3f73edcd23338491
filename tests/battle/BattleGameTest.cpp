// The battle through the real game: the start scene, the game's registration, the hospital's battle button, the
// deployment panel, a guided first battle played with the pointer, its end in a panel and the way back.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/BattlePauseManager.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/LevelManager.h"
#include "core/SceneIds.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/time/Time.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

using engine::Vector2;

class BattleGameTest : public testworld::GameWorldTest {
protected:
    void TearDown() override {
        engine::Input::FeedPointerUp({0, 0});
        engine::AdvertStandIn::Reset();
        GameWorldTest::TearDown();
    }
    static SynthesisEquipmentManager* Run() { return SynthesisEquipmentManager::Instance(); }
    static CellGroup* Grid() { return Run() ? Run()->cellGroup.Get() : nullptr; }
    static BattleItem* ItemIn(int cellId) { return Grid()->cells[static_cast<std::size_t>(cellId - 1)]->item.Get(); }
    static CombatDeploymentManager* Deployment() { return CombatDeploymentManager::Instance(); }
    static BattlePausePanel* Panel() { return BattlePauseManager::Instance()->pausePanel.Get(); }
    static Vector2 ScreenOf(const engine::Transform* t) { return {t->position().x, t->position().y}; }

    /// From the hospital, the HUD's battle button, until the deployment panel shows.
    bool IntoTheBattle() {
        if (!StartGame(BuildIndex(SceneId::Hospital))) return false;
        BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
        if (!buttons) return false;
        buttons->btn_MapBattle->Press();
        return StepUntil(
            [] {
                return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown() && Deployment() &&
                       Deployment()->downObj->activeInHierarchy();
            },
            10);
    }
    void Drag(Vector2 from, Vector2 to) {
        engine::Input::FeedPointerDown(from);
        StepFrame();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::FeedPointer(from + (to - from) * (static_cast<float>(i) / 4));
            StepFrame();
        }
        engine::Input::FeedPointerUp(to);
        StepFrame();
    }
    bool BattleTimeRuns() {
        return StepUntil([] { return Run()->isAccumulateBattleTime; }, 5);
    }
};

TEST_F(BattleGameTest, AGuidedFirstBattleIsPlayedFromTheHospitalAndEndsBackOnTheDeploymentPanel) {
    ASSERT_TRUE(IntoTheBattle());
    ResourceData* resources = ResourceData::Instance();
    ASSERT_TRUE(resources->isFirstEnter) << "a new player starts with the guided battle";
    EXPECT_EQ(resources->beforeLoadSceneIndex, BuildIndex(SceneId::Hospital));
    ASSERT_EQ(Deployment()->carriedEquipment.size(), 3u) << "the new player's pieces of three kinds";
    EXPECT_EQ(Deployment()->carriedEquipment[0].ID, 21100);
    EXPECT_EQ(Deployment()->carriedEquipment[1].Type, 2202);

    Deployment()->btn_Start->Press();
    EXPECT_FALSE(Deployment()->downObj->activeSelf());
    EXPECT_TRUE(Run()->obj_StartBattle->activeSelf());
    ASSERT_TRUE(BattleTimeRuns());
    EXPECT_TRUE(BattleMainManager::Instance()->tipList[4]->activeSelf()) << "the guide's first tip";

    // Three free items of the first piece, then the first merge by the pointer ends the guide.
    const int money = GlobalData::Instance()->GetMoney();
    for (int press = 0; press < 3; ++press) Run()->btn_Add->Press();
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), money);
    ASSERT_TRUE(ItemIn(1) && ItemIn(2) && ItemIn(3));
    StepSeconds(0.3f);
    Drag(ScreenOf(ItemIn(2)->transform()), ScreenOf(ItemIn(1)->transform()));
    EXPECT_EQ(ItemIn(1)->level, 3) << "two level-2 items merged";
    EXPECT_EQ(ItemIn(2), nullptr);
    EXPECT_FALSE(resources->isFirstEnter);
    EXPECT_TRUE(Run()->btn_Accelerate->gameObject()->activeInHierarchy());

    // The refuge falls; the defeat panel comes after 2.4 s of battle time and leads back to the deployment panel.
    Run()->ZombieAttack(static_cast<float>(Run()->baseHp));
    ASSERT_TRUE(StepUntil([] { return Panel()->gameObject()->activeInHierarchy(); }, 4));
    EXPECT_EQ(Panel()->kind, BattlePausePanel::Kind::GameOver);
    const int beforeSale = GlobalData::Instance()->GetMoney();
    StepFrame();
    Panel()->btn_Leave->Press();
    StepSeconds(1.2f);
    EXPECT_TRUE(Deployment()->downObj->activeInHierarchy());
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), beforeSale + 280 + 140) << "the grid was sold: levels 3 and 2";
    EXPECT_TRUE(BattleMainManager::Instance()->btn_Back->gameObject()->activeInHierarchy());

    // A second battle of the same visit starts clean.
    Deployment()->btn_Start->Press();
    ASSERT_TRUE(BattleTimeRuns());
    EXPECT_FLOAT_EQ(Run()->currentHp, static_cast<float>(Run()->baseHp));
    EXPECT_EQ(ItemIn(1), nullptr);
}

// An advert behind the automatic merge never leaves the battle halted: a failure and a missing answer resume it
// without the merge; a success starts it.
TEST_F(BattleGameTest, TheAutomaticMergesAdvertResumesTheBattleWhateverItsAnswer) {
    ASSERT_TRUE(IntoTheBattle());
    Deployment()->btn_Start->Press();
    ASSERT_TRUE(BattleTimeRuns());
    struct Case {
        const char* name;
        engine::AdvertStandIn::Mode mode;
        bool merging;
    };
    for (const Case& c : {Case{"failed", engine::AdvertStandIn::Mode::Fail, false},
                          Case{"never answered", engine::AdvertStandIn::Mode::Never, false},
                          Case{"watched", engine::AdvertStandIn::Mode::Succeed, true}}) {
        SCOPED_TRACE(c.name);
        engine::AdvertStandIn::Set({c.mode, 0});
        Grid()->btn_AutoSynthesis->Press();
        if (c.mode == engine::AdvertStandIn::Mode::Never) {
            EXPECT_FALSE(Run()->isAccumulateBattleTime) << "halted while the advert shows";
            StepSeconds(30);
            EXPECT_FALSE(Run()->isAccumulateBattleTime);
            StepSeconds(31);
        }
        StepFrame();
        EXPECT_TRUE(Run()->isAccumulateBattleTime);
        EXPECT_EQ(Grid()->isOpenAutoMove, c.merging);
    }
}

}  // namespace
}  // namespace gg
