#pragma once
// PlayerCollider: the player's own trigger. Standing empty-handed at a cash desk, a pack cash desk or a pack table
// arms a serving loop there; each loop hands over (or packs) one item per full interval the player stands still, the
// interval clock `time` being zeroed by every step the player walks. It also opens and closes the offices, enters the
// skin room and cleans toilets. Carrying items onto or off furniture is the furniture triggers' work, not this one's.
//
// A loop flag is set by the stay check and cleared only by the matching exit; while its stop test holds the loop
// idles with `time` at 0 and resumes by itself once a customer or car is back. Leaving any furniture trigger (one
// with a ColliderComp) stops every routine this component runs.
#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace gg {

class CashDesk;
class PackCashDesk;
class PackTable;
class PlayerAnimation;

class PlayerCollider : public engine::Behaviour {
public:
    /// Share of a pack table's `speed` one packing step takes.
    static constexpr float kPackIntervalShare = 0.25f;

    engine::Ref<PlayerAnimation> playerAnimation;
    /// Seconds the player has stood serving; zeroed on every physics step the player moves.
    float time = 0;
    bool isCashing = false;
    bool isPackCashing = false;
    bool isPackingBox = false;
    /// The furniture last stood at.
    engine::Ref<CashDesk> cashDesk;
    engine::Ref<PackCashDesk> packCashDesk;
    engine::Ref<PackTable> packTable;
    engine::ActionController toiletActionKit;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// The stay checks: arm a loop when the furniture behind `other` can be served.
    void CashDeskCheck(engine::Collider2D* other);
    void PackCashDeskCheck(engine::Collider2D* other);
    void PackTableCheck(engine::Collider2D* other);

private:
    void CashDeskLoop();
    void PackCashDeskLoop();
    void PackTableLoop();
    void PackTableExit(engine::Collider2D* other);
    void StartToiletCleaning(engine::Collider2D* other);
    void EnterSkinRoom();

    template <class Furniture>
    void Idle(Furniture& furniture);
    template <class Furniture, class Serve>
    void Tick(Furniture& furniture, float interval, int held, Serve serve);
    template <class Furniture>
    void SetServing(Furniture& furniture, bool serving);
    /// The cash-desk and pack-cash-desk exits.
    template <class Furniture>
    void LeaveSpot(engine::Collider2D* other, bool& loopArmed);
};

}  // namespace gg
