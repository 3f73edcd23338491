#pragma once
// What the player holds of any goods id, and paying with it, for the panels between battles: money and diamonds
// from GlobalData, blueprints, fragments and the other goods from ResourceData. A payment checks the holding at the
// moment it is made and takes nothing when it falls short, so a panel whose buttons were drawn earlier cannot spend
// what is no longer there.
#include <string>

namespace gg {

class EquipmentPurse {
public:
    static constexpr int kMoney = 40001;
    static constexpr int kDiamond = 40002;
    static constexpr int kFirstBlueprint = 41001;
    static constexpr int kFirstFragment = 42000;

    /// The amount held of `id`; a blueprint counts its entry's count.
    static int Held(int id);
    /// `amount` of `id` is held (an amount of 0 or less always is).
    static bool Covers(int id, int amount) { return amount <= 0 || Held(id) >= amount; }
    /// Takes `amount` of `id` when it is covered; false, with nothing taken, otherwise.
    static bool Pay(int id, int amount);
    /// The held-and-needed text of a cost line: green when covered, red otherwise.
    static std::string CostText(const std::string& held, const std::string& needed, bool covered);
};

}  // namespace gg
