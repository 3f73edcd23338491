/*
 * Takes payment for a panel on the floor and carries out what was bought. SetCreatePanelDetails
 * fills the fields from layout text, GaveMoneyToPanel works startMoney down, and at 0 Complete
 * switches an object on or calls SwitchUpgradeType, then adds stars and sees to the panel's
 * removal. EnsureCreated has to run before anything reads endSize or startAction, so configuration
 * and the bar calculation both call it first. The price drops only after Charge has confirmed that
 * the player paid.
 */
#include "progression/CreatePanelManager.h"

#include <algorithm>
#include <optional>

#include "actors/PlayerController.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/DataChange.h"
#include "data/DataRows.h"
#include "data/GlobalData.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/StartAction.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/CashSaveData.h"
#include "restaurant/save/TableSave.h"
#include "restaurant/save/TableSaveData.h"

namespace gg {

using DataCollection::DataChange;

namespace {

// Reads as 0 when there is no GlobalData, so a tick then charges nothing.
int PlayerMoney() {
    GlobalData* global = GlobalData::Instance();
    return global ? global->GetMoney() : 0;
}

/// Layout numbers are text; one that does not read keeps `current`.
int ReadNumber(const std::string& text, int current, const std::string& panel, const char* field) {
    // A readable 0 is taken as a value; the fallback is only for text that does not parse.
    if (std::optional<int> value = DataChange::TryStringReturnInt(text)) return *value;
    engine::Log::Warn("[CreatePanelManager] {}: {} \"{}\" is not a number", panel, field, text);
    return current;
}

void SetActive(engine::GameObject* obj, bool value) {
    if (obj) obj->SetActive(value);
}

// The kinds that are looked up in the table save. The match is exact, so a new table kind has to
// be added here before SwitchUpgradeType can raise it.
bool IsTableKind(const std::string& kind) {
    for (const char* k : {"Table", "TableTwo", "TableFour", "Sofa", "HighTable", "IceTableTwo", "IceTableFour",
                          "IceSofa", "IceHighTable"})
        if (kind == k) return true;
    return false;
}

}  // namespace

void CreatePanelManager::Awake() {
    EnsureCreated();
}

void CreatePanelManager::EnsureCreated() {
    // The loader configures panels that start hidden, before they ever wake: the creation steps run once, first.
    if (created_) return;
    created_ = true;
    if (engine::SpriteRenderer* line = panelLine.Get()) {
        // The full size has to be read before the height is set to 0. A second run would store 0
        // as the full height and the bar could never grow again, hence the created_ guard.
        endSize = line->size;
        line->size = {line->size.x, 0};
    }
    if (isNeedCollision && transform()->childCount() > 5)
        if (engine::Transform* sixth = transform()->GetChild(5)) sixth->gameObject()->SetActive(true);
    // Stays empty on a panel without this component, and Complete then removes the panel itself.
    startAction = gameObject()->GetComponent<StartAction>();
}

void CreatePanelManager::ShowMoney(int amount) const {
    if (engine::Text* text = moneyText.Get()) text->text = DataCollection::StringUtils::FormatCurrency(amount, 1);
}

void CreatePanelManager::SetCreatePanelDetails(int id, const std::string& InstantiateType,
                                               const std::string& ConstMoney, int StartMoney,
                                               const std::string& ObjName, engine::Transform* ObjTransformParent,
                                               const std::string& IsAddStartCount, const std::string& AddStartCount,
                                               const std::string& IsLookAt, const std::string& LookAtStatus,
                                               const std::string& LookAtObjectName, const std::string& SetActiveObj,
                                               const std::string& UpgradeType, const std::string& UpgradeTypeIndex) {
    EnsureCreated();
    ID = id;
    // This type uses AddStartCount as plain label text. It returns before the price, target and
    // step fields, which keep the values they had.
    if (InstantiateType == "Panel-UnLock") {
        if (engine::Text* text = moneyText.Get()) text->text = AddStartCount;
        return;
    }
    const std::string& panel = gameObject()->name();
    constMoney = ReadNumber(ConstMoney, constMoney, panel, "ConstMoney");
    // A nonzero StartMoney is the amount still owed. 0 stands for no partial payment, so the panel
    // starts at the full price, and the bar needs no sizing because creation left its height at 0.
    if (StartMoney != 0) {
        startMoney = StartMoney;
        CalculatePanelLineSize();
    } else {
        startMoney = constMoney;
        ShowMoney(constMoney);
    }
    objName = ObjName;
    objTransformParent = ObjTransformParent;
    upgradeType = UpgradeType;
    isAddStartCount = DataChange::StringReturnBool(IsAddStartCount);
    addStartCount = ReadNumber(AddStartCount, addStartCount, panel, "AddStartCount");
    upgradeTypeIndex = ReadNumber(UpgradeTypeIndex, upgradeTypeIndex, panel, "UpgradeTypeIndex");
    if (StartAction* step = startAction.Get()) {
        step->isLookAt = DataChange::StringReturnBool(IsLookAt);
        step->lookAtStatus = DataChange::GetLookAtStatus(LookAtStatus);
        step->lookAtObjectName = LookAtObjectName;
        step->setActiveObj = SetActiveObj;
    }
}

void CreatePanelManager::CalculatePanelLineSize() {
    EnsureCreated();
    ShowMoney(startMoney);
    engine::SpriteRenderer* line = panelLine.Get();
    if (!line) return;
    // A price of 0 would divide by zero: such a panel counts as paid.
    const float paid = constMoney > 0 ? 1.0f - static_cast<float>(startMoney) / static_cast<float>(constMoney) : 1.0f;
    // Only the height changes. With 50 of 200 still owed, paid is 0.75, so a bar 4 units tall is
    // drawn 3 units tall.
    line->size = {line->size.x, endSize.y * paid};
}

// Judges success by comparing the balance before and after the HUD call, so a charge that did not
// take effect returns false. UpdateMoneyText takes a change, not a total, hence the minus sign.
bool CreatePanelManager::Charge(int amount) {
    const int before = PlayerMoney();
    HudLink::UpdateMoneyText(-amount);
    return PlayerMoney() == before - amount;
}

// Writes the price still owed under the panel's object name for the active scene, marked as active
// and not destroyed. Without an AppConfig nothing is written and the payment simply goes on.
void CreatePanelManager::SaveRemaining() const {
    AppConfig* config = AppConfig::Instance();
    if (!config) return;
    DataCollection::InitialDataDetailsJson row;
    row.Name = gameObject()->name();
    row.IsActive = "1";
    row.IsDestroy = "0";
    row.StartMoney = std::to_string(startMoney);
    config->SetInitialDataDetailsJson(engine::SceneManager::GetActiveScene().buildIndex(), row);
}

void CreatePanelManager::GaveMoneyToPanel(float time) {
    const int held = PlayerMoney();
    // A tick is the full price divided by 25, rounded down, and at least 1. A price of 210 gives
    // 8, so it takes 26 full ticks and a last one of 2; a price of 20 would give 0 and is raised
    // to 1.
    money = std::max(constMoney / kTicksPerPrice, 1);
    // A player who holds less than a full tick pays one unit per tick: with 5 held and a tick of
    // 8, five more ticks still get through.
    if (held - money < 0) money = 1;
    if (held >= 1 && held >= money) {
        DailyResourceManager* carried = DailyResourceManager::Instance();
        // Strictly less: with 8 owed and a tick of 8 the else branch takes the payment and brings
        // the price to 0 there.
        if (startMoney - money < 0) {
            // Less than one tick remains: the rest is charged exactly.
            if (!Charge(startMoney)) return;
            startMoney = 0;
            if (carried) carried->GiveMoney(giveMoneyPoint.Get(), time);
        } else {
            if (!Charge(money)) return;
            startMoney -= money;
            CalculatePanelLineSize();
            SaveRemaining();
            if (carried) carried->GiveMoney(giveMoneyPoint.Get(), time);
        }
    }
    // Stands outside the payment block, so a panel that already owes 0 completes on its next tick
    // even when the player has no money.
    if (startMoney != 0) return;
    Complete();
}

void CreatePanelManager::Complete() {
    // Paid money and what it built are kept even if the process dies before the next save moment.
    SaveLoadManager::RequestSave();
    if (PlayerController* player = PlayerController::Instance())
        if (ArrowRotation* arrowRotation = player->arrowRotation.Get()) arrowRotation->isOpenArrow = true;
    // A copy, not a reference, because it is handed to a registry call after which this object may
    // no longer exist.
    const std::string panel = gameObject()->name();
    // A panel without a parent skips both the upgrade and the switch-on, but the stars and the
    // removal below still follow.
    if (!objTransformParent) {
        objTransformParent = transform();
    } else if (objName == "CounterUpgrade") {
        // The last argument is false when the panel's name contains "-3" anywhere, so a name
        // ending in "-30" counts as well.
        SwitchUpgradeType(upgradeType, upgradeTypeIndex, panel.find("-3") == std::string::npos);
    } else {
        HudLink::SetHudFlag(HudFlag::FirstPanel, false);
        if (AllObjectManager* objects = AllObjectManager::Instance()) objects->SetGameObjectActive(objName, isNeedTip);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayCreateFurnitureSound();
    }
    if (isAddStartCount) HudLink::AddStarsWithBar(addStartCount, panel.find("Panel-CreateSkin") == std::string::npos);
    if (StartAction* step = startAction.Get()) {
        // The panel has to stay alive for its step, so the direct removal below is skipped.
        step->StartLookAt(true);
        return;
    }
    // Held as a Ref so that, after the registry call, it can tell whether the object is still
    // there.
    const engine::Ref<engine::GameObject> self = gameObject();
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->RemoveNowObjectListWithName(panel);
    // A paid panel the registry does not list must not stay on the floor to be paid again.
    if (engine::GameObject* left = self.Get()) engine::Destroy(left);
}

// Finds the piece by kind and index, raises its level, refreshes the stats that depend on it and
// opens the upgrade panel. A kind or index that leads to no piece changes nothing, although the
// sound has already played. The level must go up before the stats are read, because the getters
// take it as an argument.
void CreatePanelManager::SwitchUpgradeType(const std::string& name, int index, bool addCasher) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUpgradeSound();
    CounterUpgradeManager* upgrade = CounterUpgradeManager::Instance();
    // This and the other lambdas that use the manager check it for null, so the piece is still
    // raised when there is no CounterUpgradeManager.
    auto panelOn = [upgrade] {
        if (upgrade) SetActive(upgrade->counterUpgradePanel.Get(), true);
    };
    auto starsPending = [upgrade] {
        if (upgrade) upgrade->isAddStarCount = true;
    };
    auto casherPending = [upgrade, addCasher] {
        if (upgrade && addCasher) upgrade->isAddCasher = true;
    };
    auto openCounter = [](FurnitureManager& piece) {
        if (CounterCollider* counter = piece.counterCollider.Get()) counter->isOpenCounter = true;
    };
    // Speed follows the piece's current look, while the money value is read with the look flag set
    // to false. Call it only after the level has been raised.
    auto values = [](FurnitureManager& piece) {
        piece.speed = piece.GetSpeed(piece.furnitureName, piece.furnitureLevel, piece.isMost);
        piece.moneyValue = piece.GetMoneyValue(piece.furnitureName, piece.furnitureLevel, false);
    };
    // Does not refresh the stats; the caller has to recompute them from the new level.
    auto raise = [&](FurnitureManager& piece) {
        SetActive(piece.particle_Up.Get(), true);
        ++piece.furnitureLevel;
        openCounter(piece);
        starsPending();
    };

