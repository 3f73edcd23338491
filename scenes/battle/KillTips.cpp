/*
 * Builds the battle's kill counter and reward pop-up and attaches a look to the icons dropped by
 * zombies. BuildBattleKillTips fills a KillTipManager with its texts, stage styles and pop-up, and
 * gives it two functions that reach into the map's save. Two small behaviours do the work at run
 * time: one hides the pop-up after a delay, the other installs a callback on the zombie spawner
 * once the scene starts.
 */
#include "scenes/battle/KillTips.h"

#include <string>
#include <vector>

#include "battle/KillTipManager.h"
#include "battle/ZombieDropItem.h"
#include "battle/ZombieSpawner.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

using namespace engine;

namespace {

/// The reward pop-up closes itself a moment after it is shown.
class HideAfterShown : public Behaviour {
public:
    float seconds = 1.5f;
    // Every activation restarts the countdown. If the pop-up is hidden and shown again after one
    // second, the old timer is stopped first; otherwise it would close the new showing after only
    // half a second.
    void OnEnable() override {
        hide_.Stop();
        hide_ = ActionKit::Delay(seconds, [this] { gameObject()->SetActive(false); }).Start(this);
    }

private:
    ActionController hide_;
};

/// Gives every drop icon the spawner throws its flight, its look and its way back.
class DropIconHook : public Behaviour {
public:
    std::vector<std::string> sprites;
    // Waits for Start so that the deployment manager and its spawner can be set up first. If
    // either is missing at that moment, no callback is installed and it is not tried again.
    void Start() override {
        ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
        ZombieSpawner* spawner = zombies ? zombies->zombieSpawner.Get() : nullptr;
        if (!spawner) return;
        Ref<ZombieSpawner> pools(spawner);
        // The closure keeps its own copy of the sprite names and a Ref to the spawner, so it does
        // not depend on this component's fields later.
        spawner->showDropItem = [pools, list = sprites](GameObject* icon, int id) {
            if (!icon) return;
            auto* drop = icon->GetComponent<ZombieDropItem>();
            // Icons come back for reuse, so the component is added and filled only the first time;
            // on later throws only the drop id changes.
            if (!drop) {
                drop = icon->AddComponent<ZombieDropItem>();
                drop->itemIcon = icon->GetComponent<SpriteRenderer>();
                drop->itemSpriteList = list;
                drop->spawner = pools;
            }
            drop->SetDrop(id);
        };
    }
};

// Anchors and pivot all lie in the top right corner, so negative positions move inwards from it.
RectDef TopRight(Vector2 position, Vector2 size) {
    return {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = position, .size = size};
}

}  // namespace

void BuildBattleKillTips(const BattleRoots& roots) {
    GameObject* root = UIObject("KillTipManager", roots.canvas, TopRight({-16, -120}, {220, 160}));
    auto* tips = root->AddComponent<KillTipManager>();
    tips->text_KillAmount = MakeText("KillAmount", root->transform(), TopRight({0, 0}, {220, 70}),
                                     {.text = "X0", .fontSize = 36, .alignment = TextAnchor::MiddleRight});
    tips->text_KillTip = MakeText("KillTip", root->transform(), TopRight({0, -70}, {220, 40}),
                                  {.text = "", .fontSize = 22, .alignment = TextAnchor::MiddleRight});
    Localize(tips->text_KillTip.Get(), "BattleNormalTable", "1130");
    tips->killStageAmountList = {5, 15, 30};
    // Three thresholds split the kill count into four ranges, so the sizes and gradients need one
    // entry more than the thresholds. A count of 20, between 15 and 30, belongs to the third: size
    // 50.
    tips->killStageFontSizeList = {36, 42, 50, 60};
    tips->killStageGradientList = {{.top = {1, 1, 1, 1}, .bottom = {0.85f, 0.85f, 0.85f, 1}},
                                   {.top = {1, 0.95f, 0.5f, 1}, .bottom = {1, 0.7f, 0.2f, 1}},
                                   {.top = {1, 0.7f, 0.3f, 1}, .bottom = {1, 0.35f, 0.1f, 1}},
                                   {.top = {1, 0.45f, 0.45f, 1}, .bottom = {0.8f, 0.1f, 0.3f, 1}}};
    tips->text_KillAmount->gameObject()->SetActive(false);
    tips->text_KillTip->gameObject()->SetActive(false);

    GameObject* popup =
        MakeImage("KillRewardPanel", roots.canvas,
                  {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -300}, .size = {300, 90}},
                  "Deploy_Tip")
            ->gameObject();
    popup->AddComponent<HideAfterShown>();
    tips->rewardPanel = popup;
    tips->reward01 = MakeImage("Reward01", popup->transform(), Stretch(), "KillReward_Bonus")->gameObject();
    tips->reward02 = MakeImage("Reward02", popup->transform(), Stretch(), "KillReward_Streak")->gameObject();
    for (GameObject* go : {popup, tips->reward01.Get(), tips->reward02.Get()}) {
        // Keeps the pop-up from catching touches meant for what lies beneath it.
        go->GetComponent<Image>()->raycastTarget = false;
        go->SetActive(false);
    }

    auto* drops = GameObject::Create("ZombieDropIcons", roots.world->transform())->AddComponent<DropIconHook>();
    drops->sprites = {"Drop_Money", "Drop_Diamond", "Drop_Material_1", "Drop_Material_2", "Drop_Material_3"};

    // The save is looked up on each call, not captured, and the result is null while there is
    // none. Otherwise both functions return pointers into the save itself, so changes made through
    // them land there directly.
    tips->killStreakRewards = [] {
        UIMapManagerSave* save = UIMapManagerSave::Instance();
        return save ? &save->KillStreakRewards() : nullptr;
    };
    tips->canGetRewardAmount = [] {
        UIMapManagerSave* save = UIMapManagerSave::Instance();
        return save ? &save->canGetRewardAmount : nullptr;
    };
}

}  // namespace gg::scenes
