#pragma once
// What the data layer reads of the start-up object (flow/AppEnter, which derives from this): the map names by build
// index and the loading flag that holds saves while a scene is being built.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace gg {

class AppEnterState : public engine::Behaviour {
public:
    /// One map name per build index, set in the scene; entries 0 and 4 exist so any build index can be looked up.
    std::vector<std::string> mapNames;
    /// True while a scene's content is built or the battle loading bar runs: the save manager writes nothing then.
    bool isLoading = false;
};

}  // namespace gg
