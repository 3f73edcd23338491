/*
 * Keeps the pile of packed boxes at a desk and hands it box by box to the car.
 * PutDownPackedBoxFrom flies a pooled box onto the pile; TakePackedBox flies the top one into the
 * car, counts down the car's packages and creates the money. packedBoxStack and packBoxCount
 * describe the same pile and have to change together. A box put down or taken then refreshes the
 * empty sign and the save component's list of desks that offer a waiter a job.
 */
#include "restaurant/furniture/PackCashDesk.h"

#include <algorithm>
#include <string>

#include "actors/Car.h"
#include "actors/Waiter.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/furniture/ItemStack.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/PackSave.h"

namespace gg {

namespace {

/// The build panel of the second burger machine, which the first box handed over opens.
constexpr const char* kSecondMachinePanel = "Panel-CreateBurgerMachine02";

bool Hospital() {
    const AppConfig* cfg = AppConfig::Instance();
    return cfg && cfg->isMap_Hospital;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void PackCashDesk::Awake() {
    RegisterWithSave(packSave, this, "PackCashDesk");
    if (!moneyCollider) moneyCollider = gameObject()->GetComponentInChildren<MoneyCollider>(true);
}

void PackCashDesk::Start() {
    if (isFirstCreate) {
        speed = 2;
        moneyValue = 1;
        furnitureLevel = 1;
        PlayAnimation(gameObject());
    }
    ShowNoFoodSign();
}

void PackCashDesk::PutDownPackedBox(engine::Transform* initialTrans, bool isTip) {
    PutDownPackedBoxFrom(initialTrans ? initialTrans->position() : transform()->position(), isTip);
}

void PackCashDesk::PutDownPackedBoxFrom(const engine::Vector3& from, bool isTip) {
    // With kMaxItems boxes on the pile the call is refused, and the tip step below is then not
    // used up either.
    if (packBoxCount > kMaxItems - 1 || !packBoxTransform) return;
    if (isFirstTip && isTip) {
        if (Hospital()) {
            Show(arrow1, false);
            Show(arrow2, true);
            HudLink::UpdateTip("0012");
        }
        isFirstTip = false;
    }
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* box = pools ? pools->GetObjectFromPoolWithName("PackBox") : nullptr;
    if (!box) return;
    box->transform()->SetParent(packBoxTransform);
    // Set in world space after the parent, so the flight starts at the given point and ends at a
    // slot local to the pile.
    box->transform()->SetPosition(from);
    box->transform()->SetLocalScale({1, 1, 1});
    SetGroupOrder(box, packBoxTransform->childCount() - 1);
    const engine::Vector3 end = BoxPosition(packBoxTransform->childCount() - 1);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(box, end.x, end.y, end.z, kFlightSeconds, {}, {}, {});
    packedBoxStack.emplace_back(box);
    ++packBoxCount;
    UpdateAllPackCashDesks();
    ShowNoFoodSign();
}

void PackCashDesk::TakePackedBox(engine::Transform* endTrans, bool isTip) {
    if (isSecondTip && isTip) {
        Show(arrow2, false);
        Show(arrow1, false);
        isSecondTip = false;
        // Cleared as well, so that a later PutDownPackedBoxFrom does not bring the arrows back.
        isFirstTip = false;
        HudLink::UpdateTip("9999");
        if (Hospital()) HudLink::ActivatePanel(kSecondMachinePanel);
        HudLink::LookAtObject(kSecondMachinePanel);
    }
    Car* c = car.Get();
    if (!c || c->packageCount <= 0) return;
    // The box leaves the pile now; it goes back to its pool when it lands in the car.
    if (engine::GameObject* box = endTrans ? PopLive(packedBoxStack) : nullptr) {
        // Parented first, because the flight ends at the local origin and therefore at endTrans,
        // even if that moves on the way.
        box->transform()->SetParent(endTrans);
        // The landing runs later. This handle turns empty if the box is destroyed during the
        // flight, where a raw pointer would dangle.
        const engine::Ref<engine::GameObject> moving(box);
        DataCollection::ObjectDoLocalPath::DoLocalPosition(box, 0, 0, 0, kFlightSeconds, {}, {}, [moving] {
            if (engine::GameObject* b = moving.Get())
                if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(b);
        });
        packBoxCount = std::max(0, packBoxCount - 1);
        --c->packageCount;
        // Level 1 passes 0 instead of moneyValue. For a premium level 3 desk in the scene with
        // build index 2, GetMoneyValue gives 6 * 2 = 12, and that is passed once SetIsMost has
        // stored it.
        if (MoneyManager* money = MoneyManager::Instance())
            money->CreateMoney(kNotesPerBox, createMoneyPoint.Get(), furnitureLevel > 1 ? moneyValue : 0, kBoxBaseValue,
                               c->carType == CarType::Vip);
        ShowNoFoodSign();
    }
    isCashing = false;
    UpdateAllPackCashDesks();
}

void PackCashDesk::GetFurnitureStatusAndWaiter() {
    PackSave* save = packSave.Get();
    if (!save) return;
    // All five conditions must hold; a desk that fails one is taken off the list. activeSelf looks
    // at the desk's own switch, not at its parents'.
    if (car && packBoxCount > 0 && !isCreateCasher && gameObject()->activeSelf() && !payPackBoxWaiter)
        JoinList(save->InteractivePackCashDeskList, this);
    else
        LeaveList(save->InteractivePackCashDeskList, this);
}

void PackCashDesk::RebuildHamburger(int count) {
    if (!packBoxTransform) return;
    // Runs from the last child down, so the indexes still to visit stay valid even if a child
    // leaves the parent at once.
    for (int i = packBoxTransform->childCount() - 1; i >= 0; --i)
        engine::Destroy(packBoxTransform->GetChild(i)->gameObject());
    packBoxCount = 0;
    packedBoxStack.clear();
    PoolsManager* pools = PoolsManager::Instance();
    for (int i = 0; i < count && pools; ++i) {
        engine::GameObject* box = pools->GetObjectFromPoolWithName("PackBox");
        if (!box) break;
        box->transform()->SetLocalScale({1, 1, 0});
        box->transform()->SetParent(packBoxTransform);
        box->transform()->SetLocalPosition(BoxPosition(i));
        SetGroupOrder(box, packBoxTransform->childCount() - 1);
        packedBoxStack.emplace_back(box);
        // Counted per box rather than set to count, so the number stays right when the pool runs
        // out early.
        ++packBoxCount;
    }
    ShowNoFoodSign();
}

void PackCashDesk::RebuildSprite() {
    FurnitureSpriteManager::ShowLevelSprite(&FurnitureSpriteManager::packCashDeskSprites, selfSpriteRender.Get(),
                                            furnitureLevel, spriteIndex);
}

// Reads packBoxCount, so it has to run after the count has changed.
void PackCashDesk::ShowNoFoodSign() {
    Show(obj_NoFoodSign, packBoxCount == 0);
}

void PackCashDesk::UpdateAllPackCashDesks() {
    if (PackSave* save = packSave.Get()) save->UpdatePackCashDeskStatus();
}

}  // namespace gg
