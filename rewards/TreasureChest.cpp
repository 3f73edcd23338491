/*
 * Turns the week's draw count into a chest's sprite and click action, and pays or previews its
 * reward through the manager. RefreshChest recomputes the state from isGet, needCount and the
 * count it is given, so the other methods change isGet first and then call it. A click leads to
 * GetChest when the chest is ready and to ShowChest when it is still locked.
 */
#include "rewards/TreasureChest.h"

#include "engine/core/ObjectOps.h"
#include "rewards/ReWardManager.h"
#include "rewards/TreasureManager.h"

namespace gg {

void TreasureChest::RefreshChest(int count) {
    engine::Button* button = getBtn.Get();
    // Cleared before the branches, so repeated refreshes do not stack actions and a taken chest is
    // left with none.
    if (button) button->onClick.RemoveAllListeners();
    std::size_t look = 1;
    if (isGet) {
        isCanGet = false;
        look = 0;
    } else {
        isCanGet = count >= needCount;
        look = isCanGet ? 2 : 1;
        if (button) button->onClick.AddListener([this] { isCanGet ? GetChest() : ShowChest(); });
    }
    if (engine::Image* image = chestImage.Get())
        if (look < spriteList.size()) image->sprite = spriteList[look];
}

void TreasureChest::GetChest() {
    if (!isCanGet || isGet) return;
    TreasureManager* manager = treasureManager.Get();
    // Taken before it pays, so the save a payment makes already holds the taken chest.
    isGet = true;
    isCanGet = false;
    const std::vector<TreasureManager::Prize> prizes = TreasureManager::ParseRewards(reward);
    if (manager) {
        for (const TreasureManager::Prize& prize : prizes) manager->GetTreasureItem(prize.id, prize.amount);
        manager->ShowPrizes(prizes);
    }
    RefreshChest(manager ? manager->guaranteeWeekCount : 0);
}

void TreasureChest::ShowChest() {
    TreasureManager* manager = treasureManager.Get();
    if (!manager) return;
    if (engine::Transform* content = manager->showChestPartContent.Get()) {
        // Runs from the last child down, so the indices still to visit hold even if a destroyed
        // child leaves at once.
        for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
        ReWardManager* window = ReWardManager::Instance();
        for (const TreasureManager::Prize& prize : TreasureManager::ParseRewards(reward))
            if (RewordItem* cell =
                    window && window->treasureItemTemplate ? window->treasureItemTemplate(content) : nullptr)
                cell->SetTreasureItem(manager->GetItemSprite(prize.id), prize.amount);
    }
    manager->OpenChestPanel(needCount);
}

void TreasureChest::ResetChest() {
    // Must come before the refresh, which would otherwise take the opened branch again.
    isGet = false;
    RefreshChest(0);
}

}  // namespace gg
