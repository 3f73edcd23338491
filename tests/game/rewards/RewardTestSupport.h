#pragma once
// A small world for the reward features: fixture tables, the advert layer with its desktop stand-in, the resource
// store, the maps, and a HUD that keeps the money and diamonds it is given. The whole game's wiring of the same
// features is tested in RewardsGameTest. Also what the running game's reward tests read the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"
#include "progression/MapManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/RewardLinks.h"
#include "rewards/StarPass.h"
#include "rewards/save/UIMapManagerSave.h"
#include "sdk/ADManager.h"

namespace gg::testing {

/// A reward cell with its amount, icons and the two blueprint marks.
inline RewordItem* Cell(const std::string& name, engine::Transform* parent = nullptr) {
    auto* cell = engine::GameObject::Create(name, parent)->AddComponent<RewordItem>();
    cell->text_Amount = engine::GameObject::Create("Amount", cell->transform())->AddComponent<engine::Text>();
    cell->icon = engine::GameObject::Create("Icon", cell->transform())->AddComponent<engine::Image>();
    cell->iconBg = engine::GameObject::Create("IconBg", cell->transform())->AddComponent<engine::Image>();
    cell->bluePrint = engine::GameObject::Create("BluePrint", cell->transform());
    cell->bluePrintFragment = engine::GameObject::Create("Fragment", cell->transform());
    return cell;
}

/// The cells of a star-pass column that can be taken now, as their indices joined by ",".
inline std::string Claimable(const std::vector<engine::Ref<StarPass>>& column) {
    std::string out;
    for (std::size_t k = 0; k < column.size(); ++k)
        if (column[k] && column[k]->isCanGet) out += (out.empty() ? "" : ",") + std::to_string(k);
    return out;
}

inline engine::SkeletonRenderer* PlayerSkeleton() {
    return dynamic_cast<engine::SkeletonRenderer*>(PlayerInfo::Instance()->playerSkeleton.Get());
}
/// What the player looks like.
inline std::string PlayerLook() {
    return PlayerSkeleton()->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite;
}

/// Keeps what it is paid; a charge that would go below zero is refused, as the game's HUD does.
class PurseHud : public IHud {
public:
    int money = 0;
    int diamonds = 0;
    bool Present() const override { return true; }
    void UpdateMoneyText(int value) override {
        if (money + value >= 0) money += value;
    }
    void UpdateDiamondText(int value) override {
        if (diamonds + value >= 0) diamonds += value;
    }
};

class RewardWorldTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        engine::GameObject* root = engine::GameObject::Create("Data");
        config = root->AddComponent<AppConfig>();
        config->isNeedAd = true;
        config->isMap_Hospital = true;
        ads = root->AddComponent<ADManager>();
        store = root->AddComponent<ResourceData>();
        mapSave = root->AddComponent<UIMapManagerSave>();
        maps = engine::GameObject::Create("Maps")->AddComponent<MapManager>();
        for (int i = 0; i < 3; ++i) {
            MapItem* item = engine::GameObject::Create("Map")->AddComponent<MapItem>();
            item->level = 1;
            item->isLocked = i != 0;
            maps->mapItems.push_back(item);
        }
        mapSave->mapManager = maps;
        previousHud = HudLink::Install(&hud);
        RewardLinks::showSignInButton = [this](bool shown) { signInButtonShown = shown; };
        StepFrame();
    }
    void TearDown() override {
        HudLink::Install(previousHud);
        RewardLinks::Reset();
        engine::AdvertStandIn::Reset();
        TableTest::TearDown();
    }
    static void Adverts(const std::string& mode) { engine::AdvertStandIn::Set(*engine::AdvertStandIn::Parse(mode)); }
    int Goods(int id) const { return store->GetRewardDataCount(id); }

    PurseHud hud;
    IHud* previousHud = nullptr;
    AppConfig* config = nullptr;
    ADManager* ads = nullptr;
    ResourceData* store = nullptr;
    UIMapManagerSave* mapSave = nullptr;
    MapManager* maps = nullptr;
    bool signInButtonShown = false;
};

}  // namespace gg::testing