    if (IsTableKind(name)) {
        TableSaveData* data = TableSaveData::Instance();
        TableSave* save = data ? data->tableSave.Get() : nullptr;
        Table* table = save ? save->TableAt(index) : nullptr;
        if (!table) return;
        SetActive(table->particle_Up.Get(), true);
        // A table at level 0 is treated as level 1 before the raise, so its first upgrade ends at
        // 2.
        if (table->furnitureLevel == 0) table->furnitureLevel = 1;
        ++table->furnitureLevel;
        openCounter(*table);
        values(*table);
        starsPending();
        table->FirstOpenCounterUpgradePanel();
        panelOn();
    } else if (name == "Cash" || name == "ICash") {
        CashSaveData* data = CashSaveData::Instance();
        CashSave* save = data ? data->cashSave.Get() : nullptr;
        CashDesk* desk = save ? save->DeskAt(index) : nullptr;
        if (!desk) return;
        SetActive(desk->particle_Up.Get(), true);
        starsPending();
        // Cash desks are the only kinds that act on addCasher; the other branches ignore it.
        casherPending();
        ++desk->furnitureLevel;
        openCounter(*desk);
        panelOn();
        values(*desk);
        desk->FirstOpenCounterUpgradePanel();
    } else if (name == "HamburgerMachine" || name == "IceCreamMachine") {
        BurgerMachineSaveData* data = BurgerMachineSaveData::Instance();
        BurgerMachineSave* save = data ? data->burgerMachineSave.Get() : nullptr;
        HamburgerMachine* machine = save ? save->MachineAt(index) : nullptr;
        if (!machine) return;
        raise(*machine);
        panelOn();
        machine->speed = machine->GetSpeed(machine->furnitureName, machine->furnitureLevel, machine->isMost);
        machine->capacity = machine->GetCapacity(machine->furnitureName, machine->furnitureLevel, machine->isMost);
        // The text is hidden once the new capacity covers the present count, and left as it is
        // while the count is still higher.
        if (machine->capacity >= machine->currentCount) SetActive(machine->maxText.Get(), false);
        machine->isCreating = true;
        machine->FirstOpenCounterUpgradePanel();
    } else if (name == "PackCashDesk" || name == "PackTable") {
        // The pack counters keep no save list in this build, so there is no entry to raise.
        engine::Log::Warn("[CreatePanelManager] no {} {} to upgrade", name, index);
    }
}

