#include "sdk/SorvelLogoFade.h"

#include "core/save/UISettingManagerSave.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"

namespace gg {

void SorvelLogoFade::Awake() {
    if (engine::Image* logo = logoImage.Get()) engine::DOScale(logo->transform(), kScale, kScaleTime);
    engine::ActionKit::Sequence()
        .Delay(kFadeStart,
               [this] {
                   fading_ = true;
                   UISettingManagerSave* settings = UISettingManagerSave::Instance();
                   if (LanguageManager* language = settings ? settings->languageManager.Get() : nullptr)
                       language->LoadLanguage();
               })
        .Delay(kHideAfterFade, [this] { gameObject()->SetActive(false); })
        .Start(this);
}

void SorvelLogoFade::Update() {
    if (!fading_) return;
    if (engine::Image* logo = logoImage.Get())
        logo->color.a = std::max(0.0f, logo->color.a - engine::Time::deltaTime());
}

}  // namespace gg
