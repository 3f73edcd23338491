#pragma once
// Charges for the panels' purchases. A charge counts only when the purse really went down by the price: the HUD
// refuses what the player cannot pay, silently, and a purchase built on a refused charge would be free.
#include <functional>

namespace gg::panel_charge {

enum class Purse { Money, Diamonds };

/// The player's money or diamonds now (0 without the global data).
int Held(Purse purse);

/// Takes `price` with `charge` (given the negated price) and says whether the purse went down by it. A price the
/// player cannot pay is not attempted. A price of 0 or less succeeds without a charge.
bool Charge(Purse purse, int price, const std::function<void(int)>& charge);

/// Money through the HUD's counted display (UpdateEndMoney), diamonds through its diamond text (which saves).
bool ChargeMoney(int price);
bool ChargeDiamonds(int price);

}  // namespace gg::panel_charge
