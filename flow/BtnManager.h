#pragma once
// BtnManager: the restaurant HUD's row of main buttons (settings, share, shop, tip, skin, map, battle, treasure,
// sign-in, first package) and the flags that record which of them the progression has revealed. The flags are saved
// per scene by UIBtnManagerSave (the first package and the treasure globally). It lives on the start scene's
// persistent HUD and is reached as `UIBtnManagerSave.btnManager`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/SceneLoadManager.h"

namespace gg {

class BtnManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn_Setting;
    engine::Ref<engine::Button> btn_Share;
    engine::Ref<engine::Button> btn_Shop;
    engine::Ref<engine::Button> btn_Tip;
    engine::Ref<engine::Button> btn_Skin;
    engine::Ref<engine::Button> btn_Map;
    /// Goes to the battle; its parent object is what the battle flag shows and hides.
    engine::Ref<engine::Button> btn_MapBattle;
    engine::Ref<engine::Button> btn_Treasure;
    engine::Ref<engine::Button> btn_SignIn;
    engine::Ref<engine::Button> btn_FirstGitPackage;
    engine::Ref<engine::GameObject> panel_Share;
    engine::Ref<engine::GameObject> panel_Shop;
    engine::Ref<engine::GameObject> panel_Map;
    bool isOpenBtn_Skin = false;
    bool isOpenBtn_Shop = false;
    bool isOpenBtn_Tip = false;
    bool isOpenBtn_Share = false;
    bool isOpenBtn_Setting = false;
    bool isOpenBtn_Map = false;
    bool isOpenBtn_Battle = false;
    bool isOpenBtn_Treasure = false;
    bool isOpenBtn_SignIn = false;
    bool isOpenBtn_FirstGitPackage = false;
    engine::Ref<SceneLoadManager> sceneLoadManager;

    /// The button families, one flag each.
    enum class Family { Setting, Share, Shop, Tip, Skin, Map, Battle, Treasure, SignIn, FirstGitPackage };

    void Start() override;

    /// Sets the family's flag and shows or hides its button (the battle family: the battle button's parent).
    void OpenButton(Family family, bool open);
    bool& Flag(Family family);
    /// The object the family's flag shows; null when the row has none.
    engine::GameObject* ButtonObject(Family family) const;

    void OnShareClick();
    void OnShopClick();
    void OnTipClick();
    void OnSkinClick();
    void OnSettingClick();
    void OnMapClick();
    void OnMapBattleClick();
};

}  // namespace gg
