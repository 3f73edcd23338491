#pragma once
// The star-pass rows, read whole by position. Once read they become the three column lists of the star-pass manager
// held by the star-pass save; the pass panel is built from those lists, and the saved pass state applied, once both
// 3.1 s have passed since the table was first asked for and the rows are in.
#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "data/records/StarPassInfoData.h"
#include "engine/routine/Routine.h"

namespace gg {

class StarPassManager;

class StarPassConfig : public ConfigTable<StarPassConfig, StarPassConfigData> {
public:
    static constexpr float kPanelDelaySeconds = 3.1f;

    StarPassConfig() : ConfigTable("StarPassConfig") {}

    const RecordList<StarPassConfigData>& starPassConfigDataList = StoredRows();

    /// One column entry from a reward text: diamonds when the goods part is exactly "40002", money otherwise; the
    /// amount is the part after the "|" (0, logged, when that is missing or no number).
    static StarPassInfoData MakeInfoData(const std::string& reward);
    /// Replaces the manager's three column lists by the rows' free, pay and super rewards.
    static void BuildStarPassLists(const RecordList<StarPassConfigData>& rows, StarPassManager& manager);

protected:
    void AfterConfigLoaded() override;
    void OnLoadRequested() override;

private:
    engine::Routine InitPassPanelWhenReady();
};

}  // namespace gg
