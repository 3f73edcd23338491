/*
 * Places cashiers one after another and ties each to a counter by its slot number. New hires,
 * cashiers owed by a restore and a full rebuild all go through `PlaceNext`, which takes a pooled
 * cashier and positions it, and then `SwitchFurniture`, which binds it. `currentCasherCount` is
 * the next free slot and `allCasherCount` the number hired; the rebuild uses the second to bring
 * back the first. `PlaceNext` reads the slot but leaves raising it to its caller, after the
 * binding.
 */
#include "actors/CasherManager.h"

#include "actors/Casher.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/PackSave.h"

namespace gg {

namespace {

/// Binds the counter: it leaves the waiters' lists, nobody is serving there, and its marker shows the cashier.
template <class Counter>
void Bind(Counter* counter) {
    // A cashier serves one kind of counter, so its other references are normally empty and are
    // skipped here.
    if (!counter) return;
    counter->isCreateCasher = true;
    counter->GetFurnitureStatusAndWaiter();
    counter->isCashing = false;
    CasherManager::ChangeCircleCollider(counter->circleCollider.Get());
}

}  // namespace

void CasherManager::Awake() {
    if (!cashSave) cashSave = engine::FindObjectOfType<CashSave>(true);
    if (!packSave) packSave = engine::FindObjectOfType<PackSave>(true);
}

void CasherManager::ChangeCasherCount() {
    // Counted before placing, so a hire stays on record even if the pool has no cashier to give; a
    // later `RebuildCasher` will try to place it again.
    ++allCasherCount;
    InitCasher();
}

Casher* CasherManager::PlaceNext() {
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* go = pools ? pools->GetObjectFromPoolWithName("Casher") : nullptr;
    Casher* casher = go ? go->GetComponent<Casher>() : nullptr;
    if (!casher) return nullptr;
    go->transform()->SetParent(transform());
    const auto slot = static_cast<std::size_t>(currentCasherCount);
    go->transform()->SetLocalPosition(slot < casherInitialPosition.size() ? casherInitialPosition[slot]
                                                                          : engine::Vector3{});
    // Must come before `SwitchFurniture`, which mirrors by negating the current x scale: a reused
    // cashier still at -1 would be flipped back to 1.
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetActive(true);
    casherList.emplace_back(casher);
    casher->index = currentCasherCount;
    return casher;
}

void CasherManager::InitCasher() {
    Casher* casher = PlaceNext();
    if (!casher) return;
    // Uses the slot that `PlaceNext` has just used for position and index, so the count may go up
    // only after this call.
    SwitchFurniture(currentCasherCount, *casher);
    ++currentCasherCount;
}

void CasherManager::SetAllCasherCount() {
    InitCasher();
    countDelay_.Stop();
    countDelay_ = engine::ActionKit::Delay(kCountDelay, [this] {
                      ++allCasherCount;
                      temporarySaveCasherCount = 1;
                  }).Start(this);
}

// Slots 1 and 2 are mirrored on every map, slot 0 on none, and slot 3 only when a loaded config
// says the map is not the hamburger one.
bool CasherManager::Mirrored(int index) {
    if (index == 1 || index == 2) return true;
    const AppConfig* cfg = AppConfig::Instance();
    return index == 3 && cfg && !cfg->isMap_Hamburger;
}

void CasherManager::SwitchFurniture(int index, Casher& casher) {
    // Without this check the default branch below would bind a fifth cashier to the pack table as
    // well.
    if (index < 0 || index >= kSlots) return;
    CashSave* desks = cashSave.Get();
    PackSave* packs = packSave.Get();
    switch (index) {
        case 0:
        case 3:
            // Slot 0 takes cash desk 0 and slot 3 takes cash desk 1.
            casher.cashDesk = desks ? desks->DeskAt(index == 0 ? 0 : 1) : nullptr;
            casher.casherType = CasherType::CashDesk_Casher;
            break;
        case 1:
            casher.packCashDesk = packs ? packs->PackCashDeskAt(0) : nullptr;
            casher.casherType = CasherType::PackCashDesk_Casher;
            break;
        default:
            casher.packTable = packs ? packs->PackTableAt(0) : nullptr;
            casher.casherType = CasherType::PackTable_Casher;
            break;
    }
    if (Mirrored(index)) {
        const engine::Vector3 s = casher.transform()->localScale();
        casher.transform()->SetLocalScale({-s.x, s.y, 0});
    }
    Bind(casher.cashDesk.Get());
    Bind(casher.packCashDesk.Get());
    Bind(casher.packTable.Get());
}

void CasherManager::ChangeCircleCollider(CirCleCollider* circleCollider) {
    if (!circleCollider) return;
    if (engine::SpriteRenderer* look = circleCollider->spriteRenderer.Get()) {
        look->sprite = circleCollider->inSprite;
        look->transform()->SetLocalScale({1, 1, 1});
    }
}

// Expects `currentCasherCount` to be 0 on entry: positions come from that count but counters from
// `i`, and the two agree only if they start together.
void CasherManager::RebuildCasher() {
    casherList.clear();
    for (int i = 0; i < allCasherCount; ++i) {
        Casher* casher = PlaceNext();
        // Stops at the first failure, so the placed cashiers fill the slots from 0 without a gap.
        if (!casher) break;
        SwitchFurniture(i, *casher);
        // `ChangeSkin` reaches only cashiers already in the list, so those placed here get the
        // open skin now.
        if (isOpenSecondSkin) ShowSecondSkin(*casher);
        ++currentCasherCount;
    }
}

void CasherManager::ChangeSkin(bool isOpen) {
    if (!isOpen) return;
    for (const auto& ref : casherList)
        if (Casher* casher = ref.Get()) ShowSecondSkin(*casher);
}

void CasherManager::ShowSecondSkin(Casher& casher) const {
    engine::SkeletonRenderer* skeleton = casher.casherSkeleton.Get();
    if (!skeleton || casherSkins.empty() || !casherSkins[0]) return;
    skeleton->skeletonDataAsset = casherSkins[0];
    // Forces a rebuild from the new asset; assigning the asset alone would leave the old skeleton
    // showing.
    skeleton->Initialize(true);
}

}  // namespace gg
