/*
 * Builds the panel shown over the battle when it is paused or ends, and hands every widget to the
 * components that drive it. BuildBattleEndPanels does the assembly; the small functions before it
 * each make one kind of part and return the component the caller has to store. The panel hangs
 * under the canvas, while its manager sits on a separate holder that stays inactive until all
 * references are filled in. Nothing here reacts to clicks or fills in results; the code only
 * creates objects and links them.
 */
#include "scenes/battle/BattleEndPanels.h"

#include <string>

#include "battle/BattlePauseManager.h"
#include "battle/BattlePausePanel.h"
#include "battle/BattleRewardPanel.h"
#include "battle/CombatDeploymentManager.h"
#include "data/MultilingualConfig.h"
#include "engine/core/GameObject.h"
#include "equipment/EquipmentRanking.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "BattleNormalTable";
/// The goods a battle can drop or pay for a boss: money, diamonds, the three materials, experience, points.
constexpr int kRewardIds[] = {40001, 40002, 40003, 40004, 40005, 40006, 40007};
// One row per gun that can be carried, so the ranking grows with the deployment limit without a
// change here.
constexpr int kRankingRows = CombatDeploymentManager::kMaxCarried;
constexpr Vector2 kPanelSize{480, 640};
const Color kInk{0.12f, 0.12f, 0.12f, 1};

// Both anchors fall on one point, so the rect keeps its fixed size when the parent is resized, and
// position is the offset of its centre from that point.
RectDef At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .position = position, .size = size};
}

// The text starts empty; a localised key or the component that receives the label supplies the
// words later.
Text* Label(const std::string& name, Transform* parent, const RectDef& rect, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    return MakeText(name, parent, rect, {.text = "", .fontSize = fontSize, .alignment = alignment, .color = kInk});
}

// Returns the localising component and not the Text, so a caller that needs the Text has to fetch
// it from the same game object.
MultilingualConfig* Localized(const std::string& name, Transform* parent, const RectDef& rect, const std::string& key,
                              int fontSize) {
    return Localize(Label(name, parent, rect, fontSize), kTable, key);
}

/// The panel's buttons play the click sound in their own actions, where the panel wants one.
Button* PanelButton(const std::string& name, Transform* parent, float y, const std::string& sprite,
                    const std::string& key, MultilingualConfig** caption = nullptr) {
    // The button's own label is left empty because the visible words come from the localised
    // Caption child stretched over it.
    Button* button = MakeButton(name, parent, At({0.5f, 0}, {0, y}, {240, 64}), sprite, {.text = "", .fontSize = 26});
    MultilingualConfig* text = Localized("Caption", button->transform(), Stretch(), key, 26);
    if (caption) *caption = text;
    return button;
}

/// A reward row: the goods icon over its count; it stays hidden until its goods dropped.
BattleRewardItem* RewardRow(Transform* strip, int index, int rewardId) {
    constexpr float kWidth = 60;
    // Centres the strip on its parent: with seven ids the middle index is 3, so index 0 lands at
    // -180, index 3 at 0 and index 6 at 180.
    const float x = (static_cast<float>(index) - (std::size(kRewardIds) - 1) / 2.0f) * kWidth;
    GameObject* row = UIObject("Reward_" + std::to_string(rewardId), strip, At({0.5f, 0.5f}, {x, 0}, {kWidth, 80}));
    auto* item = row->AddComponent<BattleRewardItem>();
    item->rewardID = rewardId;
    MakeImage("Icon", row->transform(), At({0.5f, 1}, {0, -24}, {44, 44}), "Goods_" + std::to_string(rewardId));
    item->text_RewardItemCount = Label("Count", row->transform(), At({0.5f, 0}, {0, 14}, {kWidth, 26}), 18);
    return item;
}

