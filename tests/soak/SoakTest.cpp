// Hours of game time of one player across the three restaurants and their battles, headless on a fresh data dir: the
// recorded long run (tests/scripts/long_run.input) fed as the player's pointer, and the watch checking the game every
// second. The wall time and peak memory it prints are the README's figures. The sanitizer build plays a shorter
// session: the scripted first days, the restaurants reached through the map, hired waiters at work.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "engine/input/InputScript.h"
#include "equipment/ResourceData.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "rewards/RestPanelManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"
#include "soak/SoakWatch.h"
#include "support/Sanitized.h"

namespace gg {
namespace {

#ifdef GG_SANITIZED
// Four hours under the sanitizers take far longer than a test may: the scripted first days with test-set staff, and
// no battle, whose frame is the slowest of all.
constexpr double kSessionSeconds = 20 * 60;
constexpr bool kWithBattle = false;
#else
constexpr double kSessionSeconds = 4 * 60 * 60;
#endif

constexpr double kRoundEvery = 5 * 60;

/// What one step of the session does.
enum class Do {
    Script,      // a relaunch, then tests/scripts/<arg>.input played from the start menu to its end
    FirstVisit,  // the map's entry `arg` opened and entered, then a relaunch lands there (a first day follows)
    Visit,       // through the map into restaurant `arg` already built
    Hire,        // the staff office's waiters: two of capacity two
    OpenBattle,  // the star level that opens the Battle button, kept over a relaunch
    Idle,        // the staff at work and the player on a round every five minutes: a share `weight` of the time left
};
struct Step {
    Do what;
    std::string arg;
    double weight = 0;
};

/// The session, in order. Idle stretches share whatever time the other steps leave of the session. The steps up to
/// the factory's first stretch bring a fresh player into each restaurant; a script that plays that whole way from the
/// start menu can stand in for them ({Do::Script, name}, then a Hire and an Idle per restaurant).
std::vector<Step> Session() {
#ifndef GG_SANITIZED
    // The recorded long run: a new player's six hours of play by pointer input, the hospital grown to star level 11
    // and its battle won, the burger bar's battles and guided start, the factory battled from and built out.
    return {{Do::Script, "long_run"}};
#endif
    std::vector<Step> s = {
        {Do::Script, "hospital_first_day"},
        {Do::Hire, "hospital"},
        {Do::Idle, "hospital", 2},
        {Do::OpenBattle, "hospital"},
        {Do::Script, "hospital_battle"},
        {Do::FirstVisit, "hamburger"},
        {Do::Script, "hamburger_first_day"},
        {Do::Hire, "hamburger"},
        {Do::Idle, "hamburger", 2},
        {Do::FirstVisit, "factory"},
        {Do::Script, "factory_first_day"},
        {Do::Hire, "factory"},
        {Do::Idle, "factory", 2},
    };
    // Then round the three restaurants again and again, so that every scene is left and entered many times.
    for (int round = 0; round < 3; ++round)
        for (const char* place : {"hospital", "hamburger", "factory"}) {
            s.push_back({Do::Visit, place});
            s.push_back({Do::Idle, place, 1});
        }
#ifdef GG_SANITIZED
    if (!kWithBattle)
        std::erase_if(s, [](const Step& step) { return step.what == Do::OpenBattle || step.arg == "hospital_battle"; });
#endif
    return s;
}

int SceneOf(const std::string& place) {
    if (place == "hamburger") return scenes::kHamburgerScene;
    if (place == "factory") return scenes::kFactoryScene;
    return scenes::kHospitalScene;
}

std::optional<engine::InputScript> LoadScript(const std::string& name) {
    return engine::InputScript::Load(std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / (name + ".input"));
}

class SoakTest : public testworld::HospitalWorldTest {
protected:
    static MapManager* Maps() { return UIMapManagerSave::Instance()->mapManager.Get(); }

    void WalkFrame() override { Tick(); }
    /// Where the player stands to use piece `piece`'s trigger `Part`; none when the piece is not built.
    template <class Part>
    static std::optional<engine::Vector3> Spot(const std::string& piece) {
        if (Part* part = BuiltPart<Part>(piece)) return part->transform()->position();
        return std::nullopt;
    }
    /// The player's own round, on the joystick: burgers from the first machine to the desk, then the desk's money.
    void PlayerRound() {
        // Five minutes without a touch bring up the rest panel over the floor; the player closes it first.
        if (auto* rest = engine::FindObjectOfType<RestPanelManager>();
            rest && rest->panel_Rest && rest->panel_Rest->activeSelf() && rest->btn_Close) {
            rest->btn_Close->Press();
            Run(1);
        }
        for (const auto& spot : {Spot<ProductionMachineCollider>("HamburgerMachine-01"),
                                 Spot<PutDownBurgerToCashCollider>("Cash-01"), Spot<MoneyCollider>("Cash-01")}) {
            if (!spot) continue;
            WalkTo(*spot, 0.3f);
            Run(3);
        }
    }

    /// One frame of the session; the watch looks once per second of game time.
    void Tick() {
        StepFrame();
        if (++frames_ % 60 == 0) watch_.Check(Now());
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Tick();
    }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    double Now() const { return static_cast<double>(frames_) * kFrame; }
    /// The player's money and what lies on the restaurant's piles.
    static int Takings() {
        int total = Money();
        for (const MoneyCollider* pile : engine::FindObjectsOfType<MoneyCollider>()) total += pile->accumulatedMoney;
        return total;
    }

