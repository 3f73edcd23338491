#include "data/save/DataGUID.h"

#include <random>

namespace gg {

void DataGUID::Awake() {
    if (guid.empty()) guid = NewGuidText();
}

std::string DataGUID::NewGuidText() {
    // Its own generator: drawing from the game's seeded Random would shift every later draw of a run.
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += kHex[digit(generator)];
    }
    return text;
}

}  // namespace gg
