#pragma once
// One hired cashier: every frame it serves its counter by its kind, one item per interval while there is work (a
// customer and food at a cash desk, a car and boxes at a pack cash desk, waiting burgers at a pack table). It also
// clears a serving flag its counter has held for 5 s without a break, so a flag nobody cleared never stops it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SkeletonRenderer;
}  // namespace engine

namespace gg {

class CashDesk;
class CirCleCollider;
class PackCashDesk;
class PackTable;

enum class CasherType { CashDesk_Casher = 0, PackTable_Casher = 1, PackCashDesk_Casher = 2, None = -1 };

class Casher : public engine::Behaviour {
public:
    /// A counter's serving flag held this long is cleared.
    static constexpr float kStuckSeconds = 5;
    /// The packer packs no quicker than this.
    static constexpr float kMinPackInterval = 0.3f;

    engine::Ref<engine::SkeletonRenderer> casherSkeleton;
    engine::Ref<engine::Animator> anim;
    /// Which counter it serves; none until it is bound to one.
    CasherType casherType = CasherType::None;
    int index = 0;
    engine::Ref<CashDesk> cashDesk;
    engine::Ref<PackCashDesk> packCashDesk;
    engine::Ref<PackTable> packTable;
    float timeCashInterval = 0;
    float time = 0;
    float resetTime = 0;

    void Awake() override;
    void Update() override;

private:
    /// Counts toward `interval`; true in the frame the interval is reached.
    bool Count(float interval, CirCleCollider* marker);
    void Idle(CirCleCollider* marker);
    void ClearStuckFlag(bool& isCashing);
    void SetCollect(bool on);
};

}  // namespace gg
