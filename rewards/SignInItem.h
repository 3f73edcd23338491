#pragma once
// One gift of the seven-day sign-in board: waiting until the board's day counter reaches its condition, then ready,
// then taken (once).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gg {

class SignInManager;
class MultilingualConfig;
class RewordItem;

class SignInItem : public engine::Behaviour {
public:
    int id = 0;
    int canGetNeedDay = 0;  // sign-in day from which the gift can be taken
    std::string reward;     // reward list: "goods id|count" pairs joined by ","
    bool isSpecial = false;
    /// The mark; its child 0 is the check mark.
    engine::Ref<engine::Image> isCanGetImage;
    bool isGet = false;
    bool isCanGet = false;
    engine::Ref<engine::Button> getButton;
    engine::Ref<RewordItem> rewardItem;
    engine::Ref<SignInManager> signInManager;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<RewordItem> rewardItem02;
    engine::Ref<RewordItem> rewardItem03;

    void OnEnable() override;
    void Init(int day);
    /// Fills the display cells from the reward text.
    void SetRewardItem();
    /// Grants one entry and adds its cell to the reward window.
    void SetRewardItem(int rewardId, int count);
    /// The take action; nothing unless the gift is ready.
    void GetReward();

private:
    void SetMark(int sprite, bool check);
};

}  // namespace gg
