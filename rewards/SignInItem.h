#pragma once
// One gift of the seven-day sign-in board.
//
// Only the fields that the sign-in table fills for now; the board fills in the rest.
#include <string>

#include "engine/core/Component.h"

namespace gg {

class SignInItem : public engine::Behaviour {
public:
    int id = 0;
    int canGetNeedDay = 0;  // sign-in day from which the gift can be taken
    std::string reward;     // reward list: "goods id|count" pairs joined by ","
    bool isGet = false;

    /// Shows the gift for sign-in day `currentSignInDay` (the full gift also sets its marks and button).
    void Init(int currentSignInDay) {
        isCanGet = !isGet && currentSignInDay >= canGetNeedDay;
        lastInitDay = currentSignInDay;
    }
    bool isCanGet = false;
    int lastInitDay = -1;
};

}  // namespace gg
