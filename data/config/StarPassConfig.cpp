/*
 * Turns one reward text into a star-pass entry with a currency flag and an amount.
 */
#include "data/config/StarPassConfig.h"

#include "data/config/ConfigText.h"
#include "engine/platform/Log.h"

namespace gg {

StarPassInfoData StarPassConfig::MakeInfoData(const std::string& reward) {
    // Split returns at least one part even for an empty reward, so parts[0] exists; parts[1] needs
    // the size check.
    const std::vector<std::string_view> parts = config_text::Split(reward, '|');
    StarPassInfoData info;
    info.isDiamond = parts[0] == "40002";
    const std::optional<int> amount = parts.size() > 1 ? config_text::ParseInt(parts[1]) : std::nullopt;
    if (!amount) engine::Log::Warn("StarPassConfig: reward \"{}\" has no amount; it counts 0", reward);
    info.money = amount.value_or(0);
    return info;
}

}  // namespace gg
