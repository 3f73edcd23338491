// The airdrops through the real game from a fresh data dir: the panel's button on the battle screen, three effects
// restarted for diamonds, the crate's advert raising a gun's grade or failing without leaving the battle frozen, and
// the crate waiting while the pause panel holds the battle.
#include <gtest/gtest.h>

#include <cstddef>

#include "battle/AirdropManager.h"
#include "battle/BattleGameWorld.h"
#include "battle/BattleMainManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "battle/LevelManager.h"
#include "battle/MoveAirDropItem.h"
#include "core/TimerTool.h"
#include "data/GlobalData.h"
#include "data/config/SynthesisConfig.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/RealAttributeConfig.h"

namespace gg {
namespace {

class AirdropIntegrationTest : public testworld::BattleGameWorld {
protected:
    static AirdropManager* Airdrops() { return BattleMainManager::Instance()->airdropManager.Get(); }
    static MoveAirDropItem* Crate() { return Airdrops()->moveAirDropItem.Get(); }
    static TimerTool* CrateTimer() { return Crate()->movingAirDropTimerTool.Get(); }
    static int Grades() {
        int sum = 0;
        for (const auto& ref : EquipmentDeploymentManager::Instance()->equipmentDeployment->currentGunItems)
            if (const Gun* gun = ref.Get()) sum += gun->level;
        return sum;
    }
    static bool BattleRuns() {
        return Run()->isAccumulateBattleTime && Spawner()->isCreateZombie && LevelManager::Instance()->isTimeLevel;
    }
    bool CrateArrives() {
        return StepUntil([] { return Crate()->IsTappable(); }, 12);
    }
};

TEST_F(AirdropIntegrationTest, DiamondsRestartAllThreeEffectsAndTheCratesAdvertRaisesAGunOrFailsWithoutAFreeze) {
    ASSERT_TRUE(IntoTheBattle());
    ASSERT_TRUE(Airdrops()) << "the battle scene builds the airdrops and the battle screen holds them";
    // The scene's crate, told to come sooner so that the test need not wait two minutes for it.
    Crate()->refreshMinInterval = 4;
    Crate()->refreshMaxInterval = 6;
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    ASSERT_TRUE(Run()->synthesisEquipmentUpPanel->activeInHierarchy());
    ASSERT_TRUE(Airdrops()->openButton->gameObject()->activeInHierarchy()) << "on the battle's upper bar";

    // One effect by advert; a minute later all three for diamonds, restarted at their full five minutes.
    GlobalData* global = GlobalData::Instance();
    global->SetDiamond(50 - global->GetDiamond());
    Airdrops()->openButton->Press();
    EXPECT_FALSE(Run()->isAccumulateBattleTime) << "the open panel halts the battle";
    EXPECT_EQ(Airdrops()->airdropItemList[0]->detailText->text, "Critical chance <color=#ffae00>+20%</color>");
    EXPECT_EQ(Airdrops()->airdropItemList[0]->durationText->text, "5 min");
    Airdrops()->airdropItemList[0]->adButton->Press();
    Airdrops()->closeButton->Press();
    EXPECT_TRUE(BattleRuns());
    StepSeconds(60);
    Airdrops()->openButton->Press();
    const int diamonds = global->GetDiamond();  // the zombies may have dropped some meanwhile
    Airdrops()->buyButton->Press();
    Airdrops()->closeButton->Press();
    EXPECT_EQ(global->GetDiamond(), diamonds - Airdrops()->buyDiamond);
    EXPECT_EQ(Airdrops()->buyDiamond, 20);
    RealAttributeConfig* damage = RealAttributeConfig::Instance();
    const SynthesisConfig* table = SynthesisConfig::Instance();
    EXPECT_FLOAT_EQ(damage->airDropEffectCritical, table->GetSynthesis(49016)->Value);
    EXPECT_FLOAT_EQ(damage->airDropEffectCriticalDamage, table->GetSynthesis(49017)->Value);
    EXPECT_FLOAT_EQ(damage->airDropEffectArmor, table->GetSynthesis(49018)->Value);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Airdrops()->airdropItemList[i]->isGet);
        EXPECT_LT(Airdrops()->timerToolList[i]->GetTimeCounter(), 0.1f) << "restarted, " << i;
    }
    EXPECT_FALSE(Airdrops()->diamondPart->activeSelf());

    // The pause panel holds the crate's wait with the battle; its continue lets both go on.
    StepSeconds(0.5f);
    Run()->btn_Pause->Press();
    ASSERT_TRUE(Panel()->gameObject()->activeInHierarchy());
    const float counted = CrateTimer()->GetTimeCounter();
    StepSeconds(20);
    EXPECT_FLOAT_EQ(CrateTimer()->GetTimeCounter(), counted);
    Panel()->buttonList[BattlePausePanel::kContinue]->Press();
    StepSeconds(0.5f);
    EXPECT_GT(CrateTimer()->GetTimeCounter(), counted);

    // A watched advert from the crate: one mounted gun a grade higher, the battle running, the crate parked.
    ASSERT_TRUE(CrateArrives());
    const int grades = Grades();
    ASSERT_GT(grades, 0);
    Crate()->movingAirDropButton->Press();
    EXPECT_EQ(Grades(), grades + 1);
    EXPECT_TRUE(BattleRuns());
    EXPECT_FALSE(Crate()->IsTappable());

    // A failed one: nothing raised, and nothing left frozen.
    ASSERT_TRUE(CrateArrives());
    engine::AdvertStandIn::Set({engine::AdvertStandIn::Mode::Fail, 0});
    Crate()->movingAirDropButton->Press();
    StepFrame();
    EXPECT_EQ(Grades(), grades + 1);
    EXPECT_TRUE(BattleRuns());
    EXPECT_TRUE(CrateTimer()->isStartTiming);

    // Leaving the battle ends the effects.
    Run()->btn_Pause->Press();
    Panel()->buttonList[BattlePausePanel::kGiveUpOrLeave]->Press();
    StepSeconds(1.2f);
    EXPECT_EQ(damage->airDropEffectCritical, 0);
    EXPECT_EQ(damage->airDropEffectArmor, 0);
    EXPECT_FALSE(Crate()->IsTappable());
}

}  // namespace
}  // namespace gg
