#pragma once
// The supply panel, the third tab of the preparation area: the deployment panel opens and closes it.
#include <functional>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace gg {

class SupplyDetails;
class SupplyNormal;
class SupplySenior;

class SupplyManager : public Singleton<SupplyManager> {
public:
    engine::Ref<engine::GameObject> supplyPanel;
    engine::Ref<SupplyDetails> supplyDetails;
    engine::Ref<SupplySenior> supplySenior;
    engine::Ref<SupplyNormal> supplyNormal;
    /// Shows or hides the battle screen's money panel: hidden while a draw's results are shown.
    std::function<void(bool shown)> showMoneyPanel;

    /// Sets up both machines and the result view.
    void Start() override;

    void OpenSupplyPanel();
    void Refresh();
    void CloseSupplyPanel();
};

}  // namespace gg
