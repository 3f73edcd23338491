#pragma once
// One reward cell of the star pass: money or diamonds, paid once. The manager sets it claimable (`isCanGet`) from
// the map's star level and its column's pass; a press pays only then, so a cell whose get button shows while it is
// still locked cannot be taken.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class StarPassManager;

class StarPass : public engine::Behaviour {
public:
    engine::Ref<engine::Image> moneyImg;
    int money = 0;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::GameObject> blackImg;  // the taken mark
    engine::Ref<engine::Button> getButton;
    bool isDiamond = false;
    bool isCanGet = false;
    bool isGet = false;
    engine::Ref<engine::GameObject> lockBgImg;
    engine::Ref<engine::GameObject> lockImg;
    engine::Ref<StarPassManager> manager;

    /// Hides the taken mark and the get button and binds the button (the manager calls it on a new cell).
    void Bind();
    /// Pays the cell once when it is claimable, marks it taken and saves the pass.
    void GetButtonOnClick();
};

}  // namespace gg
