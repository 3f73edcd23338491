#pragma once
// CounterUpgradeManager: the furniture upgrade panel. After a counter, table, cash desk or machine reaches level 2 or
// 3 the player picks one of its three looks here; looks 0 and 1 are free, look 2 (premium, `isMost`) is unlocked for
// 3 diamonds or a rewarded video first. The panel previews each look on the piece itself, shows the stats each look
// would give, runs a short tutorial the first time, and after a fresh upgrade refreshes the star bar, may add a
// cashier and may send the camera on a visit.
//
// It lives on the persistent HUD, so its per-scene state (the saved four values and the first-upgrade mode) starts
// over from the template values whenever a scene loads; the scene's restore then puts the saved values back.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"

namespace gg {

class CounterUpgradeTipItem;
class FurnitureManager;

class CounterUpgradeManager : public Singleton<CounterUpgradeManager> {
public:
    /// The stats a kind's previews show.
    enum class StatLines { SpeedCapacity, SpeedMoneyValue };
    /// One known furniture kind: its in-scene, chair and panel look lists and its stat lines.
    struct Kind {
        std::string_view name;
        FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*sceneSprites;
        /// Chairs of a table; facing chairs take `faceChairSprites`, the others `chairSprites`. Null: no chairs.
        FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*chairSprites;
        FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*faceChairSprites;
        FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*uiSprites;
        StatLines lines;
    };
    /// Every kind the panel knows.
    static std::span<const Kind> Kinds();
    /// The kind of `obj` (its name up to the first "-"), matched exactly; null for any other name.
    static const Kind* FindKind(const engine::GameObject* obj);
    /// The furniture component of `obj`; null for an unknown kind or an object without one.
    static FurnitureManager* FurnitureOf(engine::GameObject* obj);

    engine::Ref<engine::GameObject> counterUpgradePanel;
    engine::Ref<engine::GameObject> counterUpgradeObj;
    /// The three look pictures, by look.
    std::vector<engine::Ref<engine::Image>> counterUpgradeImage;
    /// The three preview buttons, by look.
    std::vector<engine::Ref<engine::Button>> counterUpgradeButtons;
    /// The selection marker of each look.
    std::vector<engine::Ref<engine::GameObject>> counterUpgradeSelectImgs;
    /// The three choose buttons, by look; choose button 2 shows only while the premium look is unlocked.
    std::vector<engine::Ref<engine::Button>> counterSelectButtons;
    /// The diamond button's picture: 0 affordable, 1 greyed.
    std::vector<std::string> btn_Sprite;
    std::vector<engine::Ref<engine::GameObject>> tipPanelList;
    /// Paired with `tipPanelList` by index.
    std::vector<engine::Ref<engine::GameObject>> tipPanelItemList;
    /// The tutorial layer, shown while `isFirst`.
    engine::Ref<engine::GameObject> tipPanel;
    /// The upgrade also adds a cashier once a look is chosen; saved.
    bool isAddCasher = false;
    /// The look chosen last on this panel, for any piece; saved.
    int counterUpgradeSelectImgIndex = 0;
    engine::Ref<engine::Button> diamondBuyButton;
    engine::Ref<engine::Button> moviesBUyButton;
    engine::Ref<engine::Button> closeButton;
    /// Tutorial mode; saved. Each scene starts from `isFirstTemplate`.
    bool isFirst = true;
    bool isFirstTemplate = true;
    /// Set whenever a fresh upgrade opens the panel; keeps the close button inert until the next scene load.
    bool isFirstUpgrade = false;
    /// A fresh upgrade waits for its star-bar refresh; saved.
    bool isAddStarCount = false;
    /// A scene object the camera visits after the choice; empty for none.
    std::string lookAtObjectName;
    /// The choose, diamond and video buttons are wired.
    bool btnIsAddOnClick = false;
    /// Only tested for being non-empty: without it the pictures are left as they are.
    std::vector<std::string> furnitureSprites;
    /// The three panel pictures of the open piece at its level.
    std::vector<std::string> counterUpgradeSprite;
    /// One stat preview per look.
    std::vector<engine::Ref<CounterUpgradeTipItem>> counterUpgradeTipItemList;
    bool isOpen = false;

    /// Diamonds the premium look costs.
    static constexpr int kPremiumPrice = 3;

    void Awake() override;
    void OnDestroy() override;

    /// Opens the panel for `obj` at `level`; ignored while open. `openSelectImg` marks the piece's own look.
    void OpenCounterUpgradePanel(engine::GameObject* obj, bool openSelectImg, int level);
    /// Fills every stat preview for `obj`.
    void OpenTip(engine::GameObject* obj);
    void CloseCounterUpgradePanel();
    /// Finishes a fresh upgrade: the cashier, the star-bar refresh and the camera visit. Only while
    /// `isAddStarCount`.
    void AfterUpgradeAction();

    void Init();
    /// Wires the choose, diamond and video buttons.
    void SelectBtnOnClick();
    void ShowPanel();
    /// Marker `index` shown, the others hidden (all hidden for an index outside 0 to 2).
    void ShowSelectImg(int index);
    /// Tip panel and tip item `index` shown, all others hidden.
    void SetActiveTipPanel(int index);
    void ChangeSprite(int index);
    /// Look `index` on `obj` at its level (entry index at level 2, index + 3 at level 3), chairs included.
    void SwitchSpriteRenderer(engine::GameObject* obj, int index);
    /// The panel pictures of `obj`'s kind; none (logged) for an unknown kind.
    std::vector<std::string> SwitchFurnitureUISprite(engine::GameObject* obj);
    /// Points the camera at the piece and answers its premium flag.
    bool ReturnIsMost(engine::GameObject* obj);
    /// Unlocks the premium look of `obj`; its values follow at once.
    void SwitchIsMost(engine::GameObject* obj);
    void SelectSpriteIndex(engine::GameObject* obj, int index);
    /// The look stored on `obj`; 0 for an unknown kind.
    int SwitchSpriteRendererIndex(engine::GameObject* obj);

    /// The actions the buttons carry, callable from code.
    void PreviewAction(int index);
    void ChooseAction(int index);
    void DiamondAction();
    void VideoAction();
    void CloseAction();

    /// Back to the template state for a new scene: panel closed, the saved values and the first-upgrade mode reset.
    void ResetForScene();

private:
    /// Look 2 unlocked on `obj`: applied, stored and marked; the panel offers choose button 2 when open for it.
    void UnlockPremium(engine::GameObject* obj);
    /// Diamond and video buttons shown while the piece is not premium, choose button 2 while it is.
    void ShowPremiumButtons(bool isMost);
    void RemoveAllListeners();
    engine::EventToken sceneToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace gg
