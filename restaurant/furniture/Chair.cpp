/*
 * Awake registers the chair and opens it for customers; a table assigned beforehand is kept, and
 * the parent search serves chairs without one.
 */
#include "restaurant/furniture/Chair.h"

#include "restaurant/furniture/ChairManager.h"
#include "restaurant/furniture/Table.h"

namespace gg {

void Chair::Awake() {
    if (!table) table = GetComponentInParent<Table>(true);
    if (Table* t = table.Get()) t->chairs.emplace_back(this);
    if (ChairManager* m = ChairManager::Ensure())
        (isIceCream ? m->iceCreamChairList : m->hamburgerChairList).emplace_back(this);
    isCanGo = true;
}

}  // namespace gg
