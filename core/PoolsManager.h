#pragma once
// The restaurant's set of pool tools, reached by position or by name. Callers rely on these positions: 2 money,
// 5 waiters, 7 cars, 8 take-away customers, 9 hamburger customers, 10 ice-cream customers, 11 pack customers.
//
// A name reaches the first tool, in list order, whose object name contains the name with "Map_<map name>_" and
// "(Clone)" removed; scene data names the tools so that each such name is contained in exactly one of them.
#include <string_view>
#include <vector>

#include "core/PoolTool.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class PoolsManager : public Singleton<PoolsManager> {
public:
    std::vector<engine::Ref<PoolTool>> poolTools;

    /// Rebuilds every pool, in list order, for the active scene.
    void Init();
    /// Destroys what every pool keeps, in list order.
    void Clear();
    /// An object from the first tool whose object name contains the cleaned `name`; null when none matches.
    engine::GameObject* GetObjectFromPoolWithName(std::string_view name);
    /// An object from the tool at `index`, renamed to its cleaned name; null (logged) when there is no such tool.
    engine::GameObject* GetObjectFromPoolWithIndex(int index);
    /// Back to the tool whose object name contains the cleaned name of `obj`; nothing when none matches.
    void ReturnObjectToPool(engine::GameObject* obj);

    /// The tool at `index`, or null.
    PoolTool* Tool(int index) const;
    /// The first tool whose object name contains `cleanedName`, or null.
    PoolTool* FindTool(std::string_view cleanedName) const;
};

}  // namespace gg
