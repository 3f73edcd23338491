/*
 * Fills the detail panel from one map entry and raises that entry's production level.
 * `OpenDetailPanel` stores the entry, sets its name and pictures, then calls `RefreshDetail`,
 * which turns index and level into a record id, reads the production table and redraws texts and
 * buttons. Both ways of upgrading end in `RefreshDetail`, so amounts, price and listeners follow
 * the new level. The level itself lives in the `MapItem`, so the panel keeps no copy that could
 * drift from the map.
 */
#include "progression/MapItemDetailPanel.h"

#include <algorithm>

#include "core/HudLink.h"
#include "data/MultilingualConfig.h"
#include "data/StringUtils.h"
#include "data/config/OffLineProduceConfig.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "progression/MapItem.h"
#include "progression/MapManager.h"
#include "progression/PanelCharge.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

std::string Currency(std::int64_t value) {
    return DataCollection::StringUtils::FormatCurrency(value, 1);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->text = text;
}

void Show(engine::Component* c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}

const char* const kNameKeys[] = {"1004", "1005", "1006"};

}  // namespace

// Records are grouped by hundreds per entry: entry 1 at level 3 gives 33000 + 100 + 3 = 33103, and
// entry 2 at level 10 gives 33210. The clamp keeps a level within its own group, so level 0 reads
// as 1 and level 12 as 10.
int MapItemDetailPanel::ProduceId(int entryIndex, int level) {
    return 33000 + 100 * entryIndex + std::clamp(level, 1, MapItem::kMaxLevel);
}

void MapItemDetailPanel::Awake() {
    if (engine::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { gameObject()->SetActive(false); });
    }
}

// A null entry still opens the panel and clears the stored one, which turns later refreshes and
// purchases into no-ops.
void MapItemDetailPanel::OpenDetailPanel(MapItem* newMapItem) {
    gameObject()->SetActive(true);
    mapItem = newMapItem;
    if (!newMapItem) return;
    const int index = newMapItem->index;
    // Guards `kNameKeys`, which has three entries; the material list is checked separately because
    // its length is set from outside.
    if (index >= 0 && index < 3) {
        if (MultilingualConfig* name = mapItemNameMultilingualConfig.Get())
            name->ChangeKey(kNameKeys[index], "MapTable");
        if (engine::Image* material = img_Material.Get();
            material && static_cast<std::size_t>(index) < materialSpriteList.size())
            material->sprite = materialSpriteList[static_cast<std::size_t>(index)];
    }
    if (engine::Image* picture = img_mapItem.Get()) {
        picture->sprite = newMapItem->lockSignPanelSprite;
        picture->SetNativeSize();
    }
    RefreshDetail();

    engine::Button* enter = btn_Enter.Get();
    if (!enter) return;
    // One panel serves the different entries, so the listener of the entry shown before must go,
    // or a click would also travel there.
    enter->onClick.RemoveAllListeners();
    // Scene build indices run one ahead of entry indices: entry 0 is build index 1. The restaurant
    // the player is already in gets no enter button.
    if (engine::SceneManager::GetActiveScene().buildIndex() == index + 1) {
        enter->gameObject()->SetActive(false);
        return;
    }
    enter->gameObject()->SetActive(true);
    // Captures the index by value, so the click leads to the entry this button was set up for. The
    // selection is moved before the load starts.
    enter->onClick.AddListener([this, index] {
        if (MapManager* maps = mapManager.Get()) maps->SetMapItemsSelected(index);
        // The load callback holds a `Ref` rather than `this`, and does nothing when the panel no
        // longer exists by the time it runs.
        engine::Ref<MapItemDetailPanel> self(this);
        HudLink::LoadScene(index + 1, [self] {
            MapItemDetailPanel* detail = self.Get();
            if (!detail) return;
            detail->gameObject()->SetActive(false);
            MapManager* maps = detail->mapManager.Get();
            if (engine::GameObject* map = maps ? maps->mapPanel.Get() : nullptr) map->SetActive(false);
        });
    });
}

