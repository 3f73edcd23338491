#pragma once
// The gift-bag table is asked for with the others but no such table ships and its rows have no columns yet: its
// load finds nothing, silently, and the table stays empty.
#include <string>

#include "core/Singleton.h"

namespace gg {

class GiftBagConfig : public Singleton<GiftBagConfig> {
public:
    std::string excelConfigName = "GiftBagConfig";

    void LoadConfigData() {}
};

}  // namespace gg
