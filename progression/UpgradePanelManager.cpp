/*
 * Runs the star level-up panel from opening to leaving. UpdatePanel stores the level and reward,
 * grants the level's diamonds through Open, unlocks features, then fills in the texts, icons and
 * notes. The buttons wired by Open end in GetReward, which pays, gives the joystick back, hides
 * the notes, sends the camera on and hides the panel. The isOpen flag joins the two halves:
 * UpdatePanel sets it and the first GetReward clears it, so one opening pays one second reward.
 * Unlocks, notes and camera visits are separate switches on the level, so changing a level can
 * mean editing several of them.
 */
#include "progression/UpgradePanelManager.h"

#include <vector>

#include "actors/CasherManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/save/CasherSave.h"
#include "actors/save/CustomerSave.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "engine/action/ActionKit.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/MapManager.h"
#include "progression/PanelCharge.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "restaurant/money/MoneyManager.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

using engine::GameObject;

// The toilet block's build panel, as the layouts name it.
constexpr const char* kToiletPanel = "Panel-CreateToilet";

// A null component is skipped, so a layout that lacks one of the buttons, texts or images still
// gets the rest of the panel.
void Show(engine::Component* c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}

void PlayMoneySound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMoneySound();
}

void RecordEvent(const std::string& eventName) {
    if (ADManager* ads = ADManager::Instance()) ads->OnRecordEvent(UpgradePanelManager::SceneEvent(eventName));
}

const AppConfig* Config() {
    return AppConfig::Instance();
}

bool IsHospital() {
    return Config() && Config()->isMap_Hospital;
}
bool IsHamburger() {
    return Config() && Config()->isMap_Hamburger;
}
bool IsFactory() {
    return Config() && Config()->isMap_Factory;
}

// The object manager, its save and the link to the manager may each be null; a gap at any step
// gives null, so callers test only the final pointer.
CasherManager* Cashers(const AllObjectManager* objects) {
    const CasherSave* save = objects ? objects->casherSave.Get() : nullptr;
    return save ? save->casherManager.Get() : nullptr;
}

CustomerSpawner* Customers(const AllObjectManager* objects) {
    const CustomerSave* save = objects ? objects->customerSave.Get() : nullptr;
    return save ? save->customerSpawner.Get() : nullptr;
}

// Both callbacks are optional. Without a camera manager the visit is dropped with a warning and
// neither callback runs, so a tip or button that a callback would show does not appear either.
void LookAt(const std::string& name, CameraLookAtManager::Action arrived = nullptr,
            CameraLookAtManager::Action finished = nullptr) {
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance())
        camera->LookAtObj(name, std::move(arrived), std::move(finished));
    else
        engine::Log::Warn("UpgradePanelManager: no camera to visit {}", name);
}

// Star level 7 gives the player the special vehicle: the props vehicles go, and their buttons with them.
void StartSpecialVehicle(AllObjectManager* objects) {
    PlayerController* player = PlayerController::Instance();
    PlayerAnimation* animation = player ? player->playerAnimation.Get() : nullptr;
    if (PlayerInfo* info = PlayerInfo::Instance()) {
        info->isOpenSpecialVehicle = true;
        info->specialVehicleTime = 300;
        // Read before ChangeAnimLayer below, so it records the layer in use before the vehicle;
        // with no animation it falls back to 0.
        info->beforeSpecialVehicleIndex = animation ? animation->animLayerIndex : 0;
    }
    PropsSpawner* props = objects ? objects->propsSpawner.Get() : nullptr;
    if (props && props->isHadVehicle) {
        props->RemoveVehicleProps();
        // objects is not tested again, because a non-null props can only have come from it.
        if (RandomPropsManager* manager = objects->randomPropsManager.Get()) {
            manager->ResetVehicleTimers();
            manager->HideVehicleButtons();
        }
    }
    if (animation) animation->ChangeAnimLayer(PlayerInfo::kSpecialVehicleLayer);
    if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->SetBurgerPointPosition();
}

