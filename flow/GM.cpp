/*
 * Connects the input fields, dropdown and buttons of a debug panel to actions on the running game.
 * Two flows share state between events: the id and amount fields fill goodsId and goodsAmount,
 * which the add button then uses, and the dropdown stores dropDownIndex, which the change button
 * passes to SwitchDropDown. Results are written to the text fields through SetDetails. The id has
 * to be entered before the amount, because accepting an id overwrites goodsAmount with the amount
 * held.
 */
#include "flow/GM.h"

#include <charconv>
#include <climits>
#include <memory>

#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/SharedRecords.h"
#include "data/config/GoodsConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "flow/save/UIManagerSave.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

UIManager* Hud() {
    const UIManagerSave* save = UIManagerSave::Instance();
    return save ? save->UIManager.Get() : nullptr;
}

BtnManager* Buttons() {
    const UIBtnManagerSave* save = UIBtnManagerSave::Instance();
    return save ? save->btnManager.Get() : nullptr;
}

MapItem* MapItemAt(int index) {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const MapManager* maps = save ? save->mapManager.Get() : nullptr;
    return maps ? maps->Item(index) : nullptr;
}

void ChangeVehicle(int layer) {
    PlayerController* player = PlayerController::Instance();
    if (PlayerAnimation* animation = player ? player->playerAnimation.Get() : nullptr)
        animation->ChangeAnimLayer(layer);
}

}  // namespace

// Widgets left unassigned are skipped, so a panel with fewer controls still works for the rest.
// The listeners hold this, which has to outlive them.
void GM::Start() {
    if (engine::InputField* id = itemIdInputField.Get())
        id->onValueChanged.AddListener([this](const std::string& text) { OnIDInputChanged(text); });
    if (engine::InputField* amount = itemAmountInputField.Get())
        amount->onValueChanged.AddListener([this](const std::string& text) { OnAmountInputChanged(text); });
    if (engine::Button* add = buttonAdd.Get()) add->onClick.AddListener([this] { OnAddButtonClick(); });
    // Picking an entry just stores its index; nothing runs until the change button is pressed.
    // dropDownIndex starts at 0, which SwitchDropDown ignores.
    if (engine::Dropdown* list = dropDown.Get())
        list->onValueChanged.AddListener([this](int value) { dropDownIndex = value; });
    if (engine::Button* change = buttonChange.Get())
        change->onClick.AddListener([this] { SwitchDropDown(dropDownIndex); });
    if (engine::Button* clear = buttonClearData.Get()) clear->onClick.AddListener([this] { OnClearButtonClick(); });
    if (engine::Button* test = buttonTestEvent.Get())
        test->onClick.AddListener([this] {
            const engine::InputField* field = testEventInputField.Get();
            OnTestEventButtonClick(field ? field->text() : std::string());
        });
}

bool GM::IsStringConvertibleToInt(const std::string& input) {
    int value = 0;
    const char* first = input.data();
    const char* last = first + input.size();
    // std::from_chars does not accept a leading plus, so it is stepped over: "+12" is read as 12.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The end == last test rejects trailing characters: "12a" stops at the a. A number beyond int,
    // such as 2147483648, sets error instead.
    return !input.empty() && error == std::errc() && end == last;
}

