#pragma once
// CreatePanelManager: a build panel on the restaurant floor. While the player stands on it (CreatePanelCollider paces
// the ticks) money flows into it tick by tick; the bar fills, the remaining price counts down and is saved after
// every full tick, so a half-paid panel comes back half-paid. Paid in full, it switches its object on through the
// registry or upgrades a counter, adds stars, and is removed, at once or by its guided-start step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace gg {

class StartAction;

class CreatePanelManager : public engine::Behaviour {
public:
    /// The money face: price and bar.
    engine::Ref<engine::GameObject> obj_Money;
    int ID = 0;
    /// Shows the remaining price (a text on a world canvas of the panel).
    engine::Ref<engine::Text> moneyText;
    /// Remaining price.
    int startMoney = 200;
    /// Full price.
    int constMoney = 200;
    /// The fill bar; its height grows as the price is paid.
    engine::Ref<engine::SpriteRenderer> panelLine;
    /// The bar's full size, taken when the panel is created.
    engine::Vector2 endSize{};
    /// What to switch on when paid, or "CounterUpgrade".
    std::string objName;
    /// Given by the loader; a panel without one builds nothing.
    engine::Ref<engine::Transform> objTransformParent;
    engine::Ref<StartAction> startAction;
    engine::Ref<engine::GameObject> arrow;
    /// Child 5 of the panel is switched on at creation.
    bool isNeedCollision = false;
    bool isAddStartCount = false;
    int addStartCount = 0;
    /// Kind of counter to upgrade ("Cash", "TableTwo", ...) and its index in its save list.
    std::string upgradeType;
    int upgradeTypeIndex = 0;
    /// Where the flying coins land; coins in flight are its children.
    engine::Ref<engine::Transform> giveMoneyPoint;
    /// Paid per tick (the last tick's amount).
    int money = 0;
    /// Passed on when the built object is switched on.
    bool isNeedTip = false;
    bool isSwitchAD = false;
    engine::Ref<engine::GameObject> obj_AD;

    /// Ticks a full price is paid in.
    static constexpr int kTicksPerPrice = 25;
    /// Seconds the face swaps take.
    static constexpr float kFaceTime = 0.25f;

    void Awake() override;

    /// Configures a freshly loaded panel from its layout entry. Numbers that do not read keep their current value
    /// (logged).
    void SetCreatePanelDetails(int id, const std::string& InstantiateType, const std::string& ConstMoney,
                               int StartMoney, const std::string& ObjName, engine::Transform* ObjTransformParent,
                               const std::string& IsAddStartCount, const std::string& AddStartCount,
                               const std::string& IsLookAt, const std::string& LookAtStatus,
                               const std::string& LookAtObjectName, const std::string& SetActiveObj,
                               const std::string& UpgradeType, const std::string& UpgradeTypeIndex);
    /// One payment tick; `time` is the coin's flight time.
    void GaveMoneyToPanel(float time);
    /// Shows the remaining price and sizes the bar.
    void CalculatePanelLineSize();
    /// The counter upgrade of a paid "CounterUpgrade" panel.
    void SwitchUpgradeType(const std::string& name, int index, bool addCasher);
    /// Swap the faces (money to advert and back); available to the scene.
    void SwitchAD();
    void SwitchMoney();

private:
    /// The creation steps (bar size, child 5, the step component), once.
    void EnsureCreated();
    void Complete();
    /// Shrinks `from` away, then grows `to` in its place.
    static void SwapFaces(engine::GameObject* from, engine::GameObject* to);
    void SaveRemaining() const;
    void ShowMoney(int amount) const;
    /// Charges the player; false when the charge was refused.
    static bool Charge(int amount);
    bool created_ = false;
};

}  // namespace gg
