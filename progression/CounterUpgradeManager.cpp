/*
 * Drives one furniture piece at a time through preview, purchase and choice of a look, with a
 * static table mapping the piece's name to its sprite lists. Opening stores the piece in
 * `counterUpgradeObj`, slices the pictures for its level and wires the buttons, whose handlers
 * then act on that stored piece. Previews change only what is drawn; the piece's `spriteIndex` is
 * written when a look is chosen or the premium look is unlocked, so closing can still draw the
 * stored look again. Choosing must close the panel before finishing the upgrade, because closing
 * reads `lookAtObjectName` and finishing clears it. A video reward may arrive after the panel has
 * closed or moved to another piece, so the unlock works on the piece it was asked for.
 */
#include "progression/CounterUpgradeManager.h"

#include <array>

#include "actors/CasherManager.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/save/CasherSave.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/GlobalData.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CounterUpgradeTipItem.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/FurnitureManager.h"
#include "restaurant/furniture/Table.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

using FSM = FurnitureSpriteManager;
using SL = CounterUpgradeManager::StatLines;

// Rows are matched by exact name, so kinds that share art, such as "Cash" and "ICash", still need
// a row each. The two chair lists are either both set or both null, and the chair code relies on
// that by testing only the first. The array size must grow with the rows: a size larger than the
// list would leave blank entries with null list pointers.
constexpr std::array<CounterUpgradeManager::Kind, 14> kKinds{{
    {"Cash", &FSM::cashSprites, nullptr, nullptr, &FSM::cashUISprites, SL::SpeedMoneyValue},
    {"ICash", &FSM::cashSprites, nullptr, nullptr, &FSM::cashUISprites, SL::SpeedMoneyValue},
    {"HamburgerMachine", &FSM::burgerMachineSprites, nullptr, nullptr, &FSM::burgerMachineUISprites, SL::SpeedCapacity},
    {"IceCreamMachine", &FSM::iceMachineSprites, nullptr, nullptr, &FSM::iceMachineUISprites, SL::SpeedCapacity},
    {"PackTable", &FSM::packTableSprites, nullptr, nullptr, &FSM::packTableUISprites, SL::SpeedCapacity},
    {"PackCashDesk", &FSM::packCashDeskSprites, nullptr, nullptr, &FSM::packCashDeskUISprites, SL::SpeedMoneyValue},
    {"TableTwo", &FSM::tableTwoSprites, &FSM::chairCeSprites, &FSM::chairCeSprites, &FSM::tableTwoUISprites,
     SL::SpeedMoneyValue},
    {"IceTableTwo", &FSM::tableTwoSprites, &FSM::chairCeSprites, &FSM::chairCeSprites, &FSM::tableTwoUISprites,
     SL::SpeedMoneyValue},
    {"TableFour", &FSM::tableFourSprites, &FSM::chairCeSprites, &FSM::chairFaceSprites, &FSM::tableFourUISprites,
     SL::SpeedMoneyValue},
    {"IceTableFour", &FSM::tableFourSprites, &FSM::chairCeSprites, &FSM::chairFaceSprites, &FSM::tableFourUISprites,
     SL::SpeedMoneyValue},
    {"Sofa", &FSM::tableSofaSprites, &FSM::chairSofaSprites, &FSM::chairSofaSprites, &FSM::tableSofaUISprites,
     SL::SpeedMoneyValue},
    {"IceSofa", &FSM::tableSofaSprites, &FSM::chairSofaSprites, &FSM::chairSofaSprites, &FSM::tableSofaUISprites,
     SL::SpeedMoneyValue},
    {"HighTable", &FSM::tableHighSprites, &FSM::chairHighFaceSprites, &FSM::chairHighFaceSprites,
     &FSM::tableHighUISprites, SL::SpeedMoneyValue},
    {"IceHighTable", &FSM::iceTableHighSprites, &FSM::chairHighCeSprites, &FSM::chairHighCeSprites,
     &FSM::iceTableHighUISprites, SL::SpeedMoneyValue},
}};

// Looks per level, and also the distance between levels in a picture list: entries 0 to 2 belong
// to level 2 and entries 3 to 5 to level 3.
constexpr int kLooks = 3;

