/*
 * Keeps the currency texts and the star level in step with the game's data and runs the ordered
 * steps that start play in a loaded restaurant. Stars flow from AddStartCount through a delayed
 * callback into UpdateStartSlider, which may raise the level and hand over to UpgradeStar.
 * Currency changes go to GlobalData first, and the HUD fields are then copied back from it.
 * LoadScene resets the per-scene fields and EnterGame reads them later, so restored values must be
 * in place before EnterGame runs. Other managers are looked up at the moment of use, and a missing
 * one skips its step.
 */
#include "flow/UIManager.h"

#include <cstdint>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "battle/StartLevelManager.h"
#include "core/SettingManager.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/PlayerPrefsKeys.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/action/ActionKit.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/MapManager.h"
#include "progression/UpgradePanelManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/PropsSpawner.h"
#include "rewards/OfflineRewards.h"
#include "rewards/SignInManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

std::string Money(std::int64_t amount) {
    return DataCollection::StringUtils::FormatCurrency(amount, 1);
}

// Accepts null, so callers can pass the result of Ref::Get() without a check of their own.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Save() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

// Null when the save object does not exist or its reference is empty; callers have to test the
// result.
StarPassManager* ThePass() {
    UIStarPassManagerSave* save = UIStarPassManagerSave::Instance();
    return save ? save->starPassManager.Get() : nullptr;
}

MapManager* Maps() {
    UIMapManagerSave* save = UIMapManagerSave::Instance();
    return save ? save->mapManager.Get() : nullptr;
}

// The sense is inverted on the way: block = true stores isInput = false.
void BlockJoystick(bool block) {
    if (Joystick* joystick = Joystick::Instance()) joystick->isInput = !block;
}

// The stored amount without creating it: on the start menu of a first launch nothing may be written yet.
int PeekCurrency(std::string_view key, bool loaded, int cached, int fresh) {
    // The loaded amount wins over the stored one, which is not consulted at all in that case.
    if (loaded) return cached;
    if (PlayerPrefsEncryptedStorage::HasEncryptedKey(key))
        if (auto v = PlayerPrefsEncryptedStorage::GetEncryptedInt(key)) return *v;
    // Reached when the key is missing and also when the stored entry yields no integer. The
    // starting amount is just returned for display; nothing is stored.
    return fresh;
}

}  // namespace

void UIManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    RefreshCurrencyTexts(false);
    UpdateStartSlider();
    isOpenStarButton = false;
    // The tip text stops catching pointer events, so touches reach the controls beneath it.
    if (MultilingualConfig* tip = tipMultilingualConfig.Get())
        if (engine::Text* text = tip->GetComponent<engine::Text>()) text->raycastTarget = false;
}

// Polls the star pass each frame. The pass is asked only after isOpenStarPass is set, which
// happens when level 2 is reached, so the mark stays hidden before that.
void UIManager::Update() {
    if (engine::GameObject* mark = exclamationPoint.Get()) {
        StarPassManager* pass = ThePass();
        const bool show = isOpenStarPass && pass && pass->SetActiveExclamationPoint();
        // Compares first so that SetActive is called on a change and not in every frame.
        if (mark->activeSelf() != show) mark->SetActive(show);
    }
}

void UIManager::RefreshCurrencyTexts(bool load) {
    GlobalData* global = GlobalData::Instance();
    if (global && load) {
        // Both getters are called for their loading effect; the results are dropped and the
        // amounts are read from the fields below.
        global->GetMoney();
        global->GetDiamond();
    }
    const bool loaded = global && global->goodsLoaded();
    // Without global data `loaded` is false, so the 0 passed as the cached amount is never shown;
    // the stored or the starting amount is used instead.
    startMoney = PeekCurrency(PlayerPrefsKeys::money, loaded, global ? global->money : 0, GlobalData::kStartMoney);
    startDiamond =
        PeekCurrency(PlayerPrefsKeys::diamond, loaded, global ? global->diamond : 0, GlobalData::kStartDiamond);
    if (engine::Text* text = moneyText.Get()) text->text = Money(startMoney);
    if (engine::Text* text = diamondText.Get()) text->text = Money(startDiamond);
}

void UIManager::UpdateMoneyText(int money) {
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    // The sum is taken in 64 bits so that it cannot wrap round and slip past the test. With 50
    // held, -50 gives 0 and passes, while -80 gives -30 and is refused with nothing changed.
    if (std::int64_t{global->GetMoney()} + money < 0) return;
    // SetMoney takes the change, not the new total; the total is read back from the global data
    // afterwards.
    global->SetMoney(money);
    startMoney = global->money;
    if (engine::Text* text = moneyText.Get()) text->text = Money(startMoney);
}

