#pragma once
// The idle reminder: after `timeCounter` seconds without a touch in a restaurant, a rest panel opens with a random
// picture and its title; closing it shows an interstitial. Not in the start menu or the battle, and the idle time does
// not grow while the panel is up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gg {

class MultilingualConfig;

class RestPanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel_Rest;
    engine::Ref<engine::Image> picture;  // the panel's picture
    float time = 0;
    float timeCounter = 60;
    engine::Ref<MultilingualConfig> multilingualConfig;  // the title
    engine::Ref<engine::Button> btn_Close;
    std::vector<std::string> titleList;  // title keys in "LanguageTable", one per picture
    std::vector<std::string> sprites;

    /// Binds the close button.
    void Start() override;
    void Update() override;

private:
    void OpenPanel();
};

}  // namespace gg