// Star level 11 opens the next restaurant once this one's battle is cleared.
void UnlockNextMap(int cleared) {
    auto* maps = engine::FindObjectOfType<MapManager>(true);
    MapItem* done = maps ? maps->Item(cleared) : nullptr;
    MapItem* next = maps ? maps->Item(cleared + 1) : nullptr;
    // Both map items must exist, the finished map's battle must be cleared and the next map must
    // still be locked. For cleared = 0 this tests item 0's battle and item 1's lock, then unlocks
    // item 1 and opens its panel; a repeated call finds the lock gone and stops here.
    if (!done || !next || !done->isClearanceBattle || !next->isLocked) return;
    next->isLocked = false;
    maps->OpenUnLockMapItemPanel(cleared + 1);
}

}  // namespace

std::string UpgradePanelManager::SceneEvent(const std::string& eventName) {
    // The flags are tested in the order hospital, factory, hamburger, and the first one set names
    // the scene.
    const char* scene = IsHospital()    ? "HospitalScene"
                        : IsFactory()   ? "FactoryScene"
                        : IsHamburger() ? "HamburgerScene"
                                        : "";
    return std::string(scene) + " " + eventName;
}

// isDiamond chooses only the text and icon; the buttons work out the payout kind from reword, so
// the caller has to pass a matching pair. UpdatePanel(4, true, 10) grants 10 diamonds in Open and
// shows +10; a video then adds 10 more, while Close adds 0. With reword 20 the first grant is
// still diamonds but the second is money, so isDiamond has to be false.
void UpgradePanelManager::UpdatePanel(int newLevel, bool isDiamond, int newReword) {
    // Stored before Open runs, because Open grants reword straight away and its handlers read it
    // again when clicked.
    level = newLevel;
    reword = newReword;
    isOpen = true;
    Show(btn_Close.Get(), false);
    Open();
    SwitchUpLevelAction(level);
    if (engine::Text* text = levelText.Get()) text->text = std::to_string(level);
    const std::string amount = "+" + std::to_string(reword);
    // Level 2 offers only the Get button and shows diamonds whatever isDiamond says, in line with
    // Get's fixed GetReward(1, true). OpenBtn_Close is not called here, so Close stays hidden.
    if (level == 2) {
        Show(btn_Get.Get(), true);
        Show(moneyText.Get(), false);
        Show(diamondText.Get(), true);
        if (engine::Text* text = diamondText.Get()) text->text = amount;
        Show(moneyImg.Get(), false);
        Show(diamondImg.Get(), true);
        Show(btn_Diamond.Get(), false);
        Show(btn_Movie.Get(), false);
        Show(btn_Close.Get(), false);
    } else {
        OpenBtn_Close();
        Show(btn_Get.Get(), false);
        Show(diamondText.Get(), isDiamond);
        Show(moneyText.Get(), !isDiamond);
        Show(diamondImg.Get(), isDiamond);
        Show(moneyImg.Get(), !isDiamond);
        if (engine::Text* text = (isDiamond ? diamondText : moneyText).Get()) text->text = amount;
        Show(btn_Movie.Get(), true);
    }
    ShowItem(level);
    AudioManager* audio = AudioManager::Instance();
    if (engine::AudioSource* fanfare = audioSource.Get(); fanfare && audio && audio->isOpenSoundEffects)
        fanfare->Play();
}

