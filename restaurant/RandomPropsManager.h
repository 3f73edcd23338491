#pragma once
// RandomPropsManager: the props panel (buy a props for 3 diamonds or a rewarded video, or take the free one) and the
// props' effects: money at once, or 180 s of a duck or wheel vehicle or of the carrying glove (capacity x 1.8), each
// with its countdown button on the HUD. Taking a kind again restarts its 180 s.
#include <string>
#include <vector>

#include "core/TimerTool.h"
#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/Props.h"

namespace gg {

class RandomPropsManager : public engine::Behaviour {
public:
    /// 0 duck, 1 wheel, 2 glove.
    std::vector<engine::Ref<TimerTool>> timerToolList;
    engine::Ref<engine::GameObject> randomPropsPanel;
    engine::Ref<engine::Image> randomPropsImage;
    engine::Ref<engine::Image> randomPropsNameImage;
    engine::Ref<engine::Image> randomPropsDetailsImage;
    engine::Ref<engine::Text> randomPropsDetailsText;
    engine::Ref<engine::GameObject> minuteItem;
    /// Picture per props kind.
    std::vector<std::string> randomPropsSpriteList;
    /// Titles and descriptions: 0 vehicle, 1 glove, 2 money.
    std::vector<engine::Ref<engine::GameObject>> randomPropsNameList;
    std::vector<engine::Ref<engine::GameObject>> randomPropsDetailsList;
    engine::Ref<engine::Button> btn_Dia;
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::Button> btn_Free;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::GameObject> btn_Props_Wheel;
    engine::Ref<engine::GameObject> btn_Props_Duck;
    engine::Ref<engine::GameObject> btn_Props_Glove;
    engine::Ref<engine::Text> text_Props_Wheel;
    engine::Ref<engine::Text> text_Props_Duck;
    engine::Ref<engine::Text> text_Props_Glove;

    static constexpr float kEffectSeconds = 180;
    static constexpr float kCloseButtonDelay = 1.5f;
    static constexpr int kPrice = 3;
    static constexpr int kFreeMoney = 2000;
    static constexpr float kGloveCapacity = 1.8f;

    /// The manager of the current scene, or null.
    static RandomPropsManager* Current() { return current_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void OpenRandomPropsPanel(Props& props, bool isFree);
    void CloseRandomPropsPanel();
    void SetButtonOnClick(Props& props);
    /// Applies `props`: money now, or the kind's 180 s effect.
    void SetButtonFunction(Props& props);
    /// The money a money props of `type` is worth (1000 for any other kind).
    static int GetPropsMoney(int type);
    /// Hides every title and description.
    void CloseObj();
    /// The close button comes 1.5 s after the panel opens.
    void OpenBtn_Close();
    /// Hides the duck and wheel countdown buttons (the battle has no vehicles).
    void HideVehicleButtons();
    /// Ends the duck and wheel effects without their finish steps (the special vehicle's start at star level 7).
    void ResetVehicleTimers();

private:
    TimerTool* Timer(int index) const;
    void StartVehicle(int timerIndex, int layer, engine::GameObject* button, engine::Text* text);
    void StartGlove();
    static void BlockPlayer(bool blocked);
    void ShowTitle(int index);
    inline static engine::Ref<RandomPropsManager> current_;
    engine::ActionController closeButtonDelay_;
};

}  // namespace gg
