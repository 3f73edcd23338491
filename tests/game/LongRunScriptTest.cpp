// The scripted long run (tests/scripts/long_run.input, what `./dev run --input` plays headless) replayed in-process
// from a fresh data dir: a new player's hospital up to its first district, earned by hand and then by a hired
// waiter, pointer gesture by pointer gesture. Every piece is paid from the takings alone; a relaunch keeps the
// pieces, the star level and the staff.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "engine/input/InputScript.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/StaffPanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

// The build panels the run pays, in the guided start's order, and what each puts up ("" for an area).
struct Paid {
    const char* panel;
    const char* piece;
};
const std::vector<Paid> kPaid = {
    {"Panel-CreateDoor", "Door-01"},
    {"Panel-CreateTableTwo01", "TableTwo-01"},
    {"Panel-CreateBurgerMachine01", "HamburgerMachine-01"},
    {"Panel-CreateCash", "Cash-01"},
    {"Panel-CreateTableTwo02", "TableTwo-02"},
    {"Panel-CreateHROffice", "OfficeHR"},
    {"Panel-CreateUpgradeOffice", "OfficeUpgrade"},
    {"Panel-CreateDistrict", ""},
};

class LongRunScriptTest : public testworld::HospitalWorldTest {
protected:
    static WaiterManager* Waiters() {
        WaiterSave* save = WaiterSave::Instance();
        return save ? save->waiterManager.Get() : nullptr;
    }
    static StaffPanelManager* StaffPanel() {
        UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
        return save ? save->staffPanelManager.Get() : nullptr;
    }
    void ExpectBuilt(const char* when) {
        for (const Paid& p : kPaid) {
            EXPECT_EQ(Built(p.panel), nullptr) << when << ": " << p.panel << " was paid";
            if (*p.piece) EXPECT_TRUE(Built(p.piece) && Built(p.piece)->activeSelf()) << when << ": " << p.piece;
        }
    }
};

TEST_F(LongRunScriptTest, TheHospitalUpToItsFirstDistrictIsPaidFromItsTakingsWithAHiredWaiterAndARelaunchKeepsIt) {
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "long_run.input");
    ASSERT_TRUE(script);
    int firstMoney = -1;
    int mostMoney = 0;
    int waiters = 0;
    for (float t = 0; !script->finished() || t < script->endTime() + 2; t += kFrame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        if (ActiveIndex() != scenes::kHospitalScene) continue;
        if (firstMoney < 0) firstMoney = Money();
        mostMoney = std::max(mostMoney, Money());
        if (WaiterManager* staff = Waiters()) waiters = std::max(waiters, staff->currentWaiterCount);
    }
    ASSERT_EQ(ActiveIndex(), scenes::kHospitalScene);
    ExpectBuilt("at the end of the run");
    // No money was granted: the purse never held more than the pieces after the first four cost.
    EXPECT_EQ(firstMoney, 200) << "a new player's purse";
    EXPECT_LT(mostMoney, 2000);
    EXPECT_GE(Hud()->currentStartLevel, 2) << Hud()->currentStartCount << " stars";
    const int level = Hud()->currentStartLevel;
    const int stars = Hud()->currentStartCount;
    EXPECT_GE(waiters, 1) << "the staff office's free hire";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst) << "the staff panel was closed with its button once";

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    StepSeconds(3);
    ExpectBuilt("after a relaunch");
    EXPECT_EQ(Hud()->currentStartLevel, level);
    EXPECT_EQ(Hud()->currentStartCount, stars);
    ASSERT_NE(Waiters(), nullptr);
    EXPECT_EQ(Waiters()->currentWaiterCount, waiters) << "the waiter comes back";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst);
}

}  // namespace
}  // namespace gg
