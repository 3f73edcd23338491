/*
 * Drives a state machine whose states write each callback into a log, so the order of enter,
 * update and exit can be compared as plain text. The fixture adds the states but starts none, and
 * each test chooses when to start.
 */
#include "core/FSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gg {
namespace {

// Amber is never added to the machine, so it serves as the unknown state.
enum class Light { Red, Green, Amber };

struct Recorder : FSMState {
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnEnter() override { log_.push_back("enter " + name_); }
    void OnUpdate() override { log_.push_back("update " + name_); }
    void OnFixedUpdate() override { log_.push_back("fixed " + name_); }
    void OnExit() override { log_.push_back("exit " + name_); }
    // Refers to the fixture's log, which is destroyed before the machine because members go in
    // reverse order. No state may write to it during teardown.
    std::vector<std::string>& log_;
    std::string name_;
};

class FSMTest : public ::testing::Test {
protected:
    void SetUp() override {
        fsm.AddState(Light::Red, std::make_unique<Recorder>(log, "red"));
        fsm.AddState(Light::Green, std::make_unique<Recorder>(log, "green"));
    }
    FSM<Light> fsm;
    std::vector<std::string> log;
};

TEST_F(FSMTest, ChangeBeforeStartDoesNothing) {
    fsm.ChangeState(Light::Green);
    EXPECT_FALSE(fsm.IsStarted());
    EXPECT_TRUE(log.empty());
}

TEST_F(FSMTest, StartEntersAndChangeExitsThenEnters) {
    fsm.StartState(Light::Red);
    fsm.ChangeState(Light::Green);
    EXPECT_EQ(log, (std::vector<std::string>{"enter red", "exit red", "enter green"}));
    EXPECT_EQ(fsm.CurrentStateId(), Light::Green);
}

TEST_F(FSMTest, ChangeToTheCurrentStateDoesNothing) {
    fsm.StartState(Light::Red);
    fsm.ChangeState(Light::Red);
    EXPECT_EQ(log, (std::vector<std::string>{"enter red"}));
}

TEST_F(FSMTest, ChangeToAnUnknownStateKeepsTheCurrentOne) {
    fsm.StartState(Light::Red);
    fsm.ChangeState(Light::Amber);
    EXPECT_EQ(fsm.CurrentStateId(), Light::Red);
    // The single entry is "enter red": the refused change neither left nor re-entered the state.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FSMTest, UpdatesRunOnTheCurrentStateAndClearStopsThem) {
    fsm.StartState(Light::Green);
    fsm.Update();
    fsm.FixedUpdate();
    fsm.Clear();
    fsm.Update();
    // Clear drops the current state without an "exit green", and the Update after it logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"enter green", "update green", "fixed green"}));
    EXPECT_FALSE(fsm.IsStarted());
}

}  // namespace
}  // namespace gg
