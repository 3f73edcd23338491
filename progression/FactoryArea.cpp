/*
 * Supplies the factory's ten stage rows to the shared area base; `Stages()` is static, so the
 * constructor can call it before the base exists.
 */
#include "progression/FactoryArea.h"

namespace gg {

const AreaStageTable& FactoryArea::Stages() {
    static const AreaStageTable table = {{
        {{0, 1, 2, 3, 5, 6, 8}, 1},
        {{1, 2, 3, 5, 6, 7, 8}, 1},
        {{3, 4, 5, 6, 7, 8}, 1},
        {{4, 5, 6, 7, 8}, 1},
        {{5, 6, 7, 8, 12}, 1},
        {{6, 7, 8}, 1},
        {{9, 11}, 3},
        {{10, 11}, 3},
        {{11}, 4},
        {{}, 4},
    }};
    return table;
}

FactoryArea::FactoryArea() : AreaManagerBase(Stages()) {}

}  // namespace gg