void UIManager::UpdateEndMoney(int count) {
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    const int old = global->GetMoney();
    // A refusal leaves before the tween is created, so it also skips the save that the tween's
    // completion triggers.
    if (std::int64_t{old} + count < 0) return;
    global->SetMoney(count);
    startMoney = global->money;
    // The shown amount is already the new one; the tween keeps the text in step for a second, then the game saves.
    engine::DOTween::To([this] { return startMoney; }, [this](int v) { startMoney = v; }, global->money, kEndMoneyTime)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnUpdate([this] {
            if (engine::Text* text = moneyText.Get()) text->text = Money(startMoney);
        })
        .OnComplete([] { Save(); });
}

void UIManager::UpdateDiamondText(int diamond) {
    if (GlobalData* global = GlobalData::Instance()) {
        if (std::int64_t{global->GetDiamond()} + diamond >= 0) {
            // As with SetMoney, the argument is the change and the new total is read back.
            global->SetDiamond(diamond);
            startDiamond = global->diamond;
            if (engine::Text* text = diamondText.Get()) text->text = Money(startDiamond);
        }
    }
    // Stands outside both conditions on purpose of the contract: callers get a save even when the
    // change was refused. It is immediate, unlike the delayed one in UpdateEndMoney.
    Save();
}

void UIManager::UpdateTipMultilingualConfig(const std::string& tipId) {
    // Passes the tip's current table name back in, so the entry changes while the table stays the
    // same.
    if (MultilingualConfig* tip = tipMultilingualConfig.Get()) tip->ChangeKey(tipId, tip->languageTableName);
}

// The total changes at once, while the level, bar and texts wait for the delay. A second call
// within the delay moves the animation's start: from 10 stars, +3 then +2 leave mOldStartCount at
// 13 and currentStartCount at 15, and both callbacks then animate from 13 to 15.
void UIManager::AddStartCount(int addCount, bool setActiveAnim) {
    mOldStartCount = currentStartCount;
    currentStartCount += addCount;
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence
        .AppendCallback([this, setActiveAnim] {
            if (setActiveAnim) SetActive(startAnim.Get(), true);
        })
        .AppendInterval(kStarAddDelay)
        .AppendCallback([this] {
            // Hidden whether or not this call showed it, so overlapping additions share one
            // animation object and the first to finish hides it.
            SetActive(startAnim.Get(), false);
            UpdateStartSlider();
        })
        .SetLink(gameObject());
}

// Returns 0 without a level table; UpdateStartSlider treats a target of 0 as a full bar.
int UIManager::MaxStartCount(int level) const {
    const StartLevelManager* levels = startLevelManager.Get();
    return levels ? levels->GetMaxStartCount(level) : 0;
}

void UIManager::UpdateStartSlider() {
    upgradeStartCount = MaxStartCount(currentStartLevel);
    // While a furniture upgrade's look is being chosen the level-up panel would open under it; the upgrade replays
    // the bar once the look is chosen, and the level-up comes then.
    const CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
    const bool upgradeOpen = looks && looks->isOpen && looks->isAddStarCount;
    // Level 11 can still rise to 12, and 12 is final. A total that covers several levels is not
    // used up by one step, so later calls carry on from the same total.
    if (currentStartCount >= upgradeStartCount && currentStartLevel < kMaxStarLevel && !upgradeOpen) {
        currentStartLevel += 1;
        // The star button is wired and the pass opened on the step from 1 to 2, not on later
        // level-ups.
        if (currentStartLevel == 2) {
            OpenStarButton(true);
            isOpenStarPass = true;
        }
        // Must follow the increment, because UpgradeStar reads currentStartLevel for the pass as
        // well as its parameter.
        UpgradeStar(currentStartLevel);
    }
    // Read again because the level may just have changed; the bar and the text below both need the
    // new level's target.
    upgradeStartCount = MaxStartCount(currentStartLevel);

    // A bar tween still running from an earlier call would otherwise write fillAmount alongside
    // the new one.
    starBarTween_.Kill();
    const float target = static_cast<float>(upgradeStartCount);
    // The fill is the running total over the target, not progress since the last level. With 13
    // stars and a target of 20 it ends at 0.65, and after a level-up it does not restart from 0.
    // The target is captured by value, so a running tween keeps the one it began with.
    starBarTween_ = engine::DOVirtual::Float(static_cast<float>(mOldStartCount), static_cast<float>(currentStartCount),
                                             kStarBarTime,
                                             [this, target](float value) {
                                                 // A level without a target (a missing table row) shows a full bar.
                                                 if (engine::Image* bar = slider.Get())
                                                     bar->fillAmount = target > 0 ? value / target : 1.0f;
                                             })
                        .SetEase(engine::Ease::Linear)
                        .SetLink(gameObject());

    // The texts jump to the final numbers at once while the bar takes its 0.3 seconds.
    if (engine::Text* text = startText.Get())
        text->text = std::to_string(currentStartCount) + "/" + std::to_string(upgradeStartCount);
    if (engine::Text* text = levelText.Get()) text->text = std::to_string(currentStartLevel);
}

