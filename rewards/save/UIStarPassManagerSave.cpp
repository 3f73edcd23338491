#include "rewards/save/UIStarPassManagerSave.h"

#include "data/config/StarPassConfig.h"

namespace gg {

void UIStarPassManagerSave::Awake() {
    Singleton::Awake();
    if (isDuplicate()) return;
    StarPassConfig::WhenLoaded(this, [this] {
        if (StarPassManager* manager = starPassManager.Get()) manager->ReadStarPassRows(StarPassConfig::StoredRows());
    });
    StarPassConfig::WhenPanelReady(this, [this] {
        if (StarPassManager* manager = starPassManager.Get()) manager->InitStarPassList();
        LoadGlobalData();
    });
}

}  // namespace gg
