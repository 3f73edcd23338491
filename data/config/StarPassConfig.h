#pragma once
// The star-pass rows, read whole by position. The star-pass save turns them into its manager's three column lists,
// builds the pass panel and applies the saved pass state as soon as they are in (WhenLoaded).
#include <string>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "data/records/StarPassInfoData.h"

namespace gg {

class StarPassConfig : public ConfigTable<StarPassConfig, StarPassConfigData> {
public:
    StarPassConfig() : ConfigTable("StarPassConfig") {}

    const RecordList<StarPassConfigData>& starPassConfigDataList = StoredRows();

    /// One column entry from a reward text: diamonds when the goods part is exactly "40002", money otherwise; the
    /// amount is the part after the "|" (0, logged, when that is missing or no number).
    static StarPassInfoData MakeInfoData(const std::string& reward);
};

}  // namespace gg
