#pragma once
// The airdrop panel: three timed effects (`AirdropItem`), each taken by an advert or all three at once for diamonds,
// and the flying crate (`MoveAirDropItem`). The open panel halts the battle through the battle's freeze.
#include <string>
#include <vector>

#include "battle/AirdropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gg {

class MoveAirDropItem;
class TimerTool;

class AirdropManager : public engine::Behaviour {
public:
    engine::Ref<MoveAirDropItem> moveAirDropItem;
    engine::Ref<engine::GameObject> panel;
    /// The buy-all-for-diamonds area.
    engine::Ref<engine::GameObject> diamondPart;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> buyButton;
    /// The price of all three; 0 when the table has none, and then nothing is sold.
    int buyDiamond = 0;
    engine::Ref<engine::Text> buyDiamondText;
    /// Seconds an effect lasts.
    float duration = 300;
    /// 0 cannot afford, 1 can afford.
    std::vector<std::string> diamondButtonSpriteList;
    std::vector<engine::Ref<AirdropItem>> airdropItemList;
    /// One per effect, in the same order.
    std::vector<engine::Ref<TimerTool>> timerToolList;

    static constexpr int kPriceId = 49019;

    /// Binds the open and close buttons and shows the price.
    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void DiamondBuy();
    bool CheckAllAirDropItemIsGet() const;
    /// Every effect ends and the crate parks.
    void ExitBattle();

private:
    /// Shows every effect; with `restart` each is started again at its full duration.
    void OpenItems(bool restart);
    bool CanBuy() const;
};

}  // namespace gg
