#pragma once
// The airdrop panel with its three effects and their timers, the diamond buy-all area, the panel's button on the
// battle's upper bar, and the flying crate with its landing bounds.
namespace gg::scenes {

struct BattleRoots;

void BuildBattleAirdrops(const BattleRoots& roots);

}  // namespace gg::scenes
