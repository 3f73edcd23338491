#pragma once
// The star-pass rows, read whole by position. The star-pass save turns them into its manager's three column lists when
// they are in (WhenLoaded), and builds the pass panel and applies the saved pass state when the table says the panel
// may be built (WhenPanelReady): once both 3.1 s have passed since the table was first asked for and the rows are in.
#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "data/records/StarPassInfoData.h"
#include "engine/routine/Routine.h"

namespace gg {

class StarPassConfig : public ConfigTable<StarPassConfig, StarPassConfigData> {
public:
    static constexpr float kPanelDelaySeconds = 3.1f;

    StarPassConfig() : ConfigTable("StarPassConfig") {}

    const RecordList<StarPassConfigData>& starPassConfigDataList = StoredRows();

    /// One column entry from a reward text: diamonds when the goods part is exactly "40002", money otherwise; the
    /// amount is the part after the "|" (0, logged, when that is missing or no number).
    static StarPassInfoData MakeInfoData(const std::string& reward);
    /// `onReady` runs once the pass panel may be built (at once when that moment has passed with the rows read),
    /// unless `consumer` is gone by then.
    static void WhenPanelReady(engine::Object* consumer, std::function<void()> onReady);

protected:
    void OnLoadRequested() override;

private:
    engine::Routine InitPassPanelWhenReady();
};

}  // namespace gg
