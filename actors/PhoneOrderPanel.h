#pragma once
// PhoneOrderPanel: what the big eater's and the take-away customer's order panels share. An order starts with its
// customer, its 300-s countdown, a material reward of 1..3 and a money reward; opened, the panel shows the delivered
// share, and once the order is complete it offers the plain reward and the advert-doubled one, and hides its close
// button so it can only be left by taking a reward.
//
// Each opening replaces the reward handlers (they are removed before they are added), and a handler pays only for
// the order it was added for, while that order is still shown, complete and unpaid: a second opening, a late advert
// answer or a customer gone back to its pool pays nothing.
#include <string>
#include <vector>

#include "core/WaitTimeCounter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class PhoneOrderPanel : public engine::Behaviour {
public:
    /// The panel shows the countdown.
    bool isTimeOut = false;
    engine::Ref<WaitTimeCounter> customer_WaitTimeCounter;
    engine::Ref<engine::Text> text_Time;
    engine::Ref<engine::Image> img_Food;
    engine::Ref<engine::Image> slider_Show;
    engine::Ref<engine::Text> text_currentCount;
    engine::Ref<engine::Text> text_AllCount;
    engine::Ref<engine::GameObject> img_Get;
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Button> btn_Close;
    /// 0 advert button usable, 1 not usable, 2 get button usable, 3 not usable.
    std::vector<std::string> btnSpriteList;
    /// By map: 0 hospital, 1 hamburger, 2 factory.
    std::vector<std::string> foodList;
    std::vector<std::string> materialList;
    int materialID = 0;
    int materialCount = 0;
    engine::Ref<engine::Image> img_Material;
    engine::Ref<engine::Text> text_MaterialCount;
    int money = 0;
    engine::Ref<engine::Text> text_Money;

    /// The material of the hospital map; the hamburger and factory maps add 1 and 2.
    static constexpr int kMaterialBaseId = 40003;

    void Start() override;
    void Update() override;

    /// Shows the panel with the current state of its order.
    void OpenPhonePanel();
    /// Hides the panel; the reward handlers go with it.
    void HidePanel();
    /// The customer left or the scene changed: the order is dropped unpaid, and the panel and its phone button hide.
    void Forget();

    /// Pays the order: the material and the money, doubled after an advert.
    void Payment(bool doubled);

protected:
    /// Starts an order: countdown, material count and money. `money` is computed by the panel's kind.
    void StartOrder(WaitTimeCounter& countdown, int orderMoney);
    /// The customer of the order is still there and waiting for its reward.
    virtual bool HasCustomer() const = 0;
    virtual int Ordered() const = 0;
    virtual int Outstanding() const = 0;
    virtual void ClearCustomer() = 0;
    /// Shows or hides this panel's phone button.
    virtual void ShowPhoneButton(bool shown) = 0;

    /// M: the office upgrades' cumulative money value, truncated. S: the active scene's build index.
    static int OfficeMoney();
    static int SceneIndex();
    /// `value` × 2.5, truncated and held inside the int range.
    static int Finish(long long value);

private:
    void SetButton(engine::Button* button, int sprite, bool usable, bool doubled);
    /// Bumped by every order start and end: a handler added for one order never pays another.
    unsigned order_ = 0;
    /// An order was started and not yet dropped.
    bool hasOrder_ = false;
};

}  // namespace gg