// Returns with the joystick still blocked; within this class EnterGame is the place that frees it.
void UIManager::UpgradeStar(int level) {
    BlockJoystick(true);
    SetActive(upgradePanel.Get(), true);
    if (UpgradePanelManager* panel = UpgradePanelManager::Instance()) panel->UpdatePanel(level, true, 2);
    if (StarPassManager* pass = ThePass()) pass->ChangeCanGetPassMoney(currentStartLevel);
}

void UIManager::OpenStarButton(bool isOpen) {
    isOpenStarButton = isOpen;
    // Passing false just lowers the flag: the button stays visible and a handler attached earlier
    // remains.
    if (!isOpen) return;
    engine::Button* button = starButton.Get();
    if (!button) return;
    // Clears earlier handlers so that repeated calls do not stack up and run the opening steps
    // several times per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] {
        // The pass and the star level are fetched at click time, so the handler follows changes
        // made after it was attached. Without a pass the panels still switch.
        StarPassManager* pass = ThePass();
        if (pass) SetActive(pass->obj_Discount.Get(), true);
        SetActive(passPanel.Get(), true);
        if (pass) pass->Open();
        SetActive(starPanel.Get(), false);
        SetActive(tipPanel.Get(), false);
        if (pass) pass->ChangeCanGetPassMoney(currentStartLevel);
        BlockJoystick(true);
    });
}

void UIManager::OpenStarPanel() {
    SetActive(starPanel.Get(), true);
}

void UIManager::Fade(std::function<void()> action) {
    if (SettingManager* settings = SettingManager::Instance()) settings->PlayFadeAnim();
    // The action is moved into the delayed callback because it runs after this method has
    // returned. It runs even when there is no SettingManager to play the fade.
    engine::ActionKit::Delay(kFadeDelay, [action = std::move(action)] {
        // Calling an empty std::function throws, so a fade without a follow-up action needs this
        // test.
        if (action) action();
    }).Start(this);
}

// Writes the bar and texts directly instead of calling UpdateStartSlider, which could raise the
// level and open the upgrade panel. isShowInst is left alone because it carries a request over to
// the next EnterGame.
void UIManager::LoadScene() {
    currentStartLevel = 1;
    currentStartCount = 0;
    mOldStartCount = 0;
    upgradeStartCount = MaxStartCount(1);
    // Stopped before the fill is set to 0, or the running tween would overwrite the reset.
    starBarTween_.Kill();
    if (engine::Image* bar = slider.Get()) bar->fillAmount = 0;
    if (engine::Text* text = startText.Get()) text->text = "0/" + std::to_string(upgradeStartCount);
    if (engine::Text* text = levelText.Get()) text->text = "1";
    setGarbageBinActive = false;
    isCreateSelfPackIceCream = false;
    isOpenToilet = false;
    // While this stays true EnterGame skips the offline reward; it has to be cleared again before
    // that call for the reward to be considered.
    isFirst = true;
    // A map visited for the first time has no record to restore these from; it must not inherit the last map's
    // staff office or eating boost.
    isOpenStaffOffice = false;
    isOpenEatFoodSpeed = false;
    eatFoodSpeedTime = 0;
}

