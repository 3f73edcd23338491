/*
 * Drives the airdrop panel and the purchase of its effects. Start binds the buttons, reads the
 * price and links the items to this manager. OpenPanel sets up the buy button for the current
 * balance, refreshes the items and freezes the battle, which ClosePanel resumes. A purchase goes
 * through OpenItems with a restart, so bought effects start by the same path as those earned by an
 * advert.
 */
#include "battle/AirdropManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleFreeze.h"
#include "battle/BattleMainManager.h"
#include "battle/MoveAirDropItem.h"
#include "core/AudioManager.h"
#include "core/TimerTool.h"
#include "data/GlobalData.h"
#include "data/config/SynthesisConfig.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

int Diamonds() {
    GlobalData* global = GlobalData::Instance();
    return global ? global->GetDiamond() : 0;
}

}  // namespace

void AirdropManager::Start() {
    if (engine::Button* b = openButton.Get()) b->onClick.AddListener([this] { OpenPanel(); });
    if (engine::Button* b = closeButton.Get()) b->onClick.AddListener([this] { ClosePanel(); });
    const SynthesisConfig* table = SynthesisConfig::Instance();
    const auto row = table ? table->GetSynthesis(kPriceId) : nullptr;
    if (!row) engine::Log::Warn("airdrop: no Synthesis row {} for the price; the three are not sold", kPriceId);
    // The table holds a float. Clamping before the cast turns a negative price into 0 and keeps a
    // huge one inside int, whose limit is about 2.147e9; casting a float beyond that would be
    // undefined.
    buyDiamond = row ? static_cast<int>(std::clamp(row->Value, 0.0f, 2e9f)) : 0;
    if (engine::Text* text = buyDiamondText.Get()) text->text = std::to_string(buyDiamond);
    for (const auto& ref : airdropItemList)
        if (AirdropItem* item = ref.Get()) item->airdropManager = this;
}

bool AirdropManager::CanBuy() const {
    // The first test matters because a price of 0 means no price was found. Without it, any
    // balance would be enough to get the effects for nothing.
    return buyDiamond > 0 && Diamonds() >= buyDiamond;
}

void AirdropManager::OpenItems(bool restart) {
    for (std::size_t i = 0; i < airdropItemList.size(); ++i) {
        AirdropItem* item = airdropItemList[i].Get();
        if (!item) continue;
        // Timers are matched to items by position. An item without a timer is still opened, with
        // an elapsed time of 0.
        TimerTool* timer = i < timerToolList.size() ? timerToolList[i].Get() : nullptr;
        // Marked as taken before Open, so that Open shows the remaining time and does not bring up
        // the advert button. GetAirDropWithoutAd must follow Open, as it uses the value, duration
        // and timer that Open stores.
        if (restart) item->isGet = true;
        item->Open(timer ? timer->GetTimeCounter() : 0, duration, timer, this);
        if (restart) item->GetAirDropWithoutAd();
    }
}

void AirdropManager::OpenPanel() {
    // Once the run is marked as isDefend or isVictory the panel stays shut, so no freeze is added
    // either.
    if (const SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
        run && (run->isDefend || run->isVictory))
        return;
    if (engine::GameObject* go = panel.Get()) go->SetActive(true);
    ClickSound();
    if (engine::Button* buy = buyButton.Get()) {
        const bool affordable = CanBuy();
        const std::size_t sprite = affordable ? 1 : 0;
        if (engine::Image* image = buy->gameObject()->GetComponent<engine::Image>();
            image && sprite < diamondButtonSpriteList.size())
            image->sprite = diamondButtonSpriteList[sprite];
        // The listener is rebuilt at each opening. Without the removal, a panel opened twice would
        // buy twice on one click, and an old listener would survive a balance that has become too
        // small.
        buy->onClick.RemoveAllListeners();
        if (affordable) buy->onClick.AddListener([this] { DiamondBuy(); });
    }
    OpenItems(false);
    BattleFreeze::Freeze();
}

void AirdropManager::ClosePanel() {
    if (engine::GameObject* go = panel.Get()) go->SetActive(false);
    ClickSound();
    BattleFreeze::Unfreeze();
}

void AirdropManager::DiamondBuy() {
    // The button stays bound after a purchase while the panel is open, so the balance is tested
    // again at every click.
    if (!CanBuy()) return;
    ClickSound();
    // The price is passed as a negative change by one route only: through the battle screen if
    // there is one, otherwise straight to the global data. Using both would charge twice.
    if (BattleMainManager* screen = BattleMainManager::Instance())
        screen->UpdateDiamondText(-buyDiamond);
    else if (GlobalData* global = GlobalData::Instance())
        global->SetDiamond(-buyDiamond);
    OpenItems(true);
}

bool AirdropManager::CheckAllAirDropItemIsGet() const {
    // std::all_of is true for an empty range, which would count as everything taken. A missing
    // item counts as not taken.
    if (airdropItemList.empty()) return false;
    return std::all_of(airdropItemList.begin(), airdropItemList.end(), [](const engine::Ref<AirdropItem>& ref) {
        const AirdropItem* item = ref.Get();
        return item && item->isGet;
    });
}

void AirdropManager::ExitBattle() {
    for (const auto& ref : airdropItemList)
        if (AirdropItem* item = ref.Get()) {
            // Items are cleared directly and not through their timers' end callbacks, so the
            // diamond offer has to be brought back here as well.
            item->isGet = false;
            item->ResetAirDropEffect();
        }
    if (engine::GameObject* go = diamondPart.Get()) go->SetActive(true);
    if (MoveAirDropItem* crate = moveAirDropItem.Get()) crate->Stop();
}

}  // namespace gg
