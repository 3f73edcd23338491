/*
 * Walks the office rows for both panels to open, refresh, save, load and reset them, skipping rows
 * whose reference is empty. `isFirst` chooses the path: in first-use mode the rows go through
 * Init(), afterwards through Open(). The derived panels pass in their own panel object and first
 * row, and add whatever else their record holds.
 */
#include "progression/OfficePanelBase.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "progression/OffIceItem.h"
#include "progression/OfficePanelView.h"

namespace gg {

OffIceItem* OfficePanelBase::Row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= officeItemList.size()) return nullptr;
    return officeItemList[static_cast<std::size_t>(index)].Get();
}

void OfficePanelBase::Init() {
    for (const auto& row : officeItemList)
        if (OffIceItem* item = row.Get()) item->Init();
    office::HoldPlayer();
}

void OfficePanelBase::Refresh() {
    for (const auto& row : officeItemList)
        if (OffIceItem* item = row.Get()) item->Refresh();
}

DataCollection::StaffPanelManagerDataDetails OfficePanelBase::RowsRecord(int firstRow) const {
    DataCollection::StaffPanelManagerDataDetails record;
    record.isFirst = isFirst;
    const OffIceItem* first = Row(firstRow);
    record.officeItemIsFirst = first && first->isFirst;
    for (const auto& row : officeItemList) {
        const OffIceItem* item = row.Get();
        // An empty row still writes 0, so that position i in the list stays row i: rows at 2,
        // empty and 5 give 2, 0, 5.
        record.levels.push_back(item ? item->level : 0);
    }
    return record;
}

void OfficePanelBase::LoadRows(const DataCollection::StaffPanelManagerDataDetails& saveData, int firstRow) {
    isFirst = saveData.isFirst;
    if (OffIceItem* first = Row(firstRow)) first->isFirst = saveData.officeItemIsFirst;
    // Stored text is outside input: a level past the rows has no row, and one outside 0..5 no display.
    if (saveData.levels.size() > officeItemList.size())
        engine::Log::Warn("{}: {} stored levels for {} rows; the extra ones are ignored", name(),
                          saveData.levels.size(), officeItemList.size());
    for (std::size_t i = 0; i < saveData.levels.size() && i < officeItemList.size(); ++i) {
        OffIceItem* item = officeItemList[i].Get();
        if (!item) continue;
        const int stored = saveData.levels[i];
        // A stored 7 becomes 5 and a stored -2 becomes 0. Rows past the end of the stored list
        // keep the level they had.
        item->level = std::clamp(stored, 0, OffIceItem::kMaxLevel);
        if (item->level != stored)
            engine::Log::Warn("{}: stored level {} of row {} is read as {}", name(), stored, i, item->level);
    }
    // Init() or Open() runs only once the levels and both flags are in place, so no row starts
    // from a half-loaded panel.
    for (const auto& row : officeItemList) {
        OffIceItem* item = row.Get();
        if (!item) continue;
        if (isFirst)
            item->Init();
        else
            item->Open();
    }
}

void OfficePanelBase::ResetRows() {
    for (const auto& row : officeItemList)
        if (OffIceItem* item = row.Get()) item->ReSet();
    isFirst = true;
}

void OfficePanelBase::OpenRows(engine::GameObject* panel, int firstRow) {
    if (panel) panel->SetActive(true);
    if (isFirst) {
        // Set again at each opening while the panel is still in first-use mode. Init() also holds
        // the player, so the early return skips nothing.
        if (OffIceItem* first = Row(firstRow)) first->isFirst = true;
        Init();
        return;
    }
    for (const auto& row : officeItemList)
        if (OffIceItem* item = row.Get()) item->Open();
    office::HoldPlayer();
}

}  // namespace gg
