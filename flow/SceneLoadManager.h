#pragma once
// Performs every scene change: start scene to restaurant, restaurant to restaurant, restaurant to battle and back.
//
// A change first shows the loading overlay; leaving a restaurant or the battle saves and runs the managers' leave
// steps; 0.1 s later the new scene loads. "sceneIndex" remembers the last restaurant (1 to 3) and changes only when a
// restaurant loads, so both ways back from a battle return to the restaurant it was started from. The component sits
// on a persistent object, so its delayed steps outlive the scene change they belong to.
#include <functional>

#include "core/SceneIds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

namespace gg {

class SaveController;

class SceneLoadManager : public engine::Behaviour {
public:
    /// The build index last asked for; written only.
    int sceneIndex = 0;
    // The five root objects of the start scene that survive every scene load.
    engine::Ref<engine::GameObject> obj_Manager;
    engine::Ref<engine::GameObject> obj_Data;
    engine::Ref<engine::GameObject> obj_Canvas;
    engine::Ref<engine::GameObject> obj_MainCameraData;
    engine::Ref<engine::GameObject> obj_SaveData;
    /// The restaurant HUD and the star-pass HUD, hidden during battle.
    engine::Ref<engine::GameObject> UI_Normal;
    engine::Ref<engine::GameObject> UI_StarPass;
    /// The restaurant camera object, hidden during battle.
    engine::Ref<engine::GameObject> mainCamera;
    /// The restaurant screens' canvas: hidden when the battle loading bar ends, shown when the battle is left.
    engine::Ref<engine::GameObject> UI_Canvas;
    /// Seconds elapsed of the battle loading bar.
    float timer = 0;
    bool isLoadBattleScene = false;
    engine::Ref<SaveController> saveController;

    static constexpr int kStartScene = BuildIndex(SceneId::Start);
    static constexpr int kBattleScene = BuildIndex(SceneId::Battle);
    /// Seconds between asking for a scene and loading it.
    static constexpr float kLoadDelay = 0.1f;
    /// Seconds the battle loading bar runs.
    static constexpr float kBattleLoadTime = 3.0f;
    /// Seconds after a battle change at which the language is applied to the new scene.
    static constexpr float kLanguageDelay = 1.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Enters the remembered restaurant ("sceneIndex"; 1 on the first launch, which stores it).
    void StartButtonOnClick();
    /// The one routine that changes scenes; `action` runs just before the load.
    void LoadScene(int index, std::function<void()> action = {});
    void LoadBattleScene();
    /// Leaves a battle that was not cleared.
    void BackToMainScene();
    /// Leaves a cleared battle: records the clearance for the restaurant it was started from.
    void ClearanceBackToMainScene();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    /// The loading bar's text for a share of 0..1: one decimal and "%" ("42.5%").
    static std::string FormatPercent(float share);

private:
    void ShowLoadingOverlay();
    void ShowRestaurantScreens();
    /// The remembered restaurant, 1 when none (or no valid one) is stored.
    static int SavedSceneIndex();
    void ApplyLanguageLater();
    engine::EventToken sceneToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace gg
