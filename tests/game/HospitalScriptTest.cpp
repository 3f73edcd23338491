// The scripted first day (tests/scripts/hospital_first_day.input, what `--input` plays headless and the README's
// screenshot run uses) replayed in-process on a fresh data dir: it must build the first restaurant and serve.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "actors/customer/Customer.h"
#include "engine/input/InputScript.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/platform/Log.h"
#include "game/HospitalWorld.h"
#include "restaurant/furniture/CashDesk.h"

namespace gg {
namespace {

const std::filesystem::path kScript =
    std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "hospital_first_day.input";

class HospitalScriptTest : public testworld::HospitalWorldTest {};

TEST_F(HospitalScriptTest, TheScriptedFirstDayBuildsTheRestaurantAndServesItsFirstCustomers) {
    std::optional<engine::InputScript> script = engine::InputScript::Load(kScript);
    ASSERT_TRUE(script) << kScript;
    engine::LogCapture log;
    const std::uint64_t storeHits = engine::NavMeshStore::Hits(), storeMisses = engine::NavMeshStore::Misses();
    bool served = false;
    for (float t = 0; t <= 96; t += kFrame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        if (auto* desk = BuiltPart<CashDesk>("Cash-01"); desk && desk->customer && desk->customer->foodCount == 0)
            served = true;
    }
    EXPECT_EQ(Built("InitMoney"), nullptr) << "the starting money was collected";
    for (const char* paid :
         {"Panel-CreateDoor", "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash"})
        EXPECT_EQ(Built(paid), nullptr) << paid << " was paid";
    for (const char* piece : {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01"})
        EXPECT_TRUE(Built(piece) && Built(piece)->activeSelf()) << piece << " was built";
    EXPECT_TRUE(served) << "a customer at the desk got all it ordered";
    EXPECT_GT(Money(), 0) << "the takings were collected";
    EXPECT_EQ(log.Count("sorting layer", engine::LogLevel::Warn), 0) << "every look is on a declared layer";
    // The floors the day goes through are baked into the assets (./dev navbake): none is built live.
    EXPECT_GE(engine::NavMeshStore::Hits() - storeHits, 4u);
    EXPECT_EQ(engine::NavMeshStore::Misses(), storeMisses);
}

}  // namespace
}  // namespace gg
