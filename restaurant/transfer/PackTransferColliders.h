#pragma once
// The pack furniture's transfer triggers: burgers put on a pack table, boxes put on a pack cash desk, food put on the
// self-service shelf, and boxes taken from a pack table. All three run a routine from the player's entry that moves one
// item per 1/60 s.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

class PackCashDesk;
class PackTable;
class SelfPack;

class PutDownBurgerToPackTableCollider : public RoutinePutDownTrigger {
public:
    engine::Ref<PackTable> packTable;

    bool StartKind(int kind) const override;
    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;
    engine::Routine IEPutDownBurgerToCash() { return PutDownRoutine(); }
};

class PutDownPackBoxToPackCashCollider : public RoutinePutDownTrigger {
public:
    engine::Ref<PackCashDesk> packCashDesk;

    bool StartKind(int kind) const override;
    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;
    engine::Routine IEPutDownPackBoxToPackCash() { return PutDownRoutine(); }
};

/// Burgers or ice cream onto the shelf: the kind on top when the routine starts is the kind it puts down.
class PutDownProductToSelfPackCollider : public RoutinePutDownTrigger {
public:
    engine::Ref<SelfPack> selfPack;

    bool StartKind(int kind) const override;
    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    engine::Routine IEPutDownProductToSelfPack() { return PutDownRoutine(); }

private:
    int kind_ = -1;
};

/// Takes as many boxes as the player has room for when the routine starts; a step with no box left still takes its
/// time and only recomputes the table's status.
class TakePackBoxFromPackTableCollider : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    engine::Ref<PackTable> packTable;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    engine::Routine IETakePackBoxFromPackTable();

private:
    engine::RoutineHandle routine_;
};

}  // namespace gg
