/*
 * Checks object pools on an engine fixture with small templates that count how often they are
 * built. PoolTool is set up first, then built with ReBuildPools, and after that objects go out and
 * come back; the central rule is that one object is never held by two users or two pools. The
 * later tests put several tools behind a PoolsManager, whose Init builds them and which finds a
 * tool by position or by name. Log lines are captured where a refused request has to leave a
 * trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PoolTool.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

int g_built = 0;  // objects built from the test templates

// The registered build function runs once for an instantiated template, so g_built tells a newly
// made object from one taken out of the pool.
void Register(const std::string& name) {
    PrefabRegistry::Register(name, [](GameObject&) { ++g_built; });
}

class PoolToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is a global that outlives a test, so it has to start from zero here for the
        // exact build counts to hold.
        g_built = 0;
        for (const char* n : {"PoolTest.Burger", "Waiter", "Map_HamburgerScene_Car", "CarPoolTemplate", "PoolTest.T0",
                              "PoolTest.T1", "PoolTest.T2", "PoolTest.T3", "PoolTest.T4"})
            Register(n);
        // Five empty scenes with build indices 0 to 4, matching the five numbered templates that
        // the list pools choose from.
        for (int i = 0; i <= 4; ++i) SceneManager::RegisterScene(i, "Scene" + std::to_string(i), [](Scene&) {});
    }

    // Only configures the tool. Nothing can be handed out until ReBuildPools, or the manager's
    // Init, has built the pool. The component belongs to its game object, so the caller does not
    // free the pointer.
    PoolTool* MakeTool(const std::string& name, const std::string& templ, int preFill = 0) {
        GameObject* go = GameObject::Create(name);
        auto* tool = go->AddComponent<PoolTool>();
        tool->objTemplate = Prefab{templ};
        tool->preFillCount = preFill;
        return tool;
    }

    // Steps one frame after the load, so that the new scene is the active one when a test goes on.
    // Tests that call this create their tools afterwards.
    void EnterScene(int index) {
        SceneManager::LoadScene(index);
        StepFrame();
    }
};

TEST_F(PoolToolTest, PrefillFiveThenTheSixthHandOutCreatesOne) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger", 5);
    tool->ReBuildPools();
    EXPECT_EQ(tool->CountInactive(), 5u);
    EXPECT_EQ(g_built, 5);
    ASSERT_EQ(tool->transform()->childCount(), 5);
    // Without a custom parent the spare objects hang under the tool itself, switched off until
    // they are handed out.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(tool->transform()->GetChild(i)->gameObject()->activeSelf());

    for (int i = 0; i < 5; ++i) {
        GameObject* obj = tool->GetObjectFromPool();
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(obj->activeSelf());
    }
    EXPECT_EQ(g_built, 5) << "the prefilled objects are handed out first";
    ASSERT_NE(tool->GetObjectFromPool(), nullptr);
    EXPECT_EQ(g_built, 6);
}

TEST_F(PoolToolTest, TheLastReturnedObjectIsHandedOutFirst) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    tool->ReBuildPools();
    Ref<GameObject> a(tool->GetObjectFromPool());
    Ref<GameObject> b(tool->GetObjectFromPool());
    tool->ReturnObjectToPool(a);
    tool->ReturnObjectToPool(b);
    // Last in, first out: b went back after a, so b sits on top and a comes next.
    EXPECT_EQ(tool->GetObjectFromPool(), b.Get());
    EXPECT_EQ(tool->GetObjectFromPool(), a.Get());
}

TEST_F(PoolToolTest, AReturnedObjectIsInactiveUnrotatedUnderThePoolParentAtTheSameWorldPosition) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    GameObject* parent = GameObject::Create("Spawn");
    parent->transform()->SetPosition({10, -2, 0});
    // Spare objects go under objParent instead of the tool's own transform, both when they are
    // made and when they come back.
    tool->isCustomObjParent = true;
    tool->objParent = parent->transform();
    tool->ReBuildPools();

    GameObject* obj = tool->GetObjectFromPool();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform()->parent(), parent->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform()->SetPosition({-3, 4, 0});
    // Moved and turned so that keeping the world position differs from keeping the local one.
    // Local (1, 1) turned by 30 degrees about (-3, 4) lies near (-2.63, 5.37) in the world; under
    // the parent at (10, -2) that must become about (-12.63, 7.37) locally.
    elsewhere->transform()->SetEulerAngles({0, 0, 30});
    obj->transform()->SetParent(elsewhere->transform(), false);
    obj->transform()->SetLocalPosition({1, 1, 0});
    obj->transform()->SetLocalEulerAngles({0, 0, 45});
    // Read before the return, which changes the parent and the rotation.
    const Vector3 world = obj->transform()->position();

    tool->ReturnObjectToPool(obj);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform()->parent(), parent->transform());
    // The object was turned by 30 + 45 = 75 degrees in the world; the return clears the whole
    // turn, not just the local part.
    EXPECT_LT(Quaternion::Angle(obj->transform()->rotation(), Quaternion::identity()), 1e-3f);
    const Vector3 after = obj->transform()->position();
    // Compared with a tolerance, because the position is converted into the new parent's space and
    // back in floats.
    EXPECT_NEAR(after.x, world.x, 1e-4f);
    EXPECT_NEAR(after.y, world.y, 1e-4f);
    EXPECT_NEAR(after.z, world.z, 1e-4f);
}

TEST_F(PoolToolTest, ASecondReturnOfAKeptObjectIsIgnoredWithALogLine) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    tool->ReBuildPools();
    Ref<GameObject> a(tool->GetObjectFromPool());
    tool->ReturnObjectToPool(a);
    LogCapture log;
    tool->ReturnObjectToPool(a);
    EXPECT_TRUE(log.Contains("returned again", LogLevel::Warn));
    // Still one entry. Had the second return been stored, a would come out twice in the two
    // requests below.
    EXPECT_EQ(tool->CountInactive(), 1u);
    EXPECT_EQ(tool->GetObjectFromPool(), a.Get());
    GameObject* next = tool->GetObjectFromPool();
    EXPECT_NE(next, a.Get()) << "one object must never go to two users";
    EXPECT_NE(next, nullptr);
}

TEST_F(PoolToolTest, AnObjectKeptByOnePoolIsRefusedByAnother) {
    // Both tools use the same template, so the name alone cannot tell whose object it is; the
    // refusal has to rest on which pool keeps it at the moment.
    PoolTool* first = MakeTool("BurgerPool", "PoolTest.Burger");
    PoolTool* second = MakeTool("OtherBurgerPool", "PoolTest.Burger");
    first->ReBuildPools();
    second->ReBuildPools();
    Ref<GameObject> a(first->GetObjectFromPool());
    first->ReturnObjectToPool(a);
    LogCapture log;
    second->ReturnObjectToPool(a);
    EXPECT_TRUE(log.Contains("is kept by pool 'BurgerPool'", LogLevel::Warn));
    EXPECT_FALSE(second->Keeps(a));
    // Taking a out of the first pool also ends its claim on the object, which is what lets the
    // later return to the second pool succeed.
    EXPECT_EQ(first->GetObjectFromPool(), a.Get());
    EXPECT_NE(second->GetObjectFromPool(), a.Get()) << "one object must never go to two users";

    second->ReturnObjectToPool(a);  // handed out again, it may go to another pool
    EXPECT_TRUE(second->Keeps(a));
}

TEST_F(PoolToolTest, APoolWithoutTemplateLogsAndHandsOutNothing) {
    // The name has no registered template, so even a prefill of 3 must leave no child behind and
    // the request must end with null.
    PoolTool* tool = MakeTool("GhostPool", "PoolTest.NotRegistered", 3);
    LogCapture log;
    tool->ReBuildPools();
    EXPECT_EQ(tool->CountInactive(), 0u);
    EXPECT_EQ(tool->GetObjectFromPool(), nullptr);
    EXPECT_TRUE(log.Contains("has no template", LogLevel::Error));
    EXPECT_EQ(tool->transform()->childCount(), 0);
}

TEST_F(PoolToolTest, AListPoolWithNeitherChoiceLogsAndHandsOutNothingAtFirst) {
    PoolTool* tool = MakeTool("ListPool", "");
    // The list has an entry, but neither isCustomObj nor isRangeObj says how to choose from it, so
    // no template is picked and the request gives null.
    tool->isUseObjList = true;
    tool->objTemplateList = {Prefab{"PoolTest.T0"}};
    LogCapture log;
    tool->ReBuildPools();
    EXPECT_TRUE(log.Contains("参数没有设置", LogLevel::Error));
    EXPECT_EQ(tool->GetObjectFromPool(), nullptr);
}

TEST_F(PoolToolTest, APoolThatWasNeverBuiltHandsOutNothing) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    LogCapture log;
    // Asking before ReBuildPools does not build the pool on demand; it logs an error and returns
    // null.
    EXPECT_EQ(tool->GetObjectFromPool(), nullptr);
    EXPECT_TRUE(log.Contains("never built", LogLevel::Error));
}

TEST_F(PoolToolTest, ACustomListPoolTakesTheTemplateOfTheActiveBuildIndex) {
    // The scene must be active before ReBuildPools, which takes the list position from its build
    // index: index 2 sets customObjIndex to 2 and so picks PoolTest.T2.
    EnterScene(2);
    PoolTool* tool = MakeTool("ListPool", "");
    tool->isUseObjList = true;
    tool->isCustomObj = true;
    for (int i = 0; i <= 4; ++i) tool->objTemplateList.push_back(Prefab{"PoolTest.T" + std::to_string(i)});
    tool->ReBuildPools();
    EXPECT_EQ(tool->customObjIndex, 2);
    GameObject* obj = tool->GetObjectFromPool();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "PoolTest.T2(Clone)");
}

TEST_F(PoolToolTest, ARangePoolMakesEveryObjectFromOneTemplateDrawnPerRebuild) {
    PoolTool* tool = MakeTool("RangePool", "");
    tool->isUseObjList = true;
    tool->isRangeObj = true;
    tool->rangeObjMin = 1;
    // The upper bound is exclusive: with 1 and 4 the draw gives 1, 2 or 3, so T0 and T4 must not
    // turn up.
    tool->rangeObjMax = 4;
    for (int i = 0; i <= 4; ++i) tool->objTemplateList.push_back(Prefab{"PoolTest.T" + std::to_string(i)});
    // The draw is random, so it is repeated eight times to make a wrong bound more likely to show.
    for (int rebuild = 0; rebuild < 8; ++rebuild) {
        tool->ReBuildPools();
        const std::string first = tool->GetObjectFromPool()->name();
        EXPECT_NE(first, "PoolTest.T0(Clone)");
        EXPECT_NE(first, "PoolTest.T4(Clone)");
        // The template is drawn once for a rebuild, not for a request, so the next three objects
        // carry the same name as the first.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tool->GetObjectFromPool()->name(), first);
    }
}

TEST_F(PoolToolTest, ReturnsBeyondAThousandKeptObjectsDestroyTheObject) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    tool->ReBuildPools();
    std::vector<Ref<GameObject>> out;
    // The bound is inclusive, which makes kMaxSize + 1 objects: with a limit of 1000 the last
    // return finds the pool full.
    for (std::size_t i = 0; i <= PoolTool::kMaxSize; ++i) out.emplace_back(tool->GetObjectFromPool());
    for (auto& obj : out) tool->ReturnObjectToPool(obj);
    EXPECT_EQ(tool->CountInactive(), PoolTool::kMaxSize);
    // A Ref turns false once its object is destroyed, so the vector can be tested safely after the
    // returns.
    EXPECT_FALSE(out.back()) << "the 1001st return is destroyed";
    EXPECT_TRUE(out.front());
}

TEST_F(PoolToolTest, ClearingDestroysKeptObjectsAndLeavesHandedOutOnes) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger", 2);
    tool->ReBuildPools();
    Ref<GameObject> out(tool->GetObjectFromPool());
    // The handed-out object is still a child of the tool, and which of the two it is depends on
    // the hand-out order, so the other child is picked by comparison.
    Ref<GameObject> kept(tool->transform()->GetChild(0)->gameObject() == out.Get()
                             ? tool->transform()->GetChild(1)->gameObject()
                             : tool->transform()->GetChild(0)->gameObject());
    tool->ClearObjectPool();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(out);
    EXPECT_EQ(tool->CountInactive(), 0u);
}

TEST_F(PoolToolTest, AKeptObjectDestroyedFromOutsideIsNotHandedOut) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger", 1);
    tool->ReBuildPools();
    Ref<GameObject> kept(tool->transform()->GetChild(0)->gameObject());
    // The pool is not told about this. Its stored entry is now dead and must be skipped on the
    // next request, which then builds a second object.
    Destroy(kept.Get());
    GameObject* obj = tool->GetObjectFromPool();
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->alive());
    EXPECT_EQ(g_built, 2);
}

TEST_F(PoolToolTest, InUseCountsWhatIsOutAndAliveNotWhatWasReturnedOrDestroyedByItsUser) {
    PoolTool* tool = MakeTool("BurgerPool", "PoolTest.Burger");
    tool->ReBuildPools();
    std::vector<GameObject*> out;
    for (int i = 0; i < 200; ++i) out.push_back(tool->GetObjectFromPool());
    EXPECT_EQ(tool->CountInUse(), 200u);
    for (int i = 0; i < 50; ++i) tool->ReturnObjectToPool(out[static_cast<std::size_t>(i)]);
    for (int i = 50; i < 150; ++i) Destroy(out[static_cast<std::size_t>(i)]);  // a banknote collected, say
    // Of 200 handed out, 50 came back and 100 were destroyed, which leaves 200 - 50 - 100 = 50 in
    // use.
    EXPECT_EQ(tool->CountInUse(), 50u);
    EXPECT_EQ(tool->CountInactive(), 50u);
    EXPECT_EQ(tool->pool->CountAll(), 200u) << "the created count never learns of the destroyed ones";
    // Handed out again: the returned ones first, then new ones; the destroyed never come back.
    for (int i = 0; i < 60; ++i) tool->GetObjectFromPool();
    // The 60 requests use up the 50 kept objects and build 10 more; with the 50 still out that
    // makes 110 in use and none kept.
    EXPECT_EQ(tool->CountInUse(), 110u);
    EXPECT_EQ(tool->CountInactive(), 0u);
}

// Gives its object back to the pool when switched off early, as a hit number does when its zombie goes.
class ReturnsWhenDisabled : public Behaviour {
public:
    // Held as a Ref, so it reads as null if the tool is destroyed before the object is.
    Ref<PoolTool> pool;
    void OnDisable() override {
        // The pool's own return switches the object off and so lands here in the middle of that
        // call. Keeps stops a repeat only once the pool already counts the object as kept.
        if (PoolTool* p = pool.Get(); p && !p->Keeps(gameObject())) p->ReturnObjectToPool(gameObject());
    }
};

TEST_F(PoolToolTest, AnObjectThatReturnsItselfWhileBeingReturnedIsKeptOnceAndHandedToOneUser) {
    PoolTool* tool = MakeTool("HurtTextPool", "PoolTest.Burger");
    tool->ReBuildPools();
    GameObject* first = tool->GetObjectFromPool();
    first->AddComponent<ReturnsWhenDisabled>()->pool = tool;
    // Two returns may overlap here, the outer one and the one from OnDisable; whichever stores the
    // object, it must be stored once.
    tool->ReturnObjectToPool(first);
    EXPECT_EQ(tool->CountInactive(), 1u);
    GameObject* a = tool->GetObjectFromPool();
    GameObject* b = tool->GetObjectFromPool();
    EXPECT_EQ(a, first);
    EXPECT_NE(b, first) << "one object handed to two users";
}

// Adds a manager and the configuration it needs for cleaning names. The tests fill poolTools
// themselves and then call Init.
class PoolsManagerTest : public PoolToolTest {
protected:
    void SetUp() override {
        PoolToolTest::SetUp();
        GameObject* root = GameObject::Create("Managers");
        auto* enter = root->AddComponent<AppEnter>();
        // The order follows the build indices: scene 2 gives "HamburgerScene", the map name whose
        // prefix is cut from object names.
        enter->mapNames = {"StartScene", "HospitalScene", "HamburgerScene", "FactoryScene", "BattleScene"};
        root->AddComponent<AppConfig>()->appEnter = enter;
        manager = root->AddComponent<PoolsManager>();
    }
    PoolsManager* manager = nullptr;
};

TEST_F(PoolsManagerTest, AnObjectByPositionCarriesItsCleanedName) {
    manager->poolTools = {MakeTool("BurgerPool", "PoolTest.Burger"), MakeTool("WaiterPool", "Waiter")};
    manager->Init();
    GameObject* waiter = manager->GetObjectFromPoolWithIndex(1);
    ASSERT_NE(waiter, nullptr);
    // Fetching by position strips the "(Clone)" mark; fetching by name, as the car test below
    // shows, leaves it on.
    EXPECT_EQ(waiter->name(), "Waiter");
    LogCapture log;
    EXPECT_EQ(manager->GetObjectFromPoolWithIndex(7), nullptr);
    EXPECT_TRUE(log.Contains("no pool tool at position 7", LogLevel::Error));
}

TEST_F(PoolsManagerTest, ANameReachesTheFirstMatchingToolOnly) {
    manager->poolTools = {MakeTool("BurgerPool", "PoolTest.Burger"), MakeTool("CarPool", "CarPoolTemplate"),
                          MakeTool("CarPoolBackup", "PoolTest.T0")};
    manager->Init();
    // "Car" is part of both CarPool and CarPoolBackup. The order in poolTools decides, and the
    // template name of the result shows which tool answered.
    GameObject* car = manager->GetObjectFromPoolWithName("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "CarPoolTemplate(Clone)");
    EXPECT_EQ(manager->GetObjectFromPoolWithName("Truck"), nullptr);
}

TEST_F(PoolsManagerTest, CleanedNamesDropTheMapPrefixAndTheCloneMark) {
    EnterScene(2);
    PoolTool* cars = MakeTool("CarPool", "Map_HamburgerScene_Car");
    manager->poolTools = {MakeTool("BurgerPool", "PoolTest.Burger"), cars};
    manager->Init();
    GameObject* car = manager->GetObjectFromPoolWithIndex(1);
    ASSERT_NE(car, nullptr);
    // With scene 2 active, "Map_HamburgerScene_Car(Clone)" loses "Map_HamburgerScene_" and
    // "(Clone)", leaving "Car".
    EXPECT_EQ(car->name(), "Car");
    Ref<GameObject> another(manager->GetObjectFromPoolWithName("Map_HamburgerScene_Car(Clone)"));
    ASSERT_TRUE(another);
    // Puts the full raw name on the object, so the return has to clean it itself before it can
    // match CarPool.
    another->SetName("Map_HamburgerScene_Car(Clone)");
    manager->ReturnObjectToPool(another);
    EXPECT_TRUE(cars->Keeps(another));
    EXPECT_FALSE(another->activeSelf());
}

TEST_F(PoolsManagerTest, AnObjectThatMatchesNoToolStaysWhereItIs) {
    manager->poolTools = {MakeTool("BurgerPool", "PoolTest.Burger")};
    manager->Init();
    GameObject* stray = GameObject::Create("Balloon");
    manager->ReturnObjectToPool(stray);
    // An object without a pool must be left untouched: still switched on and not moved under a
    // tool.
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform()->parent(), nullptr);
}

TEST_F(PoolsManagerTest, AReturnGoesToOneToolEvenWhenTwoNamesMatch) {
    PoolTool* first = MakeTool("WaiterPool", "Waiter");
    PoolTool* second = MakeTool("WaiterPoolBackup", "Waiter");
    manager->poolTools = {first, second};
    manager->Init();
    // Taken from the tool directly, so the manager has to find the owner by name alone on the
    // return.
    GameObject* waiter = first->GetObjectFromPool();
    LogCapture log;
    manager->ReturnObjectToPool(waiter);
    EXPECT_TRUE(first->Keeps(waiter));
    EXPECT_FALSE(second->Keeps(waiter));
    EXPECT_TRUE(log.Contains("also matches pool 'WaiterPoolBackup'", LogLevel::Warn));
}

TEST_F(PoolsManagerTest, ClearEmptiesEveryToolAndInitBuildsThemAgain) {
    PoolTool* a = MakeTool("BurgerPool", "PoolTest.Burger", 2);
    PoolTool* b = MakeTool("WaiterPool", "Waiter", 3);
    manager->poolTools = {a, b};
    manager->Init();
    // 2 + 3 prefilled objects; Clear must bring the sum to 0, and a second Init must fill the same
    // tools to 5 again.
    EXPECT_EQ(a->CountInactive() + b->CountInactive(), 5u);
    manager->Clear();
    EXPECT_EQ(a->CountInactive() + b->CountInactive(), 0u);
    manager->Init();
    EXPECT_EQ(a->CountInactive() + b->CountInactive(), 5u);
}

}  // namespace
}  // namespace gg
