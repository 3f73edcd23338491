#pragma once
// The day's online gifts inside the shop: taken one after another; after each money gift a countdown of the next
// gift's wait runs in play time (a rewarded advert skips it). The fourth gift is diamonds. The row starts over on a
// new calendar date, at load (the map save) and also while the game stays open over midnight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class OnLineRewardsItem : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn_Get;
    int count = 0;
    engine::Ref<engine::Text> text_Count;
    engine::Ref<engine::GameObject> obj_Fade;
    bool isGet = false;
    /// Seconds of play to wait for this gift, counted after the previous one.
    float rewardsTime = 0;
};

class OnLineRewardsManager : public engine::Behaviour {
public:
    /// The row was started over at load.
    bool isRefresh = false;
    bool isOpenTimer = false;
    std::vector<engine::Ref<OnLineRewardsItem>> onLineRewardsItemList;  // in panel order
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::GameObject> Obj_Timer;
    float timeCounter = 0;
    engine::Ref<engine::Text> text_Time;
    engine::Ref<engine::Image> image_TimerSlider;
    int itemGetCount = 0;
    engine::Ref<engine::GameObject> Obj_Tip;

    /// Gifts 0 to 2 are money, later ones diamonds.
    static constexpr int kMoneyGifts = 3;

    void Awake() override;
    void Update() override;

    void InitOnLineRewardsItem();
    void RebuildOnLineRewardsItem();
    /// The wait of the next gift; 0 once every gift is taken.
    float GetItemRewardsTime() const;
    void GetItemIsGetCount();
    void SetRewardsButtonActive(int index);
    void OpenOnLineRewardsPanel();
    void CloseOnLineRewardsPanel();

    /// Takes gift `index` when it is the one ready now; nothing otherwise.
    void TakeGift(int index);
    /// Skips the running wait by a rewarded advert.
    void WatchAdvert();

private:
    void EndCountdown();
    bool Ready(int index) const;
    engine::DateTime rowDate_{};
};

}  // namespace gg