/// Looks exist only at levels 2 and 3; a piece at any other level is left as it is.
bool HasLooks(const FurnitureManager* piece) {
    return piece && (piece->furnitureLevel == 2 || piece->furnitureLevel == 3);
}

// Gives null both for an index outside the list and for a reference with no object behind it. The
// helpers below accept null, so a panel with fewer buttons or markers wired than there are looks
// simply skips the absent ones.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

/// The button carries `action` and nothing else, however often it is wired.
void Bind(engine::Button* button, std::function<void()> action) {
    // Clearing first keeps a click from running its action twice, since the preview buttons are
    // wired again at each opening.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

/// The picture at the size its look has in the sprite table (world units, shown at the UI's pixels per unit).
void SetNativeSize(engine::Image& picture) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Current();
    auto* rect = dynamic_cast<engine::RectTransform*>(picture.transform());
    // A picture whose name is not in the catalog keeps the size it had, as there is no table size
    // to apply.
    if (!rect || !catalog.Contains(picture.sprite)) return;
    rect->SetSizeDelta(catalog.Find(picture.sprite).size * engine::SpriteCatalog::kPixelsPerUnit);
}

}  // namespace

std::span<const CounterUpgradeManager::Kind> CounterUpgradeManager::Kinds() {
    return kKinds;
}

const CounterUpgradeManager::Kind* CounterUpgradeManager::FindKind(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    // The name is cut at its first "-", so an object called "TableTwo-3" is looked up as
    // "TableTwo".
    const std::string_view kind = FurnitureManager::KindOf(obj->name());
    for (const Kind& k : kKinds)
        if (k.name == kind) return &k;
    return nullptr;
}

FurnitureManager* CounterUpgradeManager::FurnitureOf(engine::GameObject* obj) {
    return FindKind(obj) ? obj->GetComponent<FurnitureManager>() : nullptr;
}

void CounterUpgradeManager::Awake() {
    Singleton::Awake();
    // A duplicate leaves before subscribing, so `subscribed_` stays false and its OnDestroy has
    // nothing to unsubscribe.
    if (isDuplicate()) return;
    // The subscription holds a Ref instead of `this`, so a scene load that comes after the manager
    // is gone finds null and does nothing.
    engine::Ref<CounterUpgradeManager> self(this);
    sceneToken_ = engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene&, engine::LoadSceneMode) {
        if (CounterUpgradeManager* manager = self.Get()) manager->ResetForScene();
    });
    subscribed_ = true;
}

void CounterUpgradeManager::OnDestroy() {
    if (subscribed_) {
        // The engine is asked for in its null-tolerant form because this can run while the engine
        // itself is going away; then there is no event left to unsubscribe from.
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->scenes().sceneLoaded().Unsubscribe(sceneToken_);
        subscribed_ = false;
    }
    Singleton::OnDestroy();
}

void CounterUpgradeManager::ResetForScene() {
    if (isOpen) {
        RemoveAllListeners();
        btnIsAddOnClick = false;
        SetActive(counterUpgradePanel.Get(), false);
        ShowSelectImg(-1);
        isOpen = false;
    }
    counterUpgradeObj.Reset();
    // Taken from the template, not from the last scene's value, so a tutorial finished in one
    // scene does not count in the next until that scene's restore says so. It has to be set before
    // the tip layer below, which is shown or hidden by it.
    isFirst = isFirstTemplate;
    isFirstUpgrade = false;
    isAddStarCount = false;
    isAddCasher = false;
    counterUpgradeSelectImgIndex = 0;
    // A visit named in another scene has nothing to visit here.
    lookAtObjectName.clear();
    SetActive(tipPanel.Get(), isFirst);
    // Tip 0 is the tutorial's first step; the preview handler moves on from here.
    SetActiveTipPanel(0);
}

// --- opening and closing ------------------------------------------------------------------------------------------

