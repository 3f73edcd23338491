/*
 * Supplies the hospital's ten stage rows to the shared area base and overrides its two hooks that
 * show and hide `special`.
 */
#include "progression/HospitalArea.h"

namespace gg {

const AreaStageTable& HospitalArea::Stages() {
    static const AreaStageTable table = {{
        {{0, 1, 2, 3, 4}, 1},
        {{1, 2, 3, 4}, 1},
        {{1, 3, 4, 5, 6}, 1},
        {{1, 4, 5, 6, 7}, 2, true},
        {{1, 4, 5, 7}, 2, true},
        {{1, 7}, 2},
        {{8, 9, 10}, 3},
        {{8, 9, 10}, 3},
        {{9, 10}, 3},
        {{}, 4},
    }};
    return table;
}

HospitalArea::HospitalArea() : AreaManagerBase(Stages()) {}

// Hides `special` here because the base call knows only its own decoration list.
void HospitalArea::SetTemporaryAppearanceClose() {
    if (engine::GameObject* obj = special.Get()) obj->SetActive(false);
    AreaManagerBase::SetTemporaryAppearanceClose();
}

void HospitalArea::ShowSpecial() {
    if (engine::GameObject* obj = special.Get()) obj->SetActive(true);
}

}  // namespace gg