void GM::SetDetails(engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// name is written on success alone; on false the caller's string keeps its earlier value. The
// config object is searched for on each call.
bool GM::GoodsName(int id, std::string& name) {
    const GoodsConfig* goods = engine::FindObjectOfType<GoodsConfig>(true);
    const auto row = goods ? goods->GetGoods(id) : nullptr;
    if (!row) return false;
    name = row->Name;
    return true;
}

// Money and diamonds live in GlobalData, other goods in ResourceData. A missing store counts as 0.
int GM::HeldAmount(int id) {
    GlobalData* global = GlobalData::Instance();
    if (id == kDiamondId) return global ? global->GetDiamond() : 0;
    if (id == kMoneyId) return global ? global->GetMoney() : 0;
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->GetRewardDataCount(id) : 0;
}

void GM::OnIDInputChanged(const std::string& text) {
    std::string name;
    // This runs on each edit, so typing 40001 first tests 4, 40, 400 and 4000; those without a
    // goods row show the prompt and leave goodsId at its last accepted value.
    if (!IsStringConvertibleToInt(text) || !GoodsName(std::stoi(text), name)) {
        SetDetails(textDetails, "请输入正确的物品ID");
        return;
    }
    goodsId = std::stoi(text);
    goodsAmount = HeldAmount(goodsId);
    SetDetails(textDetails, "物品ID:" + std::to_string(goodsId) + "\n物品名字:" + name +
                                "\n当前数量:" + std::to_string(goodsAmount));
}

void GM::OnAmountInputChanged(const std::string& text) {
    // The check is for form, not sign: "-5" is accepted as -5. A rejected text leaves goodsAmount
    // as it was.
    if (IsStringConvertibleToInt(text))
        goodsAmount = std::stoi(text);
    else
        SetDetails(textDetails, "请输入正确的物品数量");
}

void GM::OnAddButtonClick() {
    std::string name;
    // known matters in the last branch alone: money and diamonds go through without a goods row,
    // with an empty name in the message.
    const bool known = GoodsName(goodsId, name);
    if (goodsId == kDiamondId) {
        if (UIManager* hud = Hud()) hud->UpdateDiamondText(goodsAmount);
        goodsAmount = HeldAmount(kDiamondId);
    } else if (goodsId == kMoneyId) {
        if (UIManager* hud = Hud()) hud->UpdateMoneyText(goodsAmount);
        goodsAmount = HeldAmount(kMoneyId);
    } else {
        ResourceData* resources = ResourceData::Instance();
        if (!known || !resources) {
            SetDetails(textDetails, "增加失败");
            return;
        }
        resources->AddRewardData(
            std::make_shared<RewardData>(RewardData{.rewardID = goodsId, .rewardCount = goodsAmount}));
    }
    SetDetails(textDetails, "物品ID:" + std::to_string(goodsId) + "\n物品名字:" + name +
                                "\n当前数量:" + std::to_string(goodsAmount) + "\n增加成功");
}

void GM::SwitchDropDown(int index) {
    using Family = BtnManager::Family;
    // Entries 2 to 5 select animation layer index - 1, so entry 4 sets layer 3. Entries without a
    // case, 0 and 1 among them, do nothing and leave the message as it is.
    switch (index) {
        case 2:
            ChangeVehicle(1);
            SetDetails(dropDownTextDetails, "修改 载具-无 成功");
            return;
        case 3:
            ChangeVehicle(2);
            SetDetails(dropDownTextDetails, "修改 载具-滑轮 成功");
            return;
        case 4:
            ChangeVehicle(3);
            SetDetails(dropDownTextDetails, "修改 载具-机器 成功");
            return;
        case 5:
            ChangeVehicle(4);
            SetDetails(dropDownTextDetails, "修改 载具-鸭子 成功");
            return;
        case 6:
            if (BtnManager* buttons = Buttons()) buttons->OpenButton(Family::Map, true);
            SetDetails(dropDownTextDetails, "修改 开启地图按钮 成功");
            return;
        case 7: {
            const AppConfig* config = AppConfig::Instance();
            ResourceData* resources = ResourceData::Instance();
            const struct {
                bool isMap;
                int levelId;
                int mapItem;
            } maps[] = {{config && config->isMap_Hospital, 30001, 0},
                        {config && config->isMap_Hamburger, 30021, 1},
                        {config && config->isMap_Factory, 30071, 2}};
            // The loop does not stop at the first match: if both isMap_Hospital and isMap_Factory
            // were set, currentZombieLevelID would end at 30071 and both map items would have
            // isClearanceBattle cleared. With no config the flags are false and no message
            // appears.
            for (const auto& map : maps) {
                if (!map.isMap) continue;
                if (resources) resources->currentZombieLevelID = map.levelId;
                if (BtnManager* buttons = Buttons()) buttons->OpenButton(Family::Battle, true);
                if (MapItem* item = MapItemAt(map.mapItem)) item->isClearanceBattle = false;
                SetDetails(dropDownTextDetails, "战场等级已重置，当前等级为" + std::to_string(map.levelId));
            }
            return;
        }
        case 8:
            if (BtnManager* buttons = Buttons()) buttons->OpenButton(Family::Skin, true);
            SetDetails(dropDownTextDetails, "修改 开启皮肤按钮 成功");
            return;
        case 9:
            if (MapItem* item = MapItemAt(1)) item->isLocked = false;
            SetDetails(dropDownTextDetails, "修改 解锁汉堡店场景 成功");
            return;
        case 10:
            if (MapItem* item = MapItemAt(2)) item->isLocked = false;
            SetDetails(dropDownTextDetails, "修改 解锁制氧厂场景 成功");
            return;
        default:
            return;
    }
}

void GM::OnClearButtonClick() {
    // Live objects keep their values; nothing here reloads them from the emptied store.
    engine::PlayerPrefs::DeleteAll();
}

void GM::OnTestEventButtonClick(const std::string& eventName) {
    if (ADManager* ads = ADManager::Instance()) ads->OnRecordEvent(eventName);
    SetDetails(testEventDetails, eventName);
}

}  // namespace gg
