#pragma once
// The production platform's attribute sheet: the same values as `AttributeShow`, with the level counted from 1
// (1 = not enhanced), so Show(equipment, 1) here equals AttributeShow's Show(equipment, 0).
#include "equipment/AttributeShow.h"

namespace gg {

class AttributeChangeShow : public AttributeShow {
protected:
    int StrengthenId(int level) const override { return 2299 + level; }
};

}  // namespace gg
