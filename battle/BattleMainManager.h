#pragma once
// STAND-IN for the battle flow: only the way out of a battle that was not cleared. Replace with the full class.
#include "core/HudLink.h"
#include "core/Singleton.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class BattleMainManager : public Singleton<BattleMainManager> {
public:
    /// Leaves the battle.
    engine::Ref<engine::Button> btn_Back;

    void Start() override {
        if (engine::Button* back = btn_Back.Get()) back->onClick.AddListener([] { LeaveBattle(); });
    }

    /// A money drop: into the purse.
    void UpdateEndMoney(int count) { HudLink::UpdateMoneyText(count); }
    /// A diamond drop (or, negative, a charge): into the purse, saved.
    void UpdateDiamondText(int diamond) { HudLink::UpdateDiamondText(diamond); }

    /// The guided first battle's tips and the short fade before a battle: nothing to show on this screen yet.
    void Tip00() {}
    void Tip01() {}
    void Tip02() {}
    void Tip03() {}
    void PlayFadeAnim() {}

    /// Back to the restaurant the battle was started from.
    static void LeaveBattle() { HudLink::BackToMainScene(); }
};

}  // namespace gg
