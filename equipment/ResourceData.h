#pragma once
// STAND-IN for the owned-resources store: only the three steps the save manager calls. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class ResourceData : public Singleton<ResourceData> {
public:
    /// Restores the store from "ResourceData" and "ResourceDataGoods" (the full class does the work).
    void LoadData() {}
    /// Re-reads the owned goods from "ResourceDataGoods" (the full class does the work).
    void LoadGoods() {}
    /// Writes "ResourceData" and "ResourceDataGoods" (the full class does the work).
    void SaveData() {}
};

}  // namespace gg
