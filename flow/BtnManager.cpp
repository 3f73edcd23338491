/*
 * Wires the HUD's main buttons to handlers and keeps one flag per button family. Start attaches
 * the click handlers; from then on a click goes to a handler, which finds the manager that owns
 * the panel and asks it to open. OpenButton is the other way in: it writes the flag through Flag
 * and shows or hides the object that ButtonObject picks. Managers are looked up at the moment of
 * use and tested for null, so a step whose manager is absent is skipped.
 */
#include "flow/BtnManager.h"

#include "actors/ArrowRotation.h"
#include "actors/PlayerController.h"
#include "core/AudioManager.h"
#include "core/SettingManager.h"
#include "data/save/SkinSave.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/MapManager.h"
#include "rewards/SkinManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"

namespace gg {

namespace {

UIManager* Hud() {
    const UIManagerSave* save = UIManagerSave::Instance();
    return save ? save->UIManager.Get() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? b->gameObject() : nullptr;
}

}  // namespace

void BtnManager::Start() {
    // The listener copies the member pointer and keeps a raw this, so this component has to live
    // as long as the buttons can be clicked. A button left unassigned is skipped, and the rest are
    // still bound.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (BtnManager::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind(btn_Share, &BtnManager::OnShareClick);
    bind(btn_Shop, &BtnManager::OnShopClick);
    bind(btn_Tip, &BtnManager::OnTipClick);
    bind(btn_Skin, &BtnManager::OnSkinClick);
    bind(btn_Setting, &BtnManager::OnSettingClick);
    bind(btn_Map, &BtnManager::OnMapClick);
    bind(btn_MapBattle, &BtnManager::OnMapBattleClick);
}

// Returns a reference so that OpenButton can assign through it. FirstGitPackage leaves the switch
// and reaches the last return, which a new family without its own case would also reach.
bool& BtnManager::Flag(Family family) {
    switch (family) {
        case Family::Setting:
            return isOpenBtn_Setting;
        case Family::Share:
            return isOpenBtn_Share;
        case Family::Shop:
            return isOpenBtn_Shop;
        case Family::Tip:
            return isOpenBtn_Tip;
        case Family::Skin:
            return isOpenBtn_Skin;
        case Family::Map:
            return isOpenBtn_Map;
        case Family::Battle:
            return isOpenBtn_Battle;
        case Family::Treasure:
            return isOpenBtn_Treasure;
        case Family::SignIn:
            return isOpenBtn_SignIn;
        case Family::FirstGitPackage:
            break;
    }
    return isOpenBtn_FirstGitPackage;
}

engine::GameObject* BtnManager::ButtonObject(Family family) const {
    switch (family) {
        case Family::Setting:
            return ObjectOf(btn_Setting);
        case Family::Share:
            return ObjectOf(btn_Share);
        case Family::Shop:
            return ObjectOf(btn_Shop);
        case Family::Tip:
            return ObjectOf(btn_Tip);
        case Family::Skin:
            return ObjectOf(btn_Skin);
        case Family::Map:
            return ObjectOf(btn_Map);
        // The battle button sits in a group, and the group is the result here. Without a parent
        // the result is null and OpenButton has no group to switch.
        case Family::Battle: {
            engine::GameObject* battle = ObjectOf(btn_MapBattle);
            engine::Transform* parent = battle ? battle->transform()->parent() : nullptr;
            return parent ? parent->gameObject() : nullptr;
        }
        case Family::Treasure:
            return ObjectOf(btn_Treasure);
        case Family::SignIn:
            return ObjectOf(btn_SignIn);
        case Family::FirstGitPackage:
            break;
    }
    return ObjectOf(btn_FirstGitPackage);
}

void BtnManager::OpenButton(Family family, bool open) {
    // The flag is written first and regardless of the button, so it records the state even when
    // the row has no such object.
    Flag(family) = open;
    if (engine::GameObject* button = ButtonObject(family)) button->SetActive(open);
    // The Battle family is the group; a cleared map's battle hid the button inside it, which another map reopens.
    if (family == Family::Battle && open)
        if (engine::GameObject* battle = ObjectOf(btn_MapBattle)) battle->SetActive(true);
}

void BtnManager::OnShareClick() {
    if (engine::GameObject* panel = panel_Share.Get()) panel->SetActive(true);
}

void BtnManager::OnShopClick() {
    const UIShopManagerSave* save = UIShopManagerSave::Instance();
    if (ShopManager* shop = save ? save->shopManager.Get() : nullptr) shop->OpenShopPanel(false);
}

void BtnManager::OnTipClick() {
    if (PlayerController* player = PlayerController::Instance())
        if (ArrowRotation* arrow = player->arrowRotation.Get()) arrow->isOpenArrow = true;
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->EnterGameLookAt();
}

void BtnManager::OnSkinClick() {
    // SkinSave is read when the lambda runs, not when the click comes, because Fade takes it as a
    // callback. Without a HUD there is no fade and the panel opens at once.
    auto open = [] {
        const SkinSave* skins = SkinSave::Instance();
        if (SkinManager* manager = skins ? skins->skinManager.Get() : nullptr) manager->OpenSkinPanel();
    };
    if (UIManager* hud = Hud())
        hud->Fade(open);
    else
        open();
}

void BtnManager::OnSettingClick() {
    if (SettingManager* settings = SettingManager::Instance()) settings->OpenSettingPanel();
}

void BtnManager::OnMapClick() {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    if (MapManager* maps = save ? save->mapManager.Get() : nullptr) maps->OpenMap();
}

void BtnManager::OnMapBattleClick() {
    // The battle's music starts before the scene change does.
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(1, 0.25f);
    if (SceneLoadManager* loader = sceneLoadManager.Get()) loader->LoadBattleScene();
    if (engine::GameObject* battle = ObjectOf(btn_MapBattle)) {
        if (engine::Transform* parent = battle->transform()->parent()) {
            // Children are picked by position, so reordering the group changes what is hidden. The
            // bound check covers short groups: with two children, 0 < 2 hides the first and 2 < 2
            // skips the other index.
            for (int child : {0, 2})
                if (child < parent->childCount()) parent->GetChild(child)->gameObject()->SetActive(false);
        }
    }
    if (UIManager* hud = Hud()) hud->UpdateTipMultilingualConfig("9999");
}

}  // namespace gg
