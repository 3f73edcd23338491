/*
 * Lays pooled banknotes as children of a pile and raises the pile's money value, two things kept
 * apart: the notes stop at the pile's limit while the value takes the full amount. A sale and a
 * restore share the same note-laying step and differ in the value, since a sale adds scene, office
 * and skin parts and a restore adds its number as given. The collect effect is separate and runs
 * on three preset objects through a tween and two delays.
 */
#include "restaurant/money/MoneyManager.h"

#include <algorithm>
#include <string>

#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/save/SkinSave.h"
#include "engine/action/ActionKit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "restaurant/money/Money.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg {

// Two columns, four rows, then a new layer every eight notes, lifted by 0.06. For n = 13 the odd
// number gives x = 0.25, the layer is 13 / 8 = 1 and the row is 5 / 2 = 2, so y = 0.06 + 0.5 -
// 0.38 = 0.18.
engine::Vector3 MoneyManager::CalculateMoneyTran(int n) {
    const float x = n % 2 == 0 ? -0.25f : 0.25f;
    const float y = static_cast<float>(n / 8) * 0.06f + static_cast<float>((n % 8) / 2) * 0.25f - 0.38f;
    return {x, y, 0};
}

void MoneyManager::LayNotes(int addCount, MoneyCollider* pile) {
    PoolsManager* pools = PoolsManager::Instance();
    if (!pools || !pile) return;
    engine::Transform* parent = pile->transform();
    // Never more notes than the pile can show: a note beyond the limit is not even taken from the pool.
    const int room = std::max(0, pile->maxMoneyCount - parent->childCount());
    // With 78 children and a limit of 80, a request for 5 lays 2; a negative request lays none.
    const int lay = std::min(std::max(addCount, 0), room);
    for (int i = 0; i < lay; ++i) {
        engine::GameObject* note = pools->GetObjectFromPoolWithIndex(2);
        if (!note) return;
        note->transform()->SetParent(parent, false);
        // Read after SetParent, so it already includes this note: the first note gets moneyIndex 1
        // but position 0.
        const int count = parent->childCount();
        note->transform()->SetLocalPosition(CalculateMoneyTran(count - 1));
        Money* money = note->GetComponent<Money>();
        if (!money) money = note->AddComponent<Money>();
        money->moneyIndex = count;
        pile->moneyCount += 1;
        note->SetName("Money" + std::to_string(count));
        if (auto* renderer = note->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSortingLayerName("Instance");
            renderer->sortingOrder = count / 8;
        }
        note->SetActive(true);
    }
}

void MoneyManager::CreateMoney(int addCount, engine::Transform* moneyCreateTran, int addValue, int baseMoneyValue,
                               bool isVip) {
    MoneyCollider* pile = moneyCreateTran ? moneyCreateTran->gameObject()->GetComponent<MoneyCollider>() : nullptr;
    if (!pile) {
        engine::Log::Warn("[MoneyManager] no money pile at the sale's point; the sale is lost");
        return;
    }
    sceneIndex = engine::SceneManager::GetActiveScene().buildIndex();
    const int office = static_cast<int>(HudLink::OfficeUpgradeBonuses().moneyValue);
    const SkinSave* skin = SkinSave::Instance();
    const AppConfig* config = AppConfig::Instance();
    const int sceneMoney = config ? config->sceneMoneyValue : 0;
    // Without a skin save or a config the product is 0 and only the office part remains.
    accumulatedBurgerPriceBase = office + (skin ? skin->cumulative_Price_Burger : 0) * sceneMoney;
    accumulatedBoxPriceBase = office + (skin ? skin->cumulative_Price_Package : 0) * sceneMoney;
    LayNotes(addCount, pile);
    const int bonus = pile->isPackCashDesk ? accumulatedBoxPriceBase : accumulatedBurgerPriceBase;
    // The VIP factor covers the bonus too: addValue 10, baseMoneyValue 5, scene 2 and bonus 3 give
    // 23, or 46 for a VIP.
    pile->accumulatedMoney += (addValue + baseMoneyValue * sceneIndex + bonus) * (isVip ? 2 : 1);
}

// Adds to the value already on the pile instead of replacing it, so a second call with the same
// number counts it twice.
void MoneyManager::RebuildMoney(int addCount, engine::Transform* moneyCreateTran, int addValue) {
    MoneyCollider* pile = moneyCreateTran ? moneyCreateTran->gameObject()->GetComponent<MoneyCollider>() : nullptr;
    if (!pile) return;
    LayNotes(addCount, pile);
    pile->accumulatedMoney += addValue;
}

void MoneyManager::MoneyAnim(const engine::Vector3& targetPos) {
    engine::GameObject* start = money01.Get();
    engine::GameObject* flying = money02.Get();
    engine::GameObject* end = money03.Get();
    if (!start || !flying || !end) return;
    start->transform()->SetPosition(targetPos);
    flying->transform()->SetPosition(targetPos);
    start->SetActive(true);
    flying->SetActive(true);
    const engine::Vector3 goal = end->transform()->position();
    engine::Ref<engine::GameObject> flyingRef = flying;
    engine::Ref<engine::GameObject> endRef = end;
    engine::Ref<engine::GameObject> startRef = start;
    // Ends a flight left over from an earlier call, so two tweens don't pull the same transform.
    engine::DOKill(flying->transform());
    engine::DOMove(flying->transform(), {goal.x, goal.y, 0}, 0.8f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, flyingRef, endRef] {
            if (engine::GameObject* f = flyingRef.Get()) f->SetActive(false);
            engine::GameObject* e = endRef.Get();
            if (!e) return;
            e->SetActive(true);
            // The reference is resolved again when the delay ends, because the object may have
            // been destroyed in the meantime.
            engine::ActionKit::Delay(0.2f, [endRef] {
                if (engine::GameObject* g = endRef.Get()) g->SetActive(false);
            }).Start(this);
        });
    engine::ActionKit::Delay(0.5f, [startRef] {
        if (engine::GameObject* g = startRef.Get()) g->SetActive(false);
    }).Start(this);
}

}  // namespace gg