void CounterUpgradeManager::OpenCounterUpgradePanel(engine::GameObject* obj, bool openSelectImg, int level) {
    if (isOpen) return;
    isOpen = true;
    if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    HudLink::SetTipButtonActive(false);

    counterUpgradeObj = obj;
    counterUpgradeSprite.clear();
    if (level == 2 || level == 3) {
        const std::vector<std::string> pictures = SwitchFurnitureUISprite(obj);
        // Level 2 uses entries 0 to 2 and level 3 entries 3 to 5. At level 3 the list therefore
        // needs at least 3 + 3 = 6 pictures; with 5 nothing is copied, a warning is logged and the
        // frames stay empty.
        const std::size_t first = level == 3 ? 3 : 0;
        if (pictures.size() >= first + kLooks) {
            counterUpgradeSprite.assign(pictures.begin() + static_cast<std::ptrdiff_t>(first),
                                        pictures.begin() + static_cast<std::ptrdiff_t>(first + kLooks));
        } else if (!pictures.empty()) {
            engine::Log::Warn("[CounterUpgradeManager] {} has {} panel pictures; level {} needs entries {} to {}",
                              obj ? obj->name() : std::string("?"), pictures.size(), level, first, first + 2);
        }
    }

    Init();
    // During the tutorial the choose, diamond and video buttons stay without actions; previewing
    // look 2 wires them. Otherwise they are wired at each opening, because closing clears the
    // flag, and so the diamond balance is read afresh.
    if (!isFirst && !btnIsAddOnClick) SelectBtnOnClick();
    if (isFirst) {
        ShowSelectImg(-1);
    } else if (openSelectImg) {
        ShowSelectImg(SwitchSpriteRendererIndex(obj));
    }
    // Needed again after the wiring above: with fewer than 3 diamonds SelectBtnOnClick hides
    // choose button 2, and a piece that already owns the premium look must get it back.
    ShowPremiumButtons(ReturnIsMost(counterUpgradeObj.Get()));

    SetActive(counterUpgradePanel.Get(), true);
    ShowPanel();
}

void CounterUpgradeManager::Init() {
    // The index is captured by value, so each button keeps its own look number after the loop has
    // ended.
    for (int i = 0; i < kLooks; ++i) Bind(At(counterUpgradeButtons, i), [this, i] { PreviewAction(i); });
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.RemoveAllListeners();
        // The tutorial and a fresh upgrade are left only by choosing a look.
        if (!isFirst && !isFirstUpgrade) close->onClick.AddListener([this] { CloseAction(); });
    }
    ShowPremiumButtons(ReturnIsMost(counterUpgradeObj.Get()));
}

void CounterUpgradeManager::ShowPremiumButtons(bool isMost) {
    SetActive(diamondBuyButton.Get(), !isMost);
    SetActive(moviesBUyButton.Get(), !isMost);
    SetActive(At(counterSelectButtons, 2), isMost);
}

void CounterUpgradeManager::ShowPanel() {
    if (furnitureSprites.empty()) {
        engine::Log::Error("没有家具升级图片");
        return;
    }
    for (int i = 0; i < static_cast<int>(counterUpgradeImage.size()); ++i) {
        engine::Image* picture = At(counterUpgradeImage, i);
        if (!picture) continue;
        // Without a picture for this look the frame stays empty rather than showing another piece's.
        picture->sprite = i < static_cast<int>(counterUpgradeSprite.size())
                              ? counterUpgradeSprite[static_cast<std::size_t>(i)]
                              : std::string();
        if (!picture->sprite.empty()) SetNativeSize(*picture);
    }
}

void CounterUpgradeManager::CloseCounterUpgradePanel() {
    isOpen = false;
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner();
    HudLink::SetTipButtonActive(true);

    CameraLookAtManager* camera = CameraLookAtManager::Instance();
    // The name must still be set at this point if a visit is due. Were it cleared earlier, this
    // would take the branch that sends the camera to the player.
    if (lookAtObjectName.empty()) {
        if (camera) camera->LookAtPlayer();
    } else if (PlayerController* player = PlayerController::Instance()) {
        // The pending visit takes the camera; the player just has to be back in its own look.
        player->gameObject()->SetActive(true);
        if (PlayerAnimation* anim = player->playerAnimation.Get()) anim->ChangeAnimLayer(anim->animLayerIndex);
    }

    RemoveAllListeners();
    // Goes together with removing the listeners: if the flag stayed true, the next opening would
    // skip SelectBtnOnClick and the choose buttons would do nothing.
    btnIsAddOnClick = false;
    SetActive(counterUpgradePanel.Get(), false);
    ShowSelectImg(-1);
}

