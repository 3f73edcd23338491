#pragma once
// The institute panel opened from the battle screen: the technology tree as a list of normal nodes (paid with
// technology points) and one of special nodes (paid with diamonds). The battle is paused while it is open.
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace gg {

class BattleInstitute;
class BattleInstituteItem;

class BattleInstituteManager : public Singleton<BattleInstituteManager> {
public:
    using ItemMaker = std::function<BattleInstituteItem*(engine::Transform*)>;

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::GameObject> institutePanel;
    engine::Ref<BattleInstitute> battleInstitute;
    engine::Ref<engine::ScrollRect> normalScrollRect;
    ItemMaker normalInstituteItemPre;
    ItemMaker specialInstituteItemPre;
    engine::Ref<engine::Text> text_technologyCount;
    int technologyCount = 0;
    engine::Ref<engine::Transform> normalContent;
    engine::Ref<engine::Transform> specialContent;
    std::vector<std::shared_ptr<TechnologyTree>> normalTechnologyTrees;
    std::vector<std::shared_ptr<TechnologyTree>> specialTechnologyTrees;

    /// The battle's freeze service: called with true when the panel opens and false when it closes. Until the battle
    /// sets it, the panel switches the battle's clock, spawning, level timer, zombies and guns itself.
    std::function<void(bool freeze)> battleFreeze;
    /// Runs after a node was bought (the battle run recomputes the refuge's hit points with the new bonus).
    std::function<void()> onAttributeBought;

    void Start() override;

    void OpenInstitutePanel();
    void CloseInstitutePanel();
    /// Marks node `id` bought on every entry of the owned node list.
    void UpdateInstituteItemStatus(int id);
    void CreateBattleInstituteItem();
    void ScrollToBottomPosition();
    /// Re-counts the technology points and shows them.
    void ShowTechnologyCount();

private:
    void Freeze(bool freeze);
    void AddFillers(const ItemMaker& make, engine::Transform* parent, const std::shared_ptr<TechnologyTree>& node,
                    bool special);
    void AddNodes(const ItemMaker& make, engine::Transform* parent,
                  const std::vector<std::shared_ptr<TechnologyTree>>& nodes,
                  std::vector<engine::Ref<BattleInstituteItem>>& into);
    bool openedOnce_ = false;
};

}  // namespace gg
