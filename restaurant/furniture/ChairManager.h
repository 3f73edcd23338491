#pragma once
// Hands free chairs to arriving customers, separately for the burger area and the ice-cream area. A chair is free
// when its `isCanGo` is set and its table's object is active.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class Chair;
class Customer;

class ChairManager : public Singleton<ChairManager> {
public:
    std::vector<engine::Ref<Chair>> hamburgerChairList;
    std::vector<engine::Ref<Chair>> hamburgerFreeChairList;
    std::vector<engine::Ref<Chair>> iceCreamChairList;
    std::vector<engine::Ref<Chair>> iceCreamFreeChairList;
    /// Kept for the scene data; not used.
    std::vector<engine::Ref<Customer>> waitingChairCustomerList;

    void Start() override;

    /// A random free burger chair, marked taken; null when none is free.
    Chair* GetHamburgerFreeChair();
    Chair* GetIceCreamFreeChair();
    void RefreshHamburgerFreeChair();
    void RefreshIceCreamFreeChair();

    /// Where a chair registers; the manager is created on first use when the scene has none.
    static ChairManager* Ensure();
};

}  // namespace gg
