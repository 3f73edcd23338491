/*
 * Counts the seconds without a press and opens a panel with a random picture once the limit is
 * reached. Here time is the running count and timeCounter the limit. Update grows the count and
 * calls OpenPanel; the close button bound in Start hides the panel, after which counting goes on.
 */
#include "rewards/RestPanelManager.h"

#include "data/MultilingualConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "sdk/ADManager.h"

namespace gg {
namespace {

constexpr int kStartScene = 0;
constexpr int kBattleScene = 4;

}  // namespace

void RestPanelManager::Start() {
    time = 0;
    if (engine::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] {
            if (ADManager* ads = ADManager::Instance()) ads->ShowInst();
            if (engine::GameObject* panel = panel_Rest.Get()) panel->SetActive(false);
        });
    }
}

void RestPanelManager::Update() {
    if (engine::Input::GetMouseButton(0)) time = 0;
    const int scene = engine::SceneManager::GetActiveScene().buildIndex();
    // The count is paused here, not cleared, but a press still resets it because input is read
    // first.
    if (scene == kStartScene || scene == kBattleScene) return;
    engine::GameObject* panel = panel_Rest.Get();
    if (!panel || panel->activeSelf()) return;
    if (time < timeCounter) {
        time += engine::Time::deltaTime();
        return;
    }
    OpenPanel();
}

void RestPanelManager::OpenPanel() {
    // Reset before the check, so a refused opening waits a full period again instead of logging a
    // warning every frame.
    time = 0;
    // Without pictures, or with fewer titles than pictures, the panel would show an entry that is not there.
    if (sprites.empty() || titleList.size() < sprites.size()) {
        engine::Log::Warn("RestPanelManager: {} pictures and {} titles; the rest panel stays shut", sprites.size(),
                          titleList.size());
        return;
    }
    // One index picks both picture and title. The upper bound must be exclusive: three pictures
    // allow 0 to 2.
    const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())));
    if (engine::Image* image = picture.Get()) {
        image->sprite = sprites[i];
        image->SetNativeSize();
    }
    if (MultilingualConfig* title = multilingualConfig.Get()) title->ChangeKey(titleList[i], "LanguageTable");
    if (engine::GameObject* panel = panel_Rest.Get()) panel->SetActive(true);
}

}  // namespace gg
