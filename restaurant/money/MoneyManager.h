#pragma once
// MoneyManager: lays banknotes on money piles and computes what a sale adds to a pile. A pile shows at most
// `maxMoneyCount` banknotes while its value keeps growing, and a restored pile lays at most that many whatever the
// saved value, so a large value never floods the scene with objects.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class MoneyCollider;

class MoneyManager : public Singleton<MoneyManager> {
public:
    /// The collect effect: shown at the start, flying to money03, lighting up there.
    engine::Ref<engine::GameObject> money01;
    engine::Ref<engine::GameObject> money02;
    engine::Ref<engine::GameObject> money03;
    int accumulatedBurgerPriceBase = 0;
    int accumulatedBoxPriceBase = 0;
    int sceneIndex = 0;

    /// A sale: lays up to `addCount` banknotes on the pile at `moneyCreateTran` and adds
    /// (addValue + baseMoneyValue × scene + bonus) × (2 for a VIP) to its value.
    void CreateMoney(int addCount, engine::Transform* moneyCreateTran, int addValue, int baseMoneyValue, bool isVip);
    /// Lays up to `addCount` banknotes and adds exactly `addValue`.
    void RebuildMoney(int addCount, engine::Transform* moneyCreateTran, int addValue);
    /// Local position of banknote `allCount` (0-based) in a pile.
    static engine::Vector3 CalculateMoneyTran(int allCount);
    /// Plays the collect effect from the world position `targetPos`.
    void MoneyAnim(const engine::Vector3& targetPos);

private:
    void LayNotes(int addCount, MoneyCollider* pile);
};

}  // namespace gg
