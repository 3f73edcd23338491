#pragma once
// The seven-day sign-in board: the day counter grows by one on each new calendar date the game is played (at load,
// and while it stays open over midnight); a gift can be taken once the counter reaches its condition. When every gift
// is taken the board closes for good ("IsOpenSignIn" 0).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/config/RewardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "rewards/SignInItem.h"

namespace gg {

class SignInManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> signInItemPanel;
    int currentSignInDay = 0;
    /// 0 taken, 1 ready, 2 special taken, 3 special ready.
    std::array<std::string, 4> isCanGetSpriteList{"SignIn_Taken", "SignIn_Ready", "SignIn_SpecialTaken",
                                                  "SignIn_SpecialReady"};
    std::vector<engine::Ref<SignInItem>> signInItemList;  // the gifts, in board order

    /// The board takes the sign-in table's rows, by position, once those are in.
    void Awake() override;
    void Update() override;

    /// Gift i takes row i: its id, its first day and its reward. Rows beyond the board's gifts are left out, logged.
    void ReadData(const std::vector<std::shared_ptr<SevenDayReward>>& dataList);
    /// Shows or hides the sign-in button by "IsOpenSignIn"; closes the board once every gift is taken.
    void CheckAllRewardIsGet();
    /// Opens the board (the sign-in button).
    void OpenPanel();
    void ClosePanel();
    /// Re-runs every gift's state for the current day.
    void RefreshItems();

private:
    engine::DateTime countedDate_{};
};

}  // namespace gg
