/*
 * Checks the ways shared objects come to life: registered by a component, created on first use, or
 * made by a factory without any game object. Further tests cover the routine helper and the
 * resource loader, whose callbacks arrive some frames after the request.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/PlainSingleton.h"
#include "core/ResourceLoader.h"
#include "core/RoutineHelper.h"
#include "core/Singleton.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {

// Instance does not create this one: it is null until a component exists, and null again after
// that component's object is destroyed.
class Manager : public Singleton<Manager> {};
// The base differs by one capital letter, and so does the behaviour: Instance creates a missing
// object and keeps it across scene loads.
class Lazy : public SingLeton<Lazy> {};

namespace {

class Plain : public PlainSingleton<Plain> {
public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }

private:
    // The factory needs access to the private constructor. The gg:: is required: an unqualified
    // friend would declare a new class inside the unnamed namespace.
    friend class gg::SingletonFactory;
    Plain() = default;
};

using SingletonTest = testsupport::EngineTest;

TEST_F(SingletonTest, ALaterCopyDestroysItsOwnObjectAndTheFirstStaysRegistered) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* first = GameObject::Create("first")->AddComponent<Manager>();
    Ref<GameObject> second(GameObject::Create("second"));
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_FALSE(second) << "the duplicate's whole object goes";
    Destroy(first->gameObject());
    StepFrame();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, FindOrCreateSingletonIsNamedAndSurvivesLoads) {
    SceneManager::RegisterScene(0, "A", [](Scene&) {});
    Lazy* l = Lazy::Instance();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->gameObject()->name(), "Lazy (Singleton)");
    SceneManager::LoadScene(0);
    StepFrame();
    EXPECT_EQ(Lazy::Instance(), l);
}

TEST_F(SingletonTest, PlainSingletonInitialisesOnceUntilDisposed) {
    Plain& a = Plain::Instance();
    EXPECT_EQ(&Plain::Instance(), &a);
    EXPECT_EQ(a.inits, 1);
    a.Dispose();
    EXPECT_FALSE(Plain::HasInstance());
    // A fresh object whose counter starts at 0, so 1 again means one initialisation.
    EXPECT_EQ(Plain::Instance().inits, 1);
    // Disposed at the end so that no instance is left over for a later test.
    Plain::Instance().Dispose();
}

TEST_F(SingletonTest, RoutineHelperIsCreatedOnceAndKept) {
    SceneManager::RegisterScene(0, "A", [](Scene&) {});
    RoutineHelper* h = RoutineHelper::Instance();
    EXPECT_EQ(RoutineHelper::Instance(), h);
    SceneManager::LoadScene(0);
    StepFrame();
    EXPECT_EQ(RoutineHelper::Instance(), h);
}

TEST_F(SingletonTest, TwoLoadsInOneFrameEachCallBackOnceAndAMissingOneIsSilent) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources" / "T");
    for (const char* n : {"a", "b"}) {
        std::ofstream(assets.path() / "Resources" / "T" / (std::string(n) + ".json")) << "[" << '"' << n << '"' << "]";
    }
    Resources::SetRoot(assets.path());
    int a = 0, b = 0, failures = 0;
    std::string failure;
    // Adds 1 only when the text is right, so a final 1 means exactly one call with the correct
    // content.
    ResourceLoader::LoadResourceAsync("T/a", [&](auto asset) { a += asset->text == "[\"a\"]"; });
    ResourceLoader::LoadResourceAsync("T/b", [&](auto asset) { b += asset->text == "[\"b\"]"; });
    ResourceLoader::LoadResourceAsync("T/none", [&](auto) { ++failures; });
    // Without a success callback the failure one must still get its message.
    ResourceLoader::LoadResourceAsync("T/none2", nullptr, [&](const std::string& m) { failure = m; });
    EXPECT_EQ(a + b, 0) << "nothing arrives in the frame of the request";
    StepFrames(4);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(failure, "资源加载失败: T/none2");
}

}  // namespace
}  // namespace gg
