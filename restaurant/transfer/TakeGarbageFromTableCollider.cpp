#include "restaurant/transfer/TakeGarbageFromTableCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

void TakeGarbageFromTableCollider::Awake() {
    const engine::Transform* parent = transform()->parent();
    const engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) table = grand->gameObject()->GetComponent<Table>();
}

void TakeGarbageFromTableCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!PutDownTrigger::IsPlayer(other)) return;
    StopCoroutine(routine_);
    routine_ = StartCoroutine(IETakeGarbageFromTable());
}

void TakeGarbageFromTableCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!PutDownTrigger::IsPlayer(other)) return;
    StopCoroutine(routine_);
}

engine::Routine TakeGarbageFromTableCollider::IETakeGarbageFromTable() {
    // The carrying limit is not tested here: garbage may be carried past it, and the table checks the kind on top.
    Table* t = table.Get();
    if (t && t->garbageCount > 0 && t->isCanClean) t->TakeGarbage();
    co_return;
}

}  // namespace gg