void UIManager::GiveSkin(int skin) {
    SkinSave* skins = SkinSave::Instance();
    SkinManager* manager = skins ? skins->skinManager.Get() : nullptr;
    SkinPanel* panel = manager ? manager->skinPanel.Get() : nullptr;
    if (panel && skin >= 0 && static_cast<std::size_t>(skin) < panel->skinItemList.size()) {
        if (SkinItem* item = panel->skinItemList[static_cast<std::size_t>(skin)].Get()) {
            item->isLock = true;
            item->isBuy = true;
        }
    } else {
        // The warning does not end the method: the index is still stored and the player's skin is
        // still switched below.
        engine::Log::Warn("UIManager: no skin item {} to give", skin);
    }
    if (skins) skins->skinSaveIndex = skin;
    PlayerInfo* info = PlayerInfo::Instance();
    if (SkinsManager* switcher = SkinsManager::Instance())
        switcher->ChangeSkinWithIndex(info ? info->playerSkeleton.Get() : nullptr, 0, skin);
    // Comes after the skin change, since it repositions the stack for the skin now worn.
    if (DailyResourceManager* stack = DailyResourceManager::Instance())
        stack->AfterChangeSkinReSetBurgerPointPosition();
}

void UIManager::EnterGame() {
    const AppConfig* config = AppConfig::Instance();
    const bool hospital = config && config->isMap_Hospital;
    const bool hamburger = config && config->isMap_Hamburger;
    const bool factory = config && config->isMap_Factory;
    UIMapManagerSave* mapSave = UIMapManagerSave::Instance();

    // The currencies of the restaurant just entered (a first launch creates them here).
    RefreshCurrencyTexts(true);

    // 1. The offline reward.
    if (!isFirst) {
        if (OfflineRewards* offline = mapSave ? mapSave->offlineRewards.Get() : nullptr) {
            // In the hospital up to level 3 the offline seconds are dropped and the button is left
            // as it is. From level 4, or on another map, the button shows when timeHour is not 0.
            if (hospital && currentStartLevel <= 3)
                offline->timeSeconds = 0;
            else
                SetActive(offline->btn_Offline.Get(), offline->timeHour != 0);
        }
    }

    // 2. Control goes to the player.
    BlockJoystick(false);
    if (PlayerController* player = PlayerController::Instance()) {
        player->canMove = true;
        if (ArrowRotation* arrow = player->arrowRotation.Get()) arrow->isOpenArrow = true;
    }

    // 3. The next map unlocks once this map's battle is cleared and its star level is above 10.
    MapManager* maps = Maps();
    // Index of the map that this one can unlock: the hospital (0) leads to 1, the hamburger map
    // (1) to 2. Any other map gives 0, which means there is nothing to unlock.
    const int next = hospital ? 1 : hamburger ? 2 : 0;
    if (maps && next > 0) {
        MapItem* cleared = maps->Item(next - 1);
        MapItem* locked = maps->Item(next);
        // Testing isLocked makes the unlock panel open once, as the flag is cleared right below.
        // Level 10 with a cleared battle is not enough; level 11 is.
        if (cleared && locked && cleared->isClearanceBattle && currentStartLevel > 10 && locked->isLocked) {
            locked->isLocked = false;
            maps->OpenUnLockMapItemPanel(next);
        }
    }

    // 4. The first visit of the hamburger and the factory maps each gives a skin.
    if (maps && hamburger && !maps->isFirstLoadHamburgerMap) {
        // The flag means that the first visit has happened; it is set here so that later entries
        // skip the gift.
        maps->isFirstLoadHamburgerMap = true;
        GiveSkin(4);
    }
    if (maps && factory && !maps->isFirstLoadFactoryMap) {
        maps->isFirstLoadFactoryMap = true;
        GiveSkin(5);
    }

    // 5. The props.
    if (AllObjectManager* objects = AllObjectManager::Instance())
        if (PropsSpawner* props = objects->propsSpawner.Get()) props->Init();

    // 6. The interstitial after a battle.
    if (isShowInst) {
        if (ADManager* ads = ADManager::Instance()) ads->ShowInst();
        // Lowered even without an ad manager, so the request does not linger into a later scene.
        isShowInst = false;
    }

    // 7. The daily sign-in, decided once per installation.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenSignIn)) return;
    // The check above returns from the whole method, so a step that must run on every entry
    // belongs before the sign-in part.
    MapItem* first = maps ? maps->Item(0) : nullptr;
    const bool open = currentStartLevel > 5 || (first && first->isClearanceBattle);
    // Storing 0 creates the key just as 1 does, so a negative decision also stops this part from
    // running again.
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenSignIn, open ? 1 : 0);
    // The argument asks for inactive objects too, so the sign-in manager is found while its panel
    // is closed.
    if (SignInManager* signIn = engine::FindObjectOfType<SignInManager>(true)) signIn->CheckAllRewardIsGet();
}

}  // namespace gg