void CounterUpgradeManager::RemoveAllListeners() {
    auto clear = [](engine::Button* b) {
        if (b) b->onClick.RemoveAllListeners();
    };
    for (int i = 0; i < kLooks; ++i) {
        clear(At(counterUpgradeButtons, i));
        clear(At(counterSelectButtons, i));
    }
    clear(closeButton.Get());
    clear(diamondBuyButton.Get());
    clear(moviesBUyButton.Get());
}

void CounterUpgradeManager::AfterUpgradeAction() {
    // Makes the steps below run once per fresh upgrade. The flag is cleared further down, so a
    // later choice on the same piece passes through here without effect.
    if (!isAddStarCount) return;
    if (isAddCasher) {
        AllObjectManager* objects = AllObjectManager::Instance();
        CasherSave* save = objects ? objects->casherSave.Get() : nullptr;
        if (CasherManager* cashiers = save ? save->casherManager.Get() : nullptr) {
            cashiers->ChangeCasherCount();
            isAddCasher = false;
        } else {
            // Kept, so the cashier is added at the next restore instead of being lost.
            engine::Log::Warn("[CounterUpgradeManager] no cashier manager; the cashier waits for the next restore");
        }
    }
    HudLink::AddStarsWithBar(0, true);
    isAddStarCount = false;
    if (!lookAtObjectName.empty()) {
        // The visit starts 1 s from now and turns back 0.75 s later, about 1.75 s in all. The name
        // is cleared even when there is no camera manager, so one upgrade never starts a second
        // visit.
        if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtObj(lookAtObjectName, 1.0f);
        lookAtObjectName.clear();
    }
}

// --- the buttons --------------------------------------------------------------------------------------------------

void CounterUpgradeManager::SelectBtnOnClick() {
    btnIsAddOnClick = true;
    for (int i = 0; i < kLooks; ++i) Bind(At(counterSelectButtons, i), [this, i] { ChooseAction(i); });

    GlobalData* global = GlobalData::Instance();
    engine::Button* diamond = diamondBuyButton.Get();
    engine::Image* picture = diamond ? diamond->GetComponent<engine::Image>() : nullptr;
    const auto sprite = [this](std::size_t i) { return i < btn_Sprite.size() ? btn_Sprite[i] : std::string(); };
    // Without global data the price counts as unaffordable. With 2 diamonds the button loses its
    // action and takes picture 1; with 3 it takes picture 0 and can be clicked. The balance is
    // read only when wiring, which is why DiamondAction checks it again on the click.
    if (!global || global->GetDiamond() < kPremiumPrice) {
        if (diamond) diamond->onClick.RemoveAllListeners();
        SetActive(At(counterSelectButtons, 2), false);
        if (picture) picture->sprite = sprite(1);
    } else {
        if (picture) picture->sprite = sprite(0);
        Bind(diamond, [this] { DiamondAction(); });
    }
    Bind(moviesBUyButton.Get(), [this] { VideoAction(); });
}

void CounterUpgradeManager::PreviewAction(int index) {
    SwitchSpriteRenderer(counterUpgradeObj.Get(), index);
    ShowSelectImg(index);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    if (!isFirst) return;
    // The look just previewed picks the next tip: look 0 leads to tip 1, look 1 to tip 2, and look
    // 2 hides the tips and ends the tutorial.
    if (index == 0) {
        SetActiveTipPanel(1);
    } else if (index == 1) {
        SetActiveTipPanel(2);
    } else if (index == 2) {
        SetActiveTipPanel(-1);
        isFirst = false;
        if (!btnIsAddOnClick) SelectBtnOnClick();
    }
}

