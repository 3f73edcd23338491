#include "engine/ui/UIDrawList.h"

namespace engine {

std::vector<UIDrawItem> CollectUIDrawList(int, int) {
    return {};
}

}  // namespace engine
