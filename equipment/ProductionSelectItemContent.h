#pragma once
// A production page's scroll list: at most one entry's attribute preview is open at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace gg {

class ProductionPlatformItem;

class ProductionSelectItemContent : public engine::Behaviour {
public:
    static constexpr int kLastEntry = 5;

    engine::Ref<engine::ScrollRect> scrollToPosition;
    std::vector<engine::Ref<ProductionPlatformItem>> productionPlatformItemList;
    float lastOpenItemIndex = 0;
    float currentOpenItemIndex = 0;

    /// Entry `index` was toggled: the others fold; the last entry scrolls the list to show itself.
    void SetSelectItemClose(int index);
    /// Folds every entry.
    void SetSelectItemClose();
    /// Back to the top of the list.
    void ScrollToTop();

private:
    void Fold(ProductionPlatformItem& item);
};

}  // namespace gg
