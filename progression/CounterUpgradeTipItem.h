#pragma once
// CounterUpgradeTipItem: the stat preview beside one look of the upgrade panel: the speed and either the capacity or
// the money per customer that the piece would have at its level with (or without) the premium look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace gg {

class MultilingualConfig;

class CounterUpgradeTipItem : public engine::Behaviour {
public:
    /// This preview shows the premium look's stats.
    bool isMost = false;
    /// Looks up the labels; best kept on an object without a text of its own.
    engine::Ref<MultilingualConfig> multilingualConfig;
    /// 0 the capacity line, 1 the speed line, 2 the money line.
    std::vector<engine::Ref<engine::Text>> tipList;

    /// Hides every line, then shows the stat lines of `obj`'s kind.
    void SetFurnitureTip(engine::GameObject* obj);
    /// "Capacity", "Speed" or "MoneyValue": the line shows its label followed by `value`; other names do nothing.
    void SetTip(const std::string& tipName, const std::string& value);
    void CloseTip();
};

}  // namespace gg