void CounterUpgradeManager::ChooseAction(int index) {
    // Holds the piece by Ref across the close and the upgrade steps. If it is destroyed meanwhile,
    // Get gives null and storing the index at the end does nothing.
    engine::Ref<engine::GameObject> obj = counterUpgradeObj;
    ChangeSprite(index);
    counterUpgradeSelectImgIndex = index;
    CloseCounterUpgradePanel();
    AfterUpgradeAction();
    SelectSpriteIndex(obj.Get(), index);
}

void CounterUpgradeManager::DiamondAction() {
    engine::GameObject* obj = counterUpgradeObj.Get();
    GlobalData* global = GlobalData::Instance();
    // A charge that cannot be made unlocks nothing, and nothing is charged for a piece without looks.
    if (!HasLooks(FurnitureOf(obj)) || !global || !HudLink::HudPresent() || global->GetDiamond() < kPremiumPrice) {
        engine::Log::Warn("[CounterUpgradeManager] the premium look needs {} diamonds", kPremiumPrice);
        return;
    }
    // Remembered to verify the charge: starting from 5 diamonds, the balance must read 2
    // afterwards, and anything else is logged.
    const int before = global->GetDiamond();
    UnlockPremium(obj);
    // Charged last: the charge saves the game, which then holds the unlocked look.
    HudLink::UpdateDiamondText(-kPremiumPrice);
    if (global->GetDiamond() != before - kPremiumPrice)
        engine::Log::Error("[CounterUpgradeManager] the premium charge of {} was not taken", kPremiumPrice);
}

void CounterUpgradeManager::VideoAction() {
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Warn("[CounterUpgradeManager] no advert manager for the premium look");
        return;
    }
    // The answer comes later: it unlocks the piece that asked, whatever the panel shows by then.
    engine::Ref<engine::GameObject> obj = counterUpgradeObj;
    // The manager may be gone by the time the advert answers, so the callback checks a Ref for it
    // as well as one for the piece.
    engine::Ref<CounterUpgradeManager> self(this);
    ads->ShowVideoAd(moviesBUyButton.Get(),
                     [self, obj] {
                         CounterUpgradeManager* manager = self.Get();
                         if (manager && obj) manager->UnlockPremium(obj.Get());
                     },
                     {});
}

void CounterUpgradeManager::UnlockPremium(engine::GameObject* obj) {
    if (!HasLooks(FurnitureOf(obj))) return;
    // False when the reward arrives after the panel was closed or opened for another piece. The
    // piece still gets its look, but the markers, the last choice and the buttons are left alone.
    const bool shown = isOpen && counterUpgradeObj.Get() == obj;
    SwitchSpriteRenderer(obj, 2);
    if (shown) {
        ShowSelectImg(2);
        counterUpgradeSelectImgIndex = 2;
    }
    SelectSpriteIndex(obj, 2);
    // Passes true directly because the piece's own flag is set only on the next line; asking
    // ReturnIsMost here would still give the old answer and would also move the camera.
    if (shown) ShowPremiumButtons(true);
    SwitchIsMost(obj);
}

void CounterUpgradeManager::CloseAction() {
    engine::GameObject* obj = counterUpgradeObj.Get();
    // The piece goes back to its own stored look: the panel's last choice may belong to another piece.
    SwitchSpriteRenderer(obj, SwitchSpriteRendererIndex(obj));
    AfterUpgradeAction();
    CloseCounterUpgradePanel();
}

// --- markers and tips ---------------------------------------------------------------------------------------------

void CounterUpgradeManager::ShowSelectImg(int index) {
    // An index that matches no marker, such as -1, hides them all, which is how the panel clears
    // its selection.
    for (int i = 0; i < static_cast<int>(counterUpgradeSelectImgs.size()); ++i)
        SetActive(At(counterUpgradeSelectImgs, i), i == index);
}

void CounterUpgradeManager::SetActiveTipPanel(int index) {
    // Each list is walked over its own length, so a tip panel without a paired item, or the
    // reverse, is harmless.
    for (int i = 0; i < static_cast<int>(tipPanelList.size()); ++i) SetActive(At(tipPanelList, i), i == index);
    for (int i = 0; i < static_cast<int>(tipPanelItemList.size()); ++i) SetActive(At(tipPanelItemList, i), i == index);
}

