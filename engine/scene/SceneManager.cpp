/*
 * Replaces the active scene in two stages: requests only record a build index, and
 * ApplyPendingLoad later does the teardown, build and notifications. Synchronous loads write
 * pendingIndex_ directly, while asynchronous ones wait in a queue until AdvanceAsync can move one
 * into that same single slot. Operations moved there are parked in activating_ and finish once the
 * new scene stands. The static functions act on the manager of the current engine, so one must
 * exist when they are called.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)), keep_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Neither of these scenes passes through ApplyPendingLoad, which marks the others as loaded.
    active_->loaded_ = true;
    keep_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
    return Engine::Current().scenes();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0) {
        Log::Error("RegisterScene: build index {} of {} is negative", buildIndex, name);
        return;
    }
    auto& b = Get().builds_;
    // The index is the position in the list, so gaps are filled with empty entries: registering
    // index 3 first gives a size of 4, with 0 to 2 lacking a builder. Lookups treat an entry
    // without a builder as not registered.
    if (static_cast<std::size_t>(buildIndex) >= b.size()) b.resize(static_cast<std::size_t>(buildIndex) + 1);
    b[static_cast<std::size_t>(buildIndex)] = {std::move(name), std::move(builder)};
}

int SceneManager::sceneCountInBuildSettings() {
    // Counts gaps too, so this is the highest registered index plus one.
    return static_cast<int>(Get().builds_.size());
}

// When several scenes share a name, the lowest index wins.
int SceneManager::BuildIndexOf(std::string_view name) {
    auto& b = Get().builds_;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i].builder && b[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::Request(int buildIndex) {
    auto& b = builds_;
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= b.size() ||
        !b[static_cast<std::size_t>(buildIndex)].builder) {
        Log::Error("Scene with build index {} couldn't be loaded because it has not been added to the build settings",
                   buildIndex);
        return;
    }
    // A later valid request in the same frame overwrites this one; a rejected request leaves the
    // earlier one in place.
    pendingIndex_ = buildIndex;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode) {
    Get().Request(buildIndex);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return;
    }
    Get().Request(index);
}

// Returns null for an unknown index, so callers must check before using the operation.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->requestFrame_ = Time::frameCount();
    auto& self = Get();
    auto& b = self.builds_;
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= b.size() ||
        !b[static_cast<std::size_t>(buildIndex)].builder) {
        Log::Error("Scene with build index {} couldn't be loaded because it has not been added to the build settings",
                   buildIndex);
        return nullptr;
    }
    op->progress_ = 0;
    self.async_.push_back(op);
    // async_ and asyncIndex_ are parallel lists: entry i of one belongs to entry i of the other,
    // so both must be pushed and erased together.
    self.asyncIndex_.push_back(buildIndex);
    return op;
}

Scene& SceneManager::GetActiveScene() {
    return *Get().active_;
}
Scene& SceneManager::DontDestroyOnLoadScene() {
    return *Get().keep_;
}
Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Get().loaded_;
}
Event<Scene&>& SceneManager::sceneUnloaded() {
    return Get().unloaded_;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return {active_.get(), keep_.get()};
}

void SceneManager::AdvanceAsync() {
    // An asynchronous load reports 0.9 once it is ready and waits there while activation is held back.
    for (std::size_t i = 0; i < async_.size();) {
        auto& op = async_[i];
        // A load never activates in the frame that requested it, which gives callers at least one
        // frame to attach handlers or hold activation back.
        if (op->requestFrame_ == Time::frameCount()) {
            ++i;
            continue;
        }
        // A held load keeps its place but does not block the ones queued behind it.
        if (!op->allowSceneActivation) {
            op->progress_ = 0.9f;
            ++i;
            continue;
        }
        // There is one pending slot, so at most one operation is handed over per call. If two
        // loads are ready, the second stays queued until a later call finds the slot free.
        if (pendingIndex_ < 0) {
            pendingIndex_ = asyncIndex_[i];
            activating_.push_back(op);
            async_.erase(async_.begin() + static_cast<std::ptrdiff_t>(i));
            asyncIndex_.erase(asyncIndex_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        ++i;
    }
}

void SceneManager::TearDown(std::initializer_list<Scene*> scenes) {
    // The scenes stay where they are while they go, so teardown code that creates objects puts them in the active
    // one, and they go in the next round. A teardown that keeps creating is cut off; what it made last goes
    // without its callbacks.
    Lifecycle& lc = Engine::Current().lifecycle();
    auto left = [&] {
        int n = 0;
        for (Scene* s : scenes) n += s->rootCount();
        return n;
    };
    constexpr int kRounds = 64;
    for (int round = 0; round < kRounds && left() > 0; ++round) {
        // The root list is a copy, so callbacks that add roots do not disturb this loop; the new
        // roots are picked up by the next round.
        for (Scene* s : scenes)
            for (GameObject* root : s->GetRootGameObjects()) lc.DestroyRoot(*root);
        lc.FlushDestroys();
    }
    if (int n = left(); n > 0)
        Log::Error("scene {} kept making objects while it was torn down: {} released without their callbacks",
                   active_->name(), n);
}

void SceneManager::ApplyPendingLoad() {
    if (pendingIndex_ < 0) return;
    int index = pendingIndex_;
    // Cleared before any callback runs, so a load requested by teardown code, the builder or a
    // handler is kept for the next call instead of being wiped.
    pendingIndex_ = -1;
    Engine& engine = Engine::Current();
    Lifecycle& lc = engine.lifecycle();

    // The old scene answers as the active one until its objects and its unloaded handlers are done.
    Scene& old = *active_;
    engine.NotifySceneUnloading(old);
    TearDown({&old});
    old.loaded_ = false;
    Lifecycle::RaiseGuarded(unloaded_, "sceneUnloaded", old.name(), old);
    // The second pass removes whatever the sceneUnloaded handlers created in the old scene.
    TearDown({&old});

    // A copy: the builder may register scenes, which can move the list.
    const Entry entry = builds_[static_cast<std::size_t>(index)];
    // This assignment destroys the old Scene, so the reference `old` must not be used from here
    // on.
    active_ = std::make_unique<Scene>(entry.name, index);
    lc.BeginBuild();
    auto sceneName = [&entry] { return entry.name; };
    Lifecycle::GuardNamed("scene builder", sceneName, [&] { entry.builder(*active_); });
    lc.EndBuild(nullptr);
    for (GameObject* root : active_->GetRootGameObjects()) lc.SyncTree(*root);
    active_->loaded_ = true;
    Log::Debug("scene {} ({}) loaded", active_->name(), index);
    Lifecycle::RaiseGuarded(loaded_, "sceneLoaded", active_->name(), *active_, LoadSceneMode::Single);

    std::vector<std::shared_ptr<AsyncOperation>> done;
    // Both fields are set before the event is raised, so a completed handler already sees a
    // finished operation.
    done.swap(activating_);
    for (auto& op : done) {
        op->progress_ = 1.0f;
        op->done_ = true;
        Lifecycle::RaiseGuarded(op->completed, "AsyncOperation.completed", entry.name, *op);
    }
}

void SceneManager::UnloadAll() {
    // Both scenes go through the same rounds, so an object that one scene's teardown creates in
    // the other is still caught.
    TearDown({active_.get(), keep_.get()});
}

}  // namespace engine