void MapItemDetailPanel::RefreshDetail() {
    MapItem* item = mapItem.Get();
    if (!item) return;
    // Out-of-range levels are corrected in the entry itself, not just for display, so the id, the
    // texts and later purchases work from the same number.
    if (item->level < 1) {
        engine::Log::Warn("MapItemDetailPanel: level {} of map entry {} is read as 1", item->level, item->index);
        item->level = 1;
    }
    const bool most = item->level >= MapItem::kMaxLevel;
    if (most) item->level = MapItem::kMaxLevel;
    if (MultilingualConfig* tip = tipMultilingualConfig.Get()) {
        if (auto* text = tip->GetComponent<engine::Text>()) text->fontSize = most ? 60.0f : 35.0f;
        tip->ChangeKey(most ? "1011" : "1010", "MapTable");
    }
    Show(btn_Money.Get(), !most);
    Show(btn_AD.Get(), !most);
    SetText(text_level, "LV." + std::to_string(item->level));

    const int id = ProduceId(item->index, item->level);
    engine::Log::Info("MapItemDetailPanel: production id {}", id);
    const OffLineProduceConfig* table = OffLineProduceConfig::Instance();
    const int perHourMoney = table ? table->GetOffLineProduceMoney(id) : 0;
    const int perHourMaterial = table ? table->GetOffLineProduceMaterial(id) : 0;
    const int price = table ? table->GetOffLineProduceUpGradeMoney(id) : 0;
    const auto row = table ? table->GetOffLineProduce(id) : nullptr;
    // Held in 64 bits so that rate times hours is computed in 64 bits too: 5000 per hour over 8
    // hours gives a limit of 40000. Without a record the limits show as 0.
    const std::int64_t hours = row ? row->StorageDuration : 0;
    SetText(text_PerHourMoney, Currency(perHourMoney));
    SetText(text_MaxMoney, Currency(perHourMoney * hours));
    SetText(text_PerHourMaterial, Currency(perHourMaterial));
    SetText(text_MaxMaterial, Currency(perHourMaterial * hours));
    SetText(text_UpLevelMoney, Currency(price));
    SetText(text_Money, Currency(price));

    if (engine::Button* money = btn_Money.Get()) {
        money->onClick.RemoveAllListeners();
        const bool affordable = panel_charge::Held(panel_charge::Purse::Money) >= price;
        if (auto* image = money->GetComponent<engine::Image>(); image && buttonSpriteList.size() > 1)
            image->sprite = buttonSpriteList[affordable ? 1 : 0];
        // An unaffordable upgrade keeps its button visible with the unavailable sprite but without
        // a listener, so a click does nothing until a refresh finds enough money.
        if (affordable) money->onClick.AddListener([this] { BuyLevelWithMoney(); });
    }
    if (engine::Button* video = btn_AD.Get()) {
        video->onClick.RemoveAllListeners();
        video->onClick.AddListener([this] {
            ADManager* ads = ADManager::Instance();
            if (!ads) return;
            engine::Ref<MapItemDetailPanel> self(this);
            ads->ShowVideoAd(
                btn_AD.Get(),
                [self] {
                    MapItemDetailPanel* detail = self.Get();
                    MapItem* shown = detail ? detail->mapItem.Get() : nullptr;
                    // The level is checked again because the reward arrives later than the click;
                    // an entry that reached the top in the meantime stays there.
                    if (!shown || shown->level >= MapItem::kMaxLevel) return;
                    shown->level += 1;
                    detail->RefreshDetail();
                    HudLink::PlaySound("Money");
                },
                nullptr);
        });
    }
}

// Reads the price again from the entry's present level instead of taking it from the click, so the
// charge matches the level being bought.
void MapItemDetailPanel::BuyLevelWithMoney() {
    MapItem* item = mapItem.Get();
    if (!item || item->level >= MapItem::kMaxLevel) return;
    const OffLineProduceConfig* table = OffLineProduceConfig::Instance();
    const int price = table ? table->GetOffLineProduceUpGradeMoney(ProduceId(item->index, item->level)) : 0;
    // The charge goes through the plain money text; a refusal (the money went elsewhere since) buys nothing.
    if (panel_charge::Charge(panel_charge::Purse::Money, price, [](int v) { HudLink::UpdateMoneyText(v); }))
        item->level += 1;
    // Runs after a refusal as well, which redraws the money button against the present balance.
    RefreshDetail();
}

}  // namespace gg
