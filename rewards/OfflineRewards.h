#pragma once
// The offline reward: what the three restaurant maps produced in the whole hours the game was closed, capped per map
// by its storage duration, offered on a HUD button; taken as it is, or doubled by a rewarded advert. The map save
// record measures the time away and keeps `timeSeconds` across runs; the same production table gives the floor's
// random props their money value.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ReWardManager.h"

namespace gg {

class MultilingualConfig;

class OfflineRewards : public engine::Behaviour {
public:
    /// One display cell of the panel and the reward id it shows.
    struct RewardCell {
        int rewardID = 0;
        engine::Ref<RewordItem> item;
    };

    engine::Ref<engine::GameObject> offLineRewardsPanel;
    /// The HUD button; shown only while there is at least one whole offline hour.
    engine::Ref<engine::GameObject> btn_Offline;
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Get;
    std::vector<RewardCell> battleRewardItemList;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<engine::Text> text_TimeTitle;
    /// Whole offline hours, `timeSeconds / 3600`.
    int timeHour = 0;
    /// Offline seconds not yet paid, 0 to 21600.
    int timeSeconds = 0;
    int offlineMoney = 0;
    int moneyID = 40001;
    int hospitalMaterialID = 40003;
    int hamburgerMaterialID = 40004;
    int factoryMaterialID = 40005;
    std::vector<int> maxStorageDurationList;
    /// Per map, index = map index, locked maps included.
    std::vector<int> moneyCountList;
    std::vector<int> materialCountList;

    static constexpr int kMapCount = 3;

    void Start() override;
    void OnDisable() override;

    void OpenPanel();
    void GetOfflineMoney();
    void GetOfflineMaterial();
    /// The longest storage of the unlocked maps, at least 2.
    int GetMaxStorageDuration() const;
    RewordItem* GetItemWithId(int id) const;
    /// The hourly coin production of the current map; 0 outside the restaurants.
    int GetPropsMoney() const;
    int GetOfflineHourMoney() const { return GetPropsMoney() / 2; }

    /// Takes the offer, every amount times `factor` (2 after an advert). Once per offer: until the panel is opened
    /// again, a second call pays nothing.
    void TakeReward(int factor);
    void ClosePanel();
    void WatchAdvert();

    /// The production record id of map `map` at `level`.
    static int ProduceRecordId(int map, int level) { return 33000 + 100 * map + level; }

private:
    int MaterialIdOf(int map) const;
    /// The map's level and lock; false when there is no such map.
    static bool MapState(int map, int& level, bool& locked);
    bool offerOpen_ = false;
};

}  // namespace gg