void UpgradePanelManager::Open() {
    HudLink::UpdateDiamondText(reword);
    if (engine::Button* get = btn_Get.Get()) {
        // Open runs for each new level on the same buttons. Without clearing the old listeners,
        // one click would run a handler per past opening, repeating the sound and, on the buy
        // button, the charge.
        get->onClick.RemoveAllListeners();
        get->onClick.AddListener([this] {
            GetReward(1, true);
            PlayMoneySound();
        });
    }
    if (engine::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] {
            // Count 0 pays nothing but still goes through all of GetReward, so the joystick,
            // notes, camera and panel are handled as for a paid exit. The reward kind follows the
            // unit: 15 counts as diamonds, 16 as money.
            GetReward(0, reword < kMoneyRewardFrom);
            PlayMoneySound();
        });
    }
    if (engine::Button* buy = btn_Diamond.Get()) {
        buy->onClick.RemoveAllListeners();
        // Holding 3 diamonds gives picture 1 and a working button; with 2 the picture is entry 0
        // and no listener is added, so a click buys nothing.
        const bool affordable = panel_charge::Held(panel_charge::Purse::Diamonds) >= kBuyPrice;
        // affordable compares as 0 or 1, which is also the entry picked, so the test checks that
        // this very entry exists. A list too short for it leaves the sprite name empty.
        if (auto* image = buy->GetComponent<engine::Image>())
            image->sprite = affordable < btnSpriteList.size() ? btnSpriteList[affordable ? 1 : 0] : "";
        if (affordable)
            buy->onClick.AddListener([this] {
                // The reward is bought: with the charge refused (the diamonds went elsewhere) nothing is granted.
                if (!panel_charge::ChargeDiamonds(kBuyPrice)) return;
                GetReward(1, reword < kMoneyRewardFrom);
                PlayMoneySound();
            });
    }
    if (engine::Button* movie = btn_Movie.Get()) {
        movie->onClick.RemoveAllListeners();
        movie->onClick.AddListener([this] {
            ADManager* ads = ADManager::Instance();
            if (!ads) return;
            // The video ends some time after the click, when this panel may be gone. The callback
            // therefore holds a Ref and checks it instead of capturing this, and reads reword only
            // at that point.
            engine::Ref<UpgradePanelManager> self(this);
            ads->ShowVideoAd(
                btn_Movie.Get(),
                [self] {
                    UpgradePanelManager* manager = self.Get();
                    if (!manager) return;
                    manager->GetReward(1, manager->reword < kMoneyRewardFrom);
                    PlayMoneySound();
                },
                nullptr);
        });
    }
}

void UpgradePanelManager::GetReward(int count, bool isDiamond) {
    if (!isOpen) return;
    // Cleared before anything is paid, so a second click, or a video that ends after the panel was
    // left, stops at the check above.
    isOpen = false;
    const int amount = count * reword;
    if (isDiamond) {
        HudLink::UpdateDiamondText(amount);
    } else {
        PlayerController* player = PlayerController::Instance();
        if (MoneyManager* money = MoneyManager::Instance(); money && player)
            money->MoneyAnim(player->transform()->position());
        HudLink::UpdateEndMoney(amount);
    }
    if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(true);
    SetItemActive();
    SwitchLooKAtPanel(level);
    if (GameObject* shown = panel.Get()) shown->SetActive(false);
}

// Runs while the panel opens, before a reward is picked, so the unlocks do not depend on which
// button the player leaves with. Levels without a case, such as 8, 10 and 11, unlock nothing here
// and have only notes or a camera visit.
void UpgradePanelManager::SwitchUpLevelAction(int index) {
    AllObjectManager* objects = AllObjectManager::Instance();
    switch (index) {
        case 2:
            HudLink::UnlockStarLevel(index);
            break;
        case 3:
            if (objects) {
                objects->RemoveNowObjectListWithName("Panel-UnLock03");
                objects->SetGameObjectActive("Panel-LockArea01", true);
                if (PropsSpawner* props = objects->propsSpawner.Get()) props->Init();
            }
            RecordEvent("StartLevel03");
            break;
        case 4:
            if (CustomerSpawner* customers = Customers(objects)) {
                customers->isOpenCustomerSpecialStatus = true;
                customers->openCustomerSpecialStatusTimeCounter = 110;
            }
            HudLink::UnlockStarLevel(index);
            engine::PlayerPrefs::SetInt("IsOpenSignIn", 1);
            break;
        case 5:
            if (objects) {
                objects->SetGameObjectActive("Panel-LockArea03", true);
                if (TakeAwayCustomerSpawner* takeAway = objects->takeAwayCustomerSpawner.Get())
                    takeAway->isStartCreateTakeAwayCustomerTimeCounter = true;
            }
            if (CustomerSpawner* customers = Customers(objects)) customers->isOpenSpecialCustomer = true;
            break;
        case 6:
            HudLink::UnlockStarLevel(index);
            HudLink::UpdateTip("0014");
            RecordEvent("StartLevel06");
            RecordEvent("OpenBattle");
            break;
        case 7:
            if (objects && (IsHospital() || IsFactory())) objects->SetGameObjectActive(kToiletPanel, false);
            StartSpecialVehicle(objects);
            // The burger bar's cashiers change into their second look, and keep it (saved with them).
            if (IsHamburger()) {
                if (CasherManager* cashers = Cashers(objects)) {
                    cashers->isOpenSecondSkin = true;
                    cashers->ChangeSkin(true);
                }
            }
            break;
        case 9:
            HudLink::UnlockStarLevel(index);
            RecordEvent("StartLevel09");
            break;
        default:
            break;
    }
}

