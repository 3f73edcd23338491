#pragma once
// Beside a table: the player brings burgers straight to the special guests (DaWeiWang) seated there, chair by
// chair, one per 1/60 s, each guest getting no more than it still wants. Other guests are served at the desk.
#include "engine/core/Ref.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

class Table;

class PutDownBurgerToTableCollider : public PutDownTrigger {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    engine::Ref<Table> table;

    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Routine IEPutDownBurgerToTable();

private:
    engine::RoutineHandle routine_;
};

}  // namespace gg
