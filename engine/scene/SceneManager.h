#pragma once
// SceneManager: scenes by build index, built by code. Loads replace the active scene at the end of the frame that
// asked for them; the keep-across-loads scene survives. The old scene stays the active one while it is torn down, so
// code running in its teardown finds a scene, and whatever it makes goes with the old scene.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single };

/// The progress of an asynchronous scene load: it finishes at the end of a later frame.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
    std::int64_t requestFrame_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers the builder of a scene; the same index registered twice keeps the last one.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static int sceneCountInBuildSettings();
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static Scene& DontDestroyOnLoadScene();
    /// Raised after a scene is built and its objects are awake, before their Start.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
    /// The builder index of a scene name, or -1.
    static int BuildIndexOf(std::string_view name);

    // Used by the engine.
    SceneManager();
    ~SceneManager();
    void ApplyPendingLoad();
    void AdvanceAsync();
    bool hasPendingLoad() const { return pendingIndex_ >= 0; }
    void UnloadAll();
    std::vector<Scene*> LoadedScenes();

private:
    static SceneManager& Get();
    struct Entry {
        std::string name;
        Builder builder;
    };
    void Request(int buildIndex);
    /// Destroys every object of `scenes`, again while teardown callbacks make more.
    void TearDown(std::initializer_list<Scene*> scenes);
    std::vector<Entry> builds_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> keep_;
    int pendingIndex_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<int> asyncIndex_;
    std::vector<std::shared_ptr<AsyncOperation>> activating_;
    Event<Scene&, LoadSceneMode> loaded_;
    Event<Scene&> unloaded_;
};

}  // namespace engine
