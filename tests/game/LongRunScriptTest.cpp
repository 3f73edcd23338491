// The recorded long run (tests/scripts/long_run.input, what `./dev run --input` plays headless) replayed in-process
// from a fresh data dir: pointer input a closed-loop player decided while watching the game, fed back frame by frame,
// gives the same game again. Every piece is paid from the takings alone; a relaunch keeps the pieces, the star
// level and the staff.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bots/LongRunStages.h"
#include "engine/input/InputScript.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/StaffPanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

class LongRunScriptTest : public testworld::HospitalWorldTest {
protected:
    static StaffPanelManager* StaffPanel() {
        UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
        return save ? save->staffPanelManager.Get() : nullptr;
    }
    void ExpectFirstPartBuilt(const char* when) {
        EXPECT_TRUE(bots::HospitalDistrictDone(scenes::kHospitalScene)) << when;
        for (const char* piece :
             {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01", "TableTwo-02", "OfficeHR", "OfficeUpgrade"})
            EXPECT_TRUE(Built(piece) && Built(piece)->activeSelf()) << when << ": " << piece;
    }
};

TEST_F(LongRunScriptTest, TheRecordedPlayReplaysToTheHospitalsFirstDistrictFromItsTakingsAndARelaunchKeepsIt) {
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "long_run.input");
    ASSERT_TRUE(script);
    int firstMoney = -1;
    int mostMoney = 0;
    for (double t = 0; !script->finished() || t < script->endTime() + 2; t += kFrame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        if (ActiveIndex() != scenes::kHospitalScene) continue;
        if (firstMoney < 0) firstMoney = Money();
        mostMoney = std::max(mostMoney, Money());
    }
    ASSERT_EQ(ActiveIndex(), scenes::kHospitalScene);
    ExpectFirstPartBuilt("at the end of the run");
    // No money was granted: the purse never held more than the dearest piece paid.
    EXPECT_EQ(firstMoney, 200) << "a new player's purse";
    EXPECT_LT(mostMoney, 1000);
    EXPECT_GE(Hud()->currentStartLevel, 2) << Hud()->currentStartCount << " stars";
    const int level = Hud()->currentStartLevel;
    const int stars = Hud()->currentStartCount;
    const int waiters = bots::WaiterCount();
    EXPECT_GE(waiters, 1) << "the staff office's free hire";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst) << "the staff panel was closed with its button once";

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    StepSeconds(3);
    ExpectFirstPartBuilt("after a relaunch");
    EXPECT_EQ(Hud()->currentStartLevel, level);
    EXPECT_EQ(Hud()->currentStartCount, stars);
    EXPECT_EQ(bots::WaiterCount(), waiters) << "the waiter comes back";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst);
}

}  // namespace
}  // namespace gg
