#pragma once
// The seven-day sign-in board.
//
// Only what the sign-in table's after-load step needs for now; the board fills in the rest.
#include <memory>
#include <vector>

#include "data/config/RewardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/SignInItem.h"

namespace gg {

class SignInManager : public engine::Behaviour {
public:
    int currentSignInDay = 0;
    std::vector<engine::Ref<SignInItem>> signInItemList;  // the gifts, in board order

    /// The board takes the sign-in table's rows, by position, once those are in.
    void Awake() override;

    /// Gift i takes row i: its id, its first day and its reward. Rows beyond the board's gifts are left out, logged.
    void ReadData(const std::vector<std::shared_ptr<SevenDayReward>>& dataList);
    /// Shows or hides the sign-in button by "IsOpenSignIn" (the full board does the work).
    void CheckAllRewardIsGet() { ++checkAllRewardIsGetCount; }
    int checkAllRewardIsGetCount = 0;
};

}  // namespace gg