void CounterUpgradeManager::OpenTip(engine::GameObject* obj) {
    for (const auto& item : counterUpgradeTipItemList)
        if (CounterUpgradeTipItem* tip = item.Get()) tip->SetFurnitureTip(obj);
}

// --- the piece ----------------------------------------------------------------------------------------------------

void CounterUpgradeManager::ChangeSprite(int index) {
    SwitchSpriteRenderer(counterUpgradeObj.Get(), index);
    ShowSelectImg(index);
}

void CounterUpgradeManager::SwitchSpriteRenderer(engine::GameObject* obj, int index) {
    const Kind* kind = FindKind(obj);
    FurnitureManager* piece = FurnitureOf(obj);
    const FurnitureSpriteManager* sprites = FurnitureSpriteManager::Instance();
    if (!kind || !piece || !sprites) return;
    // A piece outside levels 2 and 3 keeps its current sprites, so a preview can never draw a look
    // its level does not have.
    if (!HasLooks(piece) || index < 0 || index >= kLooks) return;
    const int level = piece->furnitureLevel;

    // The member pointer is read from the row first and then applied to the sprite manager, which
    // picks this kind's list. Look 1 at level 3 takes entry 1 + 3 = 4. An empty result leaves the
    // renderer unchanged instead of blanking the piece.
    const std::string look = FurnitureSpriteManager::LevelSprite(sprites->*kind->sceneSprites, level, index);
    if (engine::SpriteRenderer* renderer = piece->selfSpriteRender.Get(); renderer && !look.empty())
        renderer->sprite = look;

    auto* table = dynamic_cast<Table*>(piece);
    // Must come before the loop, since applying a null member pointer is undefined. Counters and
    // machines stop here, having no chair lists.
    if (!kind->chairSprites || !table) return;
    for (const auto& ref : table->chairs) {
        Chair* chair = ref.Get();
        if (!chair) continue;
        // Matters for the four-seat tables, whose facing chairs have a list of their own; the
        // other table kinds name the same list twice.
        const auto& list = chair->isFace ? sprites->*kind->faceChairSprites : sprites->*kind->chairSprites;
        const std::string chairLook = FurnitureSpriteManager::LevelSprite(list, level, index);
        if (engine::SpriteRenderer* renderer = chair->selfSpriteRenderer.Get(); renderer && !chairLook.empty())
            renderer->sprite = chairLook;
    }
}

std::vector<std::string> CounterUpgradeManager::SwitchFurnitureUISprite(engine::GameObject* obj) {
    const Kind* kind = FindKind(obj);
    const FurnitureSpriteManager* sprites = FurnitureSpriteManager::Instance();
    if (!kind || !sprites) {
        engine::Log::Error("没有找到对应UI图片");
        return {};
    }
    // Returns a copy of the whole list, covering both levels; the caller cuts out the three
    // entries for its level.
    return sprites->*kind->uiSprites;
}

bool CounterUpgradeManager::ReturnIsMost(engine::GameObject* obj) {
    FurnitureManager* piece = FurnitureOf(obj);
    if (!piece) return false;
    // Asking also moves the camera, so call this only for the piece the panel is showing. An
    // unknown piece returns before this, with the camera left where it is and the answer false.
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LooKAt(piece->cameraLookAtPoint.Get());
    return piece->isMost;
}

void CounterUpgradeManager::SwitchIsMost(engine::GameObject* obj) {
    if (FurnitureManager* piece = FurnitureOf(obj)) piece->SetIsMost(true);
}

void CounterUpgradeManager::SelectSpriteIndex(engine::GameObject* obj, int index) {
    FurnitureManager* piece = FurnitureOf(obj);
    // Uses the same limits as drawing a look, so an index is not stored for a piece that could not
    // show it.
    if (HasLooks(piece) && index >= 0 && index < kLooks) piece->spriteIndex = index;
}

int CounterUpgradeManager::SwitchSpriteRendererIndex(engine::GameObject* obj) {
    FurnitureManager* piece = FurnitureOf(obj);
    return piece ? piece->spriteIndex : 0;
}

}  // namespace gg
