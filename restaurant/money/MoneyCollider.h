#pragma once
// MoneyCollider: one money pile; its banknotes are its children. The player collects the whole value by walking
// onto a pile that shows at least one banknote.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace gg {

class MoneyCollider : public engine::Behaviour {
public:
    bool isPackCashDesk = false;
    bool isInitMoney = false;
    int moneyCount = 0;
    int maxMoneyCount = 80;
    int accumulatedMoney = 0;
    /// The money value of the piece the pile belongs to, as its save last restored it.
    int furnitureMoneyValue = 0;
    engine::Ref<engine::BoxCollider2D> collSelf;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

    int SaveMoney() const { return accumulatedMoney; }
    /// Restores a saved value: at most `maxMoneyCount` banknotes, and exactly `moneyValue` as the value.
    void RebuildMoney(int moneyValue);

private:
    bool CanCollect(const engine::Collider2D* other) const;
    void Collect();
    void CollectInitMoney();
};

}  // namespace gg
