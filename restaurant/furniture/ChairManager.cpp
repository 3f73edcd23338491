/*
 * Picks a random free chair for a customer. Both Get methods rebuild their free list from the
 * registered chairs right before Take draws from it, so a chair is judged by its current flags and
 * not by an earlier refresh.
 */
#include "restaurant/furniture/ChairManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/Table.h"

namespace gg {

namespace {

void Refresh(const std::vector<engine::Ref<Chair>>& all, std::vector<engine::Ref<Chair>>& free) {
    free.clear();
    for (const auto& c : all)
        if (c && c->isCanGo && c->table && c->table->gameObject()->activeSelf()) free.push_back(c);
}

// Needs a list that was just rebuilt, since it uses the drawn entry without testing it. The entry
// also stays in the list; clearing isCanGo is what keeps the chair out of the next refresh.
Chair* Take(std::vector<engine::Ref<Chair>>& free) {
    if (free.empty()) return nullptr;
    Chair* c = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))].Get();
    c->isCanGo = false;
    c->isFull = true;
    return c;
}

}  // namespace

void ChairManager::Start() {
    RefreshHamburgerFreeChair();
}

void ChairManager::RefreshHamburgerFreeChair() {
    Refresh(hamburgerChairList, hamburgerFreeChairList);
}
void ChairManager::RefreshIceCreamFreeChair() {
    Refresh(iceCreamChairList, iceCreamFreeChairList);
}

Chair* ChairManager::GetHamburgerFreeChair() {
    RefreshHamburgerFreeChair();
    return Take(hamburgerFreeChairList);
}

Chair* ChairManager::GetIceCreamFreeChair() {
    RefreshIceCreamFreeChair();
    return Take(iceCreamFreeChairList);
}

ChairManager* ChairManager::Ensure() {
    if (ChairManager* m = Instance()) return m;
    return engine::GameObject::Create("ChairManager")->AddComponent<ChairManager>();
}

}  // namespace gg
