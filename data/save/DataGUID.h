#pragma once
// The fixed key of a saveable object's records. Scene data sets it; an object created without one gets a random
// GUID text when it wakes, which is stored nowhere else, so only fixed GUIDs find their records again next run.
#include <string>

#include "engine/core/Component.h"

namespace gg {

class DataGUID : public engine::Behaviour {
public:
    DataGUID() = default;
    explicit DataGUID(std::string fixedGuid) : guid(std::move(fixedGuid)) {}

    std::string guid;

    void Awake() override;

    /// 36 characters: 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by "-".
    static std::string NewGuidText();
};

}  // namespace gg
