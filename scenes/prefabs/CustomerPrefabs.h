#pragma once
// Templates of the restaurant's customers, cash desk and two-seat table, with placeholder looks.
//  - "BurgerCustomer", "IceCustomer": a customer with its machine, agent, carried food, signs and four effects.
//  - "CashDesk", "ICashDesk": a desk whose queue marker stands one step (0.7 to the left) before its serving point.
//  - "TableTwo": a two-seat table with a left and a right chair.

namespace gg {

void RegisterCustomerPrefabs();

}  // namespace gg