    /// From the start menu through the map into restaurant `place`; `unlock` opens its entry first.
    bool EnterThroughTheMap(const std::string& place, bool unlock) {
        const int scene = SceneOf(place);
        MapManager* maps = Maps();
        if (!maps || !maps->Item(scene - 1)) return false;
        if (unlock) maps->Item(scene - 1)->isLocked = false;
        maps->OpenMap();
        maps->Item(scene - 1)->btn_Item->Press();
        maps->mapItemDetailPanelScript->btn_Enter->Press();
        return RunUntil([scene] { return Playable(scene); }, 30);
    }

    /// The script's length in game time; 0 when it does not load.
    double PlayScript(const std::string& name) {
        std::optional<engine::InputScript> script = LoadScript(name);
        if (!script) return 0;
        QuitAndRelaunch();
        watch_.BeginStretch(name);
        const double end = script->endTime() + 5;
        for (double t = 0; t < end; t += kFrame) {
            script->FeedNextFrame(kFrame);
            Tick();
        }
        return end;
    }

    soak::SoakWatch watch_;
    long frames_ = 0;
};

TEST_F(SoakTest, FourHoursAcrossTheThreeRestaurantsAndTheBattleKeepEveryInvariant) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Step> session = Session();
    double weights = 0;
    double scripted = 0;
    for (const Step& s : session) {
        weights += s.weight;
        if (s.what == Do::Script) {
            std::optional<engine::InputScript> script = LoadScript(s.arg);
            ASSERT_TRUE(script) << s.arg;
            scripted += script->endTime() + 5;
        }
    }
    // A scene change takes some seconds; the idle stretches make up the rest of the session.
    constexpr double kPerSceneChange = 12;
    double otherSteps = scripted;
    for (const Step& s : session)
        if (s.what == Do::Visit || s.what == Do::FirstVisit) otherSteps += kPerSceneChange;

    for (const Step& s : session) {
        switch (s.what) {
            case Do::Script:
                ASSERT_GT(PlayScript(s.arg), 0) << s.arg;
                if (s.arg == "hospital_battle") {
                    EXPECT_EQ(ActiveIndex(), scenes::kHospitalScene) << "the battle's way back";
                    EXPECT_FALSE(ResourceData::Instance()->isFirstEnter) << "the guided battle was played";
                } else {
                    EXPECT_TRUE(Built("Cash-01")) << s.arg << " built its desk";
                }
                break;
            case Do::FirstVisit:
                watch_.BeginStretch("map to " + s.arg);
                ASSERT_TRUE(EnterThroughTheMap(s.arg, true)) << s.arg;
                break;
            case Do::Visit:
                watch_.BeginStretch("map to " + s.arg);
                ASSERT_TRUE(EnterThroughTheMap(s.arg, false)) << s.arg;
                break;
            case Do::Hire: {
                WaiterSave* save = WaiterSave::Instance();
                WaiterManager* staff = save ? save->waiterManager.Get() : nullptr;
                ASSERT_NE(staff, nullptr) << s.arg;
                staff->ChangeWaiterCapacity(1);
                staff->ChangeWaiterCount(2);
                EXPECT_EQ(staff->waiters.size(), 2u) << s.arg;
                break;
            }
            case Do::OpenBattle:
                ASSERT_NE(Hud(), nullptr);
                Hud()->currentStartLevel = std::max(Hud()->currentStartLevel, 6);
                break;
            case Do::Idle: {
                const double left = kSessionSeconds - Now() - otherSteps;
                const double seconds = left > 0 ? left * s.weight / weights : 0;
                watch_.BeginStretch(s.arg);
                const int before = Takings();
                // Five minutes at a time, each ended by a round of the player's.
                for (const double end = Now() + seconds; Now() < end;) {
                    Run(std::min(kRoundEvery, end - Now()));
                    if (Now() < end) PlayerRound();
                }
                EXPECT_EQ(ActiveIndex(), SceneOf(s.arg));
                EXPECT_GT(Takings(), before) << "the staff served in " << s.arg << " from " << Now() - seconds << " s";
                break;
            }
        }
        weights -= s.weight;
        if (s.what == Do::Script) otherSteps -= LoadScript(s.arg)->endTime() + 5;
        if (s.what == Do::Visit || s.what == Do::FirstVisit) otherSteps -= kPerSceneChange;
    }
    watch_.FinishGrowthChecks();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("soak: %.0f s of game time (%d checks) in %.1f s of wall time, peak memory %ld MB, %d warnings\n",
                Now(), watch_.checks(), wall, usage.ru_maxrss / 1024, watch_.warnings());
    for (std::size_t k = 0; k < soak::Counts::kKinds; ++k)
        std::printf("soak: peak %s %.0f\n", soak::Counts::Name(k), watch_.peaks().value[k]);
    for (const auto& [kind, n] : watch_.warningKinds()) std::printf("soak: %d x warning \"%s\"\n", n, kind.c_str());
    EXPECT_GE(Now(), kSessionSeconds - 60) << "the session filled its time";
    for (const std::string& f : watch_.faults()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace gg
