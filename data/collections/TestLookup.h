#pragma once
// The concrete text-to-numbers lookup, for checking the serializable lookup from outside.
#include <string>

#include "data/collections/SerializableLookup.h"

namespace gg {

class TestLookup : public SerializableLookup<std::string, int> {
public:
    TestLookup() = default;
};

}  // namespace gg
