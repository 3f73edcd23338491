#pragma once
// The shop: four one-time packages, six diamond packs that can be taken any number of times, and the day's online
// gifts; and the first-package window with its starter bundle. Pressing an offer grants its whole content at once,
// marks a package owned, saves, and shows the content on the reward window. The shop save keeps the owned flags.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/save/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace gg {

class OnLineRewardsManager;

class ShopPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn_BuyUltimateCombinationPackage;
    bool isBuyUltimateCombinationPackage = false;
    /// The multiplier of offline money: 2 once the ultimate combination package is owned.
    int buyUltimateCombinationPackageOfflineValue = 1;
    engine::Ref<engine::Button> btn_BuyBalanceCarLuxuryPackage;
    bool isBuyBalanceCarLuxuryPackage = false;
    engine::Ref<engine::Button> btn_BuyDiamondAdFreeCombinationPackage;
    bool isBuyDiamondAdFreeCombinationPackage = false;
    engine::Ref<engine::Button> btn_BuyEmployeeBanknoteAdFreeCombinationPackage;
    bool isBuyEmployeeBanknoteAdFreeCombinationPackage = false;
    bool isRemoveAd = false;
    std::vector<engine::Ref<engine::Button>> buyDiamondsBtnList;
    /// 0 the owned face, 1 the offer face.
    std::array<std::string, 2> buttonSprite{"Shop_BtnOwned", "Shop_BtnOffer"};

    struct DiamondPack {
        int diamonds = 0;
        int tickets = 0;
    };
    static constexpr std::array<DiamondPack, 6> kDiamondPacks{
        {{25, 5}, {55, 11}, {90, 18}, {150, 30}, {250, 50}, {750, 150}}};

    void Init();
    void Close();

    void SetBtnBuyUltimateCombinationPackage(bool isBuy);
    void SetBtnBuyBalanceCarLuxuryPackage(bool isBuy);
    void SetBtnBuyDiamondAdFreeCombinationPackage(bool isBuy);
    void SetBtnBuyEmployeeBanknoteAdFreeCombinationPackage(bool isBuy);

    void BuyUltimateCombinationPackage();
    void BuyBalanceCarLuxuryPackage();
    void BuyDiamondAdFreeCombinationPackage();
    void BuyEmployeeBanknoteAdFreeCombinationPackage();
    void BuyDiamonds(int index);

    DataCollection::ShopManagerDataDetails Record() const;
    /// Applies a stored record. Ownership only grows: a slot saved before a purchase made elsewhere does not take
    /// it back.
    void Apply(const DataCollection::ShopManagerDataDetails& record);

private:
    void ShowOwned(engine::Button* button, bool owned);
};

class ShopManager : public engine::Behaviour {
public:
    /// The offers; its object is the shop panel shown and hidden.
    engine::Ref<ShopPanel> shopPanel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::ScrollRect> scrollToPosition;
    engine::Ref<OnLineRewardsManager> onLineRewardsManager;
    /// The treasure hunt sent the player here for tickets; closing the shop goes back to it.
    bool isComeBack = false;
    /// Reopens the treasure panel; installed by the treasure hunt.
    std::function<void()> openTreasurePanel;

    static constexpr float kComeBackScroll = 0.1f;
    static constexpr float kTopScroll = 1.0f;

    void Awake() override;
    void Start() override;
    void Init();
    void OpenShopPanel(bool comeBack);
    void CloseShopPanel();

private:
    bool initialised_ = false;
};

class PackagePanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> packagePanel;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Buy;
    engine::Ref<engine::GameObject> text_Tip;

    static constexpr int kMoney = 50000;
    static constexpr int kDiamonds = 6;
    static constexpr int kMaterials = 5;
    // The package's gun is the tables' SS machine gun: the equipment tables hold no piece 20507 (blueprint 41507), so
    // a package naming that one granted nothing but a logged error.
    static constexpr int kEquipment = 27500;
    static constexpr int kBlueprint = 41075;
    static constexpr int kFragments = 50;

    void Awake() override;
    /// Shows the window while the first-package button is open.
    void OpenPanel();
    void ClosePanel();
    /// Takes the first package, once.
    void BuyFirstPackage();
};

}  // namespace gg
