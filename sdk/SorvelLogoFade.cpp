/*
 * Plays the logo's growth and fade from a sequence started in Awake, whose steps switch isFadeOut
 * on and off; Update lowers the alpha only while that flag is set.
 */
#include "sdk/SorvelLogoFade.h"

#include <algorithm>

#include "core/save/UISettingManagerSave.h"
#include "engine/action/ActionKit.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"

namespace gg {

void SorvelLogoFade::Awake() {
    if (!obj_SorvelFade) obj_SorvelFade = gameObject();
    if (engine::Image* logo = img_SorvelLogo.Get()) engine::DOScale(logo->transform(), kScale, kScaleTime);
    engine::ActionKit::Sequence()
        .Delay(kFadeStart,
               [this] {
                   isFadeOut = true;
                   // Without settings or a language manager the language step is skipped, and the
                   // fade still runs.
                   UISettingManagerSave* settings = UISettingManagerSave::Instance();
                   if (LanguageManager* language = settings ? settings->languageManager.Get() : nullptr)
                       language->LoadLanguage();
               })
        .Delay(kHideAfterFade,
               [this] {
                   if (engine::GameObject* layer = obj_SorvelFade.Get()) layer->SetActive(false);
                   isFadeOut = false;
               })
        .Start(this);
}

void SorvelLogoFade::Update() {
    if (!isFadeOut) return;
    const float dt = engine::Time::deltaTime();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // The canvas group takes precedence, leaving the logo's colour untouched. Clamping at 0
        // keeps a long frame from making the alpha negative.
        if (group->alpha >= 0) group->alpha = std::max(0.0f, group->alpha - dt);
    } else if (engine::Image* logo = img_SorvelLogo.Get()) {
        logo->color.a = std::max(0.0f, logo->color.a - dt);
    }
}

}  // namespace gg