// Collects the level's positions in itemList, then switches those notes on. Level 4 gives 2 and 3,
// plus 4 in the hospital; level 7 gives 10 and 11, plus 12 in the hamburger map. Level 10 has no
// case and shows none. Nothing is hidden here: that is left to SetItemActive when the panel is
// left.
void UpgradePanelManager::ShowItem(int index) {
    std::vector<int> notes;
    switch (index) {
        case 2:
            notes = {0};
            break;
        case 3:
            notes = {1};
            break;
        case 4:
            notes = IsHospital() ? std::vector<int>{2, 3, 4} : std::vector<int>{2, 3};
            break;
        case 5:
            notes = {5, 6};
            break;
        case 6:
            notes = {7};
            break;
        case 7:
            notes = IsHamburger() ? std::vector<int>{10, 11, 12} : std::vector<int>{10, 11};
            break;
        case 8:
            notes = {13, 14};
            break;
        case 9:
            notes = {15};
            break;
        case 11:
            notes = {17};
            break;
        default:
            break;
    }
    // A position past the end of itemList is skipped, so a shorter list loses notes rather than
    // being read out of range.
    for (int note : notes)
        if (static_cast<std::size_t>(note) < itemList.size())
            if (GameObject* item = itemList[static_cast<std::size_t>(note)].Get()) item->SetActive(true);
}

// Goes through the whole list instead of the current level's notes, so it needs no level and stays
// right when ShowItem's table changes.
void UpgradePanelManager::SetItemActive() {
    for (const auto& ref : itemList)
        if (GameObject* item = ref.Get()) item->SetActive(false);
}

void UpgradePanelManager::SwitchLooKAtPanel(int index) {
    switch (index) {
        case 2:
            LookAt("Panel-CreateDistrict", [] { HudLink::UpdateTip("0004"); });
            break;
        case 3:
            LookAt("Panel-LockArea01");
            break;
        case 4:
            LookAt("Panel-LockArea02");
            break;
        case 5:
            LookAt("Panel-LockArea03");
            break;
        case 6: {
            // The visit is made only if the panel is found active. Otherwise the log says that
            // Panel-LockArea04 was not found, and the battle buttons, which appear in the visit's
            // finished callback, are not shown from here.
            const AllObjectManager* objects = AllObjectManager::Instance();
            if (!objects || !objects->ReturnNowObjActiveWithName("Panel-LockArea04")) {
                engine::Log::Info("没有找到Panel-LockArea04");
                break;
            }
            LookAt("Panel-LockArea04", nullptr, [] {
                HudLink::ShowMapBattleButtons();
                if (IsHospital()) HudLink::UpdateTip("0014");
            });
            break;
        }
        case 7:
            LookAt(kToiletPanel);
            break;
        case 8:
            LookAt("Panel-LockArea05");
            break;
        case 9:
            LookAt("Panel-Upgrade-Cash-3");
            break;
        case 10:
            LookAt(IsHamburger() ? "Panel-Upgrade-IceSofa01-2" : "Panel-Upgrade-HighTable04-2");
            break;
        case 11:
            // The number passed to UnlockNextMap is this map's own item: 0 for the hospital opens
            // item 1, and 1 for the hamburger map opens item 2. The factory branch only moves the
            // camera.
            if (IsHospital()) {
                LookAt("Panel-Upgrade-HighTable01-3");
                UnlockNextMap(0);
            } else if (IsHamburger()) {
                LookAt("Panel-Upgrade-ITableTwo01-3");
                UnlockNextMap(1);
            } else if (IsFactory()) {
                LookAt("Panel-Upgrade-HighTable01-3");
            }
            break;
        default:
            break;
    }
}

void UpgradePanelManager::OpenBtn_Close() {
    // UpdatePanel hides the button before this starts, so the player cannot close the panel during
    // its first 1.5 seconds.
    engine::ActionKit::Delay(kCloseDelay, [this] { Show(btn_Close.Get(), true); }).Start(this);
}

}  // namespace gg
