#include "data/config/StarPassConfig.h"

#include "data/config/ConfigText.h"
#include "engine/platform/Log.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {

namespace {

// The pass panel is built once per process; a routine bound to a table component that went away before it ran
// leaves the build to the next request.
struct PassPanelBuild {
    bool done = false;
    engine::RoutineHandle waiting;
};

PassPanelBuild& PanelBuild() {
    static PassPanelBuild build;
    static const bool registered = (config_detail::RegisterReset([] { PanelBuild() = PassPanelBuild{}; }), true);
    (void)registered;
    return build;
}

StarPassManager* HeldManager() {
    UIStarPassManagerSave* save = UIStarPassManagerSave::Instance();
    return save ? save->starPassManager.Get() : nullptr;
}

}  // namespace

StarPassInfoData StarPassConfig::MakeInfoData(const std::string& reward) {
    const std::vector<std::string_view> parts = config_text::Split(reward, '|');
    StarPassInfoData info;
    info.isDiamond = parts[0] == "40002";
    const std::optional<int> amount = parts.size() > 1 ? config_text::ParseInt(parts[1]) : std::nullopt;
    if (!amount) engine::Log::Warn("StarPassConfig: reward \"{}\" has no amount; it counts 0", reward);
    info.money = amount.value_or(0);
    return info;
}

void StarPassConfig::BuildStarPassLists(const RecordList<StarPassConfigData>& rows, StarPassManager& manager) {
    manager.starPassLeftDataList.clear();
    manager.starPassMiddleDataList.clear();
    manager.starPassRightDataList.clear();
    for (const auto& row : rows) {
        manager.starPassLeftDataList.push_back(MakeInfoData(row->FreeReward));
        manager.starPassMiddleDataList.push_back(MakeInfoData(row->PayReward));
        manager.starPassRightDataList.push_back(MakeInfoData(row->SuperReward));
    }
}

void StarPassConfig::AfterConfigLoaded() {
    if (StarPassManager* manager = HeldManager()) BuildStarPassLists(starPassConfigDataList, *manager);
}

void StarPassConfig::OnLoadRequested() {
    PassPanelBuild& build = PanelBuild();
    if (build.done || build.waiting.running()) return;
    build.waiting = StartCoroutine(InitPassPanelWhenReady());
}

engine::Routine StarPassConfig::InitPassPanelWhenReady() {
    co_await engine::WaitForSeconds{kPanelDelaySeconds};
    // A panel built from lists that are not filled yet, then saved, would lose the player's pass progress.
    if (LoadState() == ConfigLoadState::Loading)
        co_await engine::WaitWhile{[] { return LoadState() == ConfigLoadState::Loading; }};
    PanelBuild().done = true;
    if (LoadState() != ConfigLoadState::Loaded) co_return;
    if (StarPassManager* manager = HeldManager()) manager->InitStarPassList();
    if (UIStarPassManagerSave* save = UIStarPassManagerSave::Instance()) save->LoadGlobalData();
}

}  // namespace gg
