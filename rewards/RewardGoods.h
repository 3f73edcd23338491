#pragma once
// Goods granted by the reward features, by goods-id range: money and diamonds through the HUD, counted goods,
// blueprints and fragments through ResourceData. Also the reward lists' text form and the goods icons.
#include <string>
#include <utility>
#include <vector>

namespace gg::RewardGoods {

inline constexpr int kMoney = 40001;
inline constexpr int kDiamond = 40002;
inline constexpr int kFirstGoods = 40003;
inline constexpr int kLastGoods = 40999;
inline constexpr int kTicket = 40008;
inline constexpr int kFirstBlueprint = 41001;
inline constexpr int kLastBlueprint = 41999;
inline constexpr int kFirstFragment = 42000;
/// A fragment's id is its blueprint's id plus this.
inline constexpr int kFragmentOffset = 1000;

struct Entry {
    int id = 0;
    int count = 0;
};

/// "id|n,id|n": entries that do not read as two integers are left out.
std::vector<Entry> Parse(const std::string& text);

/// Grants `count` of `id` (money with the HUD's counting display); false when the id is in no granted range.
bool Grant(int id, int count);

/// The icon of a goods id below the blueprints (money, diamonds, the counted goods); "" for other ids.
std::string Sprite(int id);

}  // namespace gg::RewardGoods
