#pragma once
// The treasure hunt: a prize wheel paid with treasure tickets (40008). A draw picks prizes by weight, with the ring's
// last cell (the top prize) guaranteed on the 51st draw since the last one, and pays them at once; a spinning
// highlight shows the result unless the player skips it. Draws count towards weekly chests, reset every seven days by
// a countdown that runs on play time and on the time spent in the background, and is saved with the global data.
// Draws use the game's seeded Random. A small shop trades treasure coins (40009) for equipment blueprints.
#include <functional>
#include <string>
#include <vector>

#include "data/MultilingualConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rewards/TreasureChest.h"
#include "rewards/TreasureItem.h"
#include "rewards/TreasureShopItem.h"

namespace gg {

class TreasureManager : public engine::Behaviour {
public:
    static constexpr int kTicketId = 40008;
    static constexpr int kCoinId = 40009;
    static constexpr float kWeekSeconds = 7.0f * 24 * 3600;
    static constexpr float kDrawRange = 1000;
    static constexpr float kSpinStep = 0.1f;

    struct Prize {
        int id = 0;
        int amount = 0;
        bool operator==(const Prize&) const = default;
    };

    engine::Ref<engine::Button> openBut, closeBut;
    engine::Ref<engine::GameObject> treasurePanel;
    engine::Ref<engine::Toggle> passAni;         // on: skip the spin
    engine::Ref<engine::Transform> toggleGroup;  // parent of the prize cells, in ring order
    std::vector<engine::Ref<TreasureItem>> treasureItemList;
    std::vector<engine::Ref<TreasureChest>> treasureChestItemList;
    std::vector<engine::Ref<TreasureShopItem>> treasureShopItemList;
    /// Icons of goods 40001, 40002, 40003, 40004, 40005, 40008, 40009, in this order.
    std::vector<std::string> itemSpriteList;
    std::string coinIconSprite;
    int guaranteeWeekCount = 0;  // draws this week
    int guaranteeCount = 0;      // draws since the last top prize
    engine::Ref<engine::Text> guaranteeCountText;
    int luckyMaxValue = 50;
    engine::Ref<engine::Image> luckyChest;
    engine::Ref<engine::Button> startOneBtn, startMoreBtn;
    int moreCount = 5;
    engine::Ref<engine::Text> ticketText, coinText;
    engine::Ref<engine::GameObject> showChestPart;
    engine::Ref<engine::Transform> showChestPartContent;
    /// Text-less lookups that stay enabled with the manager: the chest tip's and the countdown's labels.
    engine::Ref<MultilingualConfig> showChestTipTextMult;
    engine::Ref<engine::Text> showChestTipText;
    engine::Ref<engine::GameObject> shopPart;
    /// Builds one shop offer under the given parent.
    std::function<TreasureShopItem*(engine::Transform*)> shopItemTemplate;
    engine::Ref<engine::Transform> shopItemContent;
    /// The prizes of the current draw, in draw order.
    std::vector<engine::Ref<TreasureItem>> itemList;
    engine::Ref<engine::RectTransform> probabilityDetailsRectTransform;
    /// One prize icon and chance text per wheel cell, in ring order, filled when the probability panel opens.
    std::vector<engine::Ref<engine::Image>> probabilityIconList;
    std::vector<engine::Ref<engine::Text>> probabilityTextList;
    int rotateNum = 0;
    bool isStart = false;
    bool isComeBack = false;
    engine::Ref<MultilingualConfig> resetTimeMult;
    engine::Ref<engine::Text> remainingResetTimeText;
    float constResetTime = kWeekSeconds;
    float rebuildTime = kWeekSeconds;
    float remainingResetTime = kWeekSeconds;
    bool isStartTiming = false;
    /// The draw's loop, playing while a draw runs.
    engine::Ref<engine::AudioSource> audioSource;
    /// What the last draw or chest paid, as the reward window shows it.
    std::vector<Prize> shownPrizes;
    /// The cell the spin's highlight is on (-1 before a spin).
    int highlightedIndex = -1;

    /// Asks for the three treasure tables' rows.
    void Awake() override;
    /// Binds the panel's buttons.
    void Start() override;
    void Update() override;
    /// Time in the background while the game lives counts down the week as a closed game's does.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// The wheel's cells take the rows of the treasure-hunt table, cell i row i.
    void InitTreasureItem();
    /// The weekly chests take the rows of the gift table.
    void InitTreasureChest();
    /// The shop's offers, one per row of the shop table, replacing the old ones.
    void InitTreasureShopItem();
    /// The icon of goods `id`; empty for goods without one.
    std::string GetItemSprite(int id) const;
    void Refresh();
    void OpenPanel();
    void OpenChestPanel(int needCount);
    /// Shows the shop part with every offer priced against the owned coins; not during a draw.
    void OpenShopPanel();
    void RefreshShopPanel();
    /// The probability panel: each cell's chance, and a height that fits the language's texts.
    void OpenProbabilityDetailsPanel();
    /// The panel height for language `language` (the "Language" preference).
    static float ProbabilityPanelHeight(int language);
    /// The chance of each cell in a natural draw (no guarantee), in ring order, from 0 to 1.
    std::vector<float> DrawChances() const;
    /// Starts or stops the weekly countdown from the remaining time.
    void SetRemaining(bool start);
    /// A new week: the full time again, every chest locked and the week's draws at 0.
    void ResetRemainingResetTime();
    /// Pays one prize: money and diamonds through the HUD, the goods through the owned resources.
    void GetTreasureItem(int id, int amount);
    /// Draws `count` prizes for `count` tickets; without the tickets, sends the player to the shop.
    void StartTreasure(int count);
    /// The index of one drawn cell, counting the draw.
    int GetRandomIndex();
    void RefreshTreasureChest(int count);
    /// Puts the prizes in the reward window.
    void ShowPrizes(const std::vector<Prize>& prizes);

    /// "id|amount" entries joined by ","; entries that do not read are left out.
    static std::vector<Prize> ParseRewards(const std::string& text);

private:
    void RangeItem(int count);
    void EndDraw();
    engine::Routine Spin(int target);
    void ShowRemaining();

    void GoAway();
    void ComeBack();

    double timerElapsed_ = 0;  // play time since the countdown last started
    bool away_ = false;
    engine::DateTime awaySince_;
    double elapsedAtAway_ = 0;
};

}  // namespace gg
