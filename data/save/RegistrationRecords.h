#pragma once
// What a piece of furniture hands its save class when it is created: its registration index (how many records the
// save class held at that moment, so 0 for the first) and a reference to the piece. Kept in memory only.
#include "engine/core/Ref.h"

namespace gg {
class HamburgerMachine;
class CashDesk;
class Table;
class PackTable;
class PackCashDesk;
class SelfPack;
class Toilet;
}  // namespace gg

namespace gg::DataCollection {

struct HamburgerMachineSave {
    int index = 0;
    engine::Ref<HamburgerMachine> hamburgerMachine;
};

struct CashDeskSave {
    int index = 0;
    engine::Ref<CashDesk> cashDesk;
};

struct TablesSave {
    int index = 0;
    engine::Ref<Table> table;
};

struct PackTableSave {
    int index = 0;
    engine::Ref<PackTable> packTable;
};

struct PackCashDeskSave {
    int index = 0;
    engine::Ref<PackCashDesk> packCashDesk;
};

struct SelfPacksSave {
    int index = 0;
    engine::Ref<SelfPack> selfPack;
};

struct ToiletsSave {
    int index = 0;
    engine::Ref<Toilet> toilet;
};

}  // namespace gg::DataCollection
