#pragma once
// The concrete text-to-number map, for checking the serializable map from outside.
#include <string>

#include "data/collections/SerializableDictionary.h"

namespace gg {

class TestDictionary : public SerializableDictionary<std::string, int> {
public:
    TestDictionary() = default;
};

}  // namespace gg
