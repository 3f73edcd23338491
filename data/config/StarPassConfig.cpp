#include "data/config/StarPassConfig.h"

#include "data/config/ConfigText.h"
#include "engine/platform/Log.h"

namespace gg {

namespace {

// The pass panel is built once per process; a routine bound to a table component that went away before it ran
// leaves the build to the next request.
struct PassPanelBuild {
    bool done = false;
    bool ready = false;  // done with the rows read
    engine::RoutineHandle waiting;
    std::vector<std::pair<engine::Ref<engine::Object>, std::function<void()>>> consumers;
};

PassPanelBuild& PanelBuild() {
    static PassPanelBuild build;
    static const bool registered = (config_detail::RegisterReset([] { PanelBuild() = PassPanelBuild{}; }), true);
    (void)registered;
    return build;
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

void StarPassConfig::WhenPanelReady(engine::Object* consumer, std::function<void()> onReady) {
    PassPanelBuild& build = PanelBuild();
    if (build.ready) {
        onReady();
        return;
    }
    build.consumers.emplace_back(engine::Ref<engine::Object>(consumer), std::move(onReady));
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
    PanelBuild().ready = true;
    const auto consumers = std::move(PanelBuild().consumers);
    PanelBuild().consumers.clear();
    for (const auto& [owner, onReady] : consumers)
        if (owner) onReady();
}

}  // namespace gg
