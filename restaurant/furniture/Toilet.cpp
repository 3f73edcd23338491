#include "restaurant/furniture/Toilet.h"

#include "restaurant/DailyResourceManager.h"

namespace gg {

void Toilet::Clean() {
    if (!isDirty) return;
    isDirty = false;
    if (DailyResourceManager* carried = DailyResourceManager::Instance())
        carried->AddDailyResource(static_cast<int>(ResourceKind::Garbage), {1, 1, 0}, transform());
}

}  // namespace gg
