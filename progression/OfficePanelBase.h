#pragma once
// What the staff panel and the upgrade office panel share: three office rows, the pointer shown while a free
// purchase waits, the close button and the save record; each panel says what one level of a row buys.
#include <vector>

#include "data/save/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class OffIceItem;

class OfficePanelBase : public engine::Behaviour {
public:
    /// The panel is in its first-use mode (a fresh map).
    bool isFirst = true;
    /// The three rows in `index` order.
    std::vector<engine::Ref<OffIceItem>> officeItemList;
    engine::Ref<engine::GameObject> buttonTip;
    engine::Ref<engine::Button> closeButton;
    DataCollection::StaffPanelManagerDataDetails staffPanelManagerSaveData;

    /// Every row Init()s; the player stands still.
    void Init();
    void Refresh();
    /// What one level of row `index` buys.
    virtual void ApplyUpgrade(int index) = 0;
    /// The panel's save record, and putting one back.
    virtual DataCollection::StaffPanelManagerDataDetails SaveData() = 0;
    virtual void LoadData(const DataCollection::StaffPanelManagerDataDetails& saveData) = 0;
    /// Before another scene is loaded: the panel starts over.
    virtual void LoadScene() = 0;
    /// Row `index`, or null.
    OffIceItem* Row(int index) const;

protected:
    /// The rows' part of a record: the levels in list order and the first-use flag of row `firstRow`.
    DataCollection::StaffPanelManagerDataDetails RowsRecord(int firstRow) const;
    /// Takes `isFirst`, row `firstRow`'s flag and the rows' levels (clamped to 0..5; levels beyond the rows are
    /// ignored), then Init()s or Open()s every row.
    void LoadRows(const DataCollection::StaffPanelManagerDataDetails& saveData, int firstRow);
    /// Every row ReSet()s and the panel is in first-use mode again.
    void ResetRows();
    /// Shows the panel; on a fresh map row `firstRow` offers its free purchase, otherwise every row opens.
    void OpenRows(engine::GameObject* panel, int firstRow);
};

}  // namespace gg