/// A ranking row: the gun's icon, its total damage and its damage per second of battle time.
EquipmentRankingItem* RankingRow(Transform* list, int index) {
    // Rows hang from the top of the list at a pitch of 52 for a height of 48, leaving a gap of 4:
    // index 0 is centred at -40, index 1 at -92, index 2 at -144.
    GameObject* row =
        UIObject("Ranking_" + std::to_string(index), list, At({0.5f, 1}, {0, -40.0f - 52.0f * index}, {420, 48}));
    auto* item = row->AddComponent<EquipmentRankingItem>();
    item->equipmentIcon = MakeImage("Icon", row->transform(), At({0, 0.5f}, {40, 0}, {60, 40}), "EquipIcon_0");
    // The offset of 20 from the centre matches TotalCaption in BuildBattleEndPanels; move the two
    // together.
    item->text_TotalDamage = Label("Total", row->transform(), At({0.5f, 0.5f}, {20, 0}, {130, 40}), 22);
    item->text_AverageDamage = Label("Average", row->transform(), At({1, 0.5f}, {-70, 0}, {130, 40}), 22);
    return item;
}

}  // namespace

void BuildBattleEndPanels(const BattleRoots& roots) {
    Transform* canvas = roots.canvas;
    // Inactive until it holds its panel: its first activation hides the panel's reward rows.
    GameObject* holder = GameObject::Create("BattlePauseManager");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<BattlePauseManager>();
    GameObject* panelObj =
        MakeImage("BattlePausePanel", canvas, At({0.5f, 0.5f}, {0, 40}, kPanelSize), "Panel")->gameObject();
    Transform* body = panelObj->transform();
    auto* panel = panelObj->AddComponent<BattlePausePanel>();

    // Both titles use this one rect, so they overlap if they are active at the same time.
    const RectDef title = At({0.5f, 1}, {0, -44}, {400, 52});
    panel->text_Pause = Localized("Title_Pause", body, title, "1140", 34)->gameObject()->GetComponent<Text>();
    panel->text_Over = Localized("Title_Over", body, title, "1141", 34)->gameObject()->GetComponent<Text>();

    Localized("RewardsCaption", body, At({0.5f, 1}, {0, -100}, {400, 30}), "1144", 22);
    auto* rewards =
        UIObject("BattleRewardPanel", body, At({0.5f, 1}, {0, -160}, {440, 84}))->AddComponent<BattleRewardPanel>();
    for (int i = 0; i < static_cast<int>(std::size(kRewardIds)); ++i)
        rewards->rewardItemList.emplace_back(RewardRow(rewards->transform(), i, kRewardIds[i]));
    panel->battleRewardPanel = rewards;

    GameObject* rankingObj = UIObject("EquipmentRanking", body, At({0.5f, 1}, {0, -310}, {440, 200}));
    Localized("TotalCaption", rankingObj->transform(), At({0.5f, 1}, {20, -12}, {130, 26}), "1145", 18);
    Localized("AverageCaption", rankingObj->transform(), At({1, 1}, {-70, -12}, {130, 26}), "1146", 18);
    auto* ranking = rankingObj->AddComponent<EquipmentRanking>();
    for (int i = 0; i < kRankingRows; ++i)
        ranking->equipmentRankingItemList.emplace_back(RankingRow(rankingObj->transform(), i));
    panel->equipmentRanking = ranking;

    MultilingualConfig* giveUpCaption = nullptr;
    // The order of the list decides which index each button gets. Heights count up from the bottom
    // edge in steps of 76, which leaves 12 between buttons 64 tall.
    panel->buttonList = {
        PanelButton("Btn_Continue", body, 200, "Btn_Continue", "1118"),
        PanelButton("Btn_GiveUpOrLeave", body, 124, "Btn_Leave", BattlePausePanel::kGiveUpKey, &giveUpCaption),
        PanelButton("Btn_Collect", body, 48, "Btn_Continue", "1143"),
    };
    panel->mult_GiveUpOrLeave = giveUpCaption;
    // Hidden separately because the panel is not a child of the holder: activating the holder
    // below does not show it.
    panelObj->SetActive(false);
    manager->pausePanel = panel;
    holder->SetActive(true);

    // The leaving fade goes over the panel.
    if (Transform* fade = canvas->Find("FadeAnim")) fade->SetAsLastSibling();
}

}  // namespace gg::scenes
