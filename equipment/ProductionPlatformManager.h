#pragma once
// The production platform: one page per gun kind where blueprints are made into equipment and made equipment is
// enhanced up to level 10. Its tip pop-up also serves the other battle panels. The deployment panel's production
// tab opens it and its other tabs close it.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/DataRows.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace gg {

class MultilingualConfig;
class ProductionEquipmentShow;

class ProductionPlatformManager : public Singleton<ProductionPlatformManager> {
public:
    /// The materials whose held amounts the panel shows, in the order of `consumeAmountTextList`.
    static constexpr int kMaterials[3] = {40003, 40004, 40005};

    engine::Ref<engine::GameObject> productionPlatformPanel;
    /// Makes a fresh tip pop-up and gives its text's localizer; the pop-up ends itself.
    std::function<MultilingualConfig*()> tipPre;
    std::vector<engine::Ref<engine::Text>> consumeAmountTextList;
    /// Page tab sprites: 0 not selected, 1 selected.
    std::vector<std::string> gunSelectSpriteList;
    std::vector<engine::Ref<ProductionEquipmentShow>> productionEquipmentShowList;
    /// Cost-line icons by id: 0 fragment, 1 blueprint, 40001 money, then the goods ids.
    std::vector<DataCollection::IDSprite> consumeSpriteList;
    engine::Ref<engine::AudioSource> audioSource;
    /// Refreshes the deployment panel's equipment list after a make; set by that panel.
    std::function<void()> refreshEquipSelectItem;

    /// Builds every page and wires the tabs.
    void Start() override;

    void OpenProductionPlatformPanel();
    void CloseProductionPlatformPanel();
    void ChangeProductionPlatformPanel(int index);
    void RefreshProductionPlatformPanel();
    /// The sprite of the first `consumeSpriteList` entry with `id`, or "".
    std::string GetSprite(int id) const;
    void SetTip(const std::string& tipKey, const std::string& tableName);
    void RefreshMaterialText();
    /// The success sound, when sound effects are on.
    void PlaySuccessSound();

private:
    void SelectTab(ProductionEquipmentShow& page, bool selected);
    void FoldAndScrollTop(ProductionEquipmentShow& page);
};

}  // namespace gg
