#pragma once
// Templates of the restaurant's customers, and the builders of the cash desk and the tables, with placeholder looks.
//  - "BurgerCustomer", "IceCustomer": a customer with its machine, agent, carried food, signs and four effects.
//  - BuildCashDesk: a desk whose queue marker stands one step (0.7 to the left) before its serving point.
//  - BuildTable: a two- or four-seat table with its chairs, money pile and triggers.
// The furniture templates (scenes/prefabs/FurniturePrefabs) register the desk and the tables under their keys.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace gg {

void RegisterCustomerPrefabs();

/// The customers' animator controllers: every customer's, and the big eater's on the hospital map.
inline constexpr const char* kNormalCustomerController = "CustomerNormal";
inline constexpr const char* kDaWeiWangCustomerController = "CustomerDaWeiWang";

void BuildCashDesk(engine::GameObject& root, bool iceCream);

struct TableDef {
    /// The kind name ("TableTwo", "IceSofa", ...), also the table's furnitureName.
    std::string kind = "TableTwo";
    int seats = 2;
    bool iceCream = false;
    bool isTwo = true;
    bool isFour = false;
    bool isSofa = false;
    bool isFaceSofa = false;
    bool isHighTable = false;
    bool isFaceHighTable = false;
};

/// The shape of one of the eight table kinds: seats, area and the shape flags its looks follow.
TableDef TableDefOf(std::string_view kind);
void BuildTable(engine::GameObject& root, const TableDef& def);

}  // namespace gg
