/*
 * Keeps the money and diamond labels in step with the totals in GlobalData and runs the battle
 * screen's small timed effects. A change is checked against going below zero, written to
 * GlobalData, then read back for the label. startMoney is shared by the instant update and the
 * running count, so both stop an earlier count before they touch it.
 */
#include "battle/BattleMainManager.h"

#include <cstdint>

#include "core/HudLink.h"
#include "core/PoolTool.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "engine/action/ActionKit.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

void Save() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

// The sum is made in 64 bits, so it cannot overflow an int. A total of 100 accepts -100 and
// refuses -101.
bool AddStaysNonNegative(std::int64_t total, int change) {
    return total + change >= 0;
}

}  // namespace

void BattleMainManager::Start() {
    if (AppConfig* config = AppConfig::Instance()) config->GetScene();
    if (PoolTool* pool = poolTool.Get()) pool->ReBuildPools();
    // A change of 0 writes no new total; it only loads the stored one into the label.
    UpdateMoneyText(0);
    UpdateDiamondText(0);
    if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    if (engine::Button* back = btn_Back.Get()) back->onClick.AddListener([] { LeaveBattle(); });
}

void BattleMainManager::LeaveBattle() {
    HudLink::BackToMainScene();
}

void BattleMainManager::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    PoolTool* pool = poolTool.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!pool || !camera) return;
    engine::GameObject* effect = pool->GetObjectFromPool();
    if (!effect) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    world.z = 0;
    effect->transform()->SetPosition(world);
    // The pool and the effect are held as Refs and checked again after the wait, since either may
    // be gone by then.
    engine::ActionKit::Delay(kTapEffectSeconds, [pool = engine::Ref<PoolTool>(pool),
                                                 obj = engine::Ref<engine::GameObject>(effect)] {
        if (PoolTool* p = pool.Get(); p && obj) p->ReturnObjectToPool(obj.Get());
    }).Start(this);
}

void BattleMainManager::ShowMoney() {
    if (engine::Text* text = moneyText.Get()) text->text = DataCollection::StringUtils::FormatCurrency(startMoney, 1);
}

void BattleMainManager::UpdateMoneyText(int money) {
    GlobalData* global = GlobalData::Instance();
    if (!global || !AddStaysNonNegative(global->GetMoney(), money)) return;
    // The argument is the change, not the new total, which is read back below.
    if (money != 0) global->SetMoney(money);
    engine::DOTween::Kill(this);
    startMoney = global->GetMoney();
    ShowMoney();
}

void BattleMainManager::UpdateDiamondText(int diamond) {
    if (GlobalData* global = GlobalData::Instance(); global && AddStaysNonNegative(global->GetDiamond(), diamond)) {
        if (diamond != 0) global->SetDiamond(diamond);
        startDiamond = global->GetDiamond();
        if (engine::Text* text = diamondText.Get())
            text->text = DataCollection::StringUtils::FormatCurrency(startDiamond, 1);
    }
    Save();
}

// The total is final at once; only the label lags. With 100 shown, adding 50 starts a count to
// 150. If 30 more arrive after half a second, the label stands near 125 and takes a new full
// second to reach 180.
void BattleMainManager::UpdateEndMoney(int count) {
    GlobalData* global = GlobalData::Instance();
    if (!global || !AddStaysNonNegative(global->GetMoney(), count)) return;
    global->ChangeMoney(count, 0);
    const int total = global->GetMoney();
    // A count still running is replaced: the label counts on from where it is to the newest total.
    engine::DOTween::Kill(this);
    // SetTarget(this) is what lets Kill(this) find the count. SetLink ties it to the game object,
    // because the callbacks use a raw this.
    engine::DOTween::To([this] { return startMoney; },
                        [this](int v) {
                            startMoney = v;
                            ShowMoney();
                        },
                        total, kEndMoneySeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetLink(gameObject())
        .OnComplete([this, total] {
            // Sets the exact total at the end, whatever value the last step produced.
            startMoney = total;
            ShowMoney();
            Save();
        });
}

void BattleMainManager::EnterBattle() {
    // The button's parent is switched, so everything else in that bar goes with it.
    if (engine::Button* back = btn_Back.Get())
        if (engine::GameObject* bar = back->gameObject()->parentObject()) bar->SetActive(false);
}

void BattleMainManager::ExitBattle() {
    if (engine::Button* back = btn_Back.Get())
        if (engine::GameObject* bar = back->gameObject()->parentObject()) bar->SetActive(true);
}

void BattleMainManager::CloseTip() {
    for (const auto& tip : tipList)
        if (engine::GameObject* go = tip.Get()) go->SetActive(false);
}

// Closing the others first leaves at most one tip of the list open. An index past the end just
// hides them all.
void BattleMainManager::ShowTip(std::size_t index) {
    CloseTip();
    if (index < tipList.size())
        if (engine::GameObject* go = tipList[index].Get()) go->SetActive(true);
}

void BattleMainManager::PlayFadeAnim() {
    engine::GameObject* fade = fadeAnim.Get();
    if (!fade) return;
    fade->SetActive(true);
    engine::ActionKit::Delay(kFadeSeconds, [fade = engine::Ref<engine::GameObject>(fade)] {
        if (engine::GameObject* f = fade.Get()) f->SetActive(false);
    }).Start(this);
}

}  // namespace gg
