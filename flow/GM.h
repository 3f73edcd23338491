#pragma once
// GM: the testers' debug panel of builds that are not official releases. It looks up and adds any goods by id
// (40001 money, 40002 diamonds, others the owned resources), runs a chosen command (vehicle layers, HUD buttons, the
// map's battle level, map unlocks), wipes every stored preference and sends a named tracking event.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace gg {

class GM : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj_GMPanel;
    engine::Ref<engine::InputField> itemIdInputField;
    engine::Ref<engine::InputField> itemAmountInputField;
    engine::Ref<engine::Text> textDetails;
    engine::Ref<engine::Button> buttonAdd;
    engine::Ref<engine::Dropdown> dropDown;
    engine::Ref<engine::Button> buttonChange;
    engine::Ref<engine::Text> dropDownTextDetails;
    int goodsId = 0;
    int goodsAmount = 0;
    int dropDownIndex = 0;
    engine::Ref<engine::Button> buttonClearData;
    engine::Ref<engine::Button> buttonTestEvent;
    engine::Ref<engine::InputField> testEventInputField;
    engine::Ref<engine::Text> testEventDetails;

    static constexpr int kMoneyId = 40001;
    static constexpr int kDiamondId = 40002;

    void Start() override;

    void OnIDInputChanged(const std::string& text);
    void OnAmountInputChanged(const std::string& text);
    void OnAddButtonClick();
    void SwitchDropDown(int index);
    void OnClearButtonClick();
    void OnTestEventButtonClick(const std::string& eventName);
    /// The text is a whole 32-bit number and nothing else.
    static bool IsStringConvertibleToInt(const std::string& input);

private:
    void SetDetails(engine::Ref<engine::Text>& text, const std::string& value);
    /// The goods' name, or empty when the goods table has no such row.
    static bool GoodsName(int id, std::string& name);
    static int HeldAmount(int id);
};

}  // namespace gg
