/*
 * Turns reward text into entries, pays out an id with its count and names the icon of an id. The
 * id's range alone decides where goods go: to the HUD for money and diamonds, to the resource
 * store for the rest.
 */
#include "rewards/RewardGoods.h"

#include <charconv>
#include <memory>

#include "core/HudLink.h"
#include "data/SharedRecords.h"
#include "engine/platform/Log.h"
#include "equipment/ResourceData.h"

namespace gg::RewardGoods {
namespace {

// Outer spaces are dropped, then the whole text must be one number: "12x" fails because reading
// stops before the x. Empty text and values too large for an int fail too.
bool ReadInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::vector<Entry> Parse(const std::string& text) {
    std::vector<Entry> entries;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        // Moves on before the entry is checked, so skipping a bad one cannot repeat it. A trailing
        // comma adds no entry.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t bar = part.find('|');
        Entry entry;
        if (bar == std::string_view::npos || !ReadInt(part.substr(0, bar), entry.id) ||
            !ReadInt(part.substr(bar + 1), entry.count)) {
            engine::Log::Warn("RewardGoods: reward entry \"{}\" does not read; left out", part);
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

bool Grant(int id, int count) {
    if (id == kMoney) {
        HudLink::UpdateEndMoney(count);
        return true;
    }
    if (id == kDiamond) {
        HudLink::UpdateDiamondText(count);
        return true;
    }
    ResourceData* store = ResourceData::Instance();
    // For example, 40008 is goods, 41005 a blueprint and 42005 its fragment. Fragments have no
    // upper limit, and 41000 falls between the ranges and is refused.
    const bool goods = id >= kFirstGoods && id <= kLastGoods;
    const bool blueprint = id >= kFirstBlueprint && id <= kLastBlueprint;
    const bool fragment = id >= kFirstFragment;
    if (!goods && !blueprint && !fragment) {
        engine::Log::Warn("RewardGoods: goods id {} is granted by no range", id);
        return false;
    }
    // Tested only here, since money and diamonds are paid without the store.
    if (!store) {
        engine::Log::Error("RewardGoods: no resource store; {} x{} not granted", id, count);
        return false;
    }
    if (goods)
        store->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
    else if (blueprint)
        store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{id, count}));
    else
        store->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{id, count}));
    return true;
}

std::string Sprite(int id) {
    if (id >= kMoney && id <= kLastGoods) return "Goods_" + std::to_string(id);
    return {};
}

}  // namespace gg::RewardGoods