// Both faces are needed. With one missing nothing moves, so the visible face is not shrunk away
// with nothing to take its place.
void CreatePanelManager::SwapFaces(engine::GameObject* from, engine::GameObject* to) {
    if (!from || !to) return;
    // The callback runs after the shrink, when the panel may already be destroyed, so it holds
    // Refs and checks each one instead of keeping raw pointers.
    const engine::Ref<engine::GameObject> hide = from;
    const engine::Ref<engine::GameObject> show = to;
    engine::DOScale(from->transform(), engine::Vector3{}, kFaceTime).OnComplete([hide, show] {
        if (engine::GameObject* h = hide.Get()) h->SetActive(false);
        if (engine::GameObject* g = show.Get()) {
            g->SetActive(true);
            // Set to zero before the second tween, so the face grows from nothing and not from its
            // last size. The whole swap takes two tweens of 0.25 s, half a second in all.
            g->transform()->SetLocalScale({});
            engine::DOScale(g->transform(), engine::Vector3{1, 1, 0}, kFaceTime);
        }
    });
}

void CreatePanelManager::SwitchAD() {
    SwapFaces(obj_Money.Get(), obj_AD.Get());
}

void CreatePanelManager::SwitchMoney() {
    SwapFaces(obj_AD.Get(), obj_Money.Get());
}

}  // namespace gg
