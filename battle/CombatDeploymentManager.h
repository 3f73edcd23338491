#pragma once
// STAND-IN for the combat deployment panel: opened when the battle scene starts and whenever a battle ends, it
// carries the first three owned pieces of equipment of different kinds and its start button begins the battle.
// Replace with the full class (selection list, tabs, guide tips).
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

class CombatDeploymentManager : public Singleton<CombatDeploymentManager> {
public:
    static constexpr std::size_t kCarried = 3;

    /// The panel.
    engine::Ref<engine::GameObject> downObj;
    engine::Ref<engine::Button> btn_Start;
    /// What is carried, as equipment ids.
    engine::Ref<engine::Text> text_Carried;
    std::vector<Equipment> carriedEquipment;

    void Start() override {
        if (engine::Button* start = btn_Start.Get()) {
            start->onClick.RemoveAllListeners();
            start->onClick.AddListener([this] { StartBattle(); });
        }
        BackCombatDeploymentPanel();
    }

    /// Shows the panel with the carried pieces.
    void BackCombatDeploymentPanel() {
        carriedEquipment = FirstOwnedOfDifferentKinds();
        std::string shown;
        for (const Equipment& e : carriedEquipment) shown += (shown.empty() ? "" : "  ") + std::to_string(e.ID);
        if (engine::Text* text = text_Carried.Get()) text->text = shown;
        if (engine::GameObject* panel = downObj.Get()) panel->SetActive(true);
        if (engine::Button* start = btn_Start.Get())
            start->gameObject()->SetActive(carriedEquipment.size() == kCarried);
    }

    void StartBattle() {
        if (carriedEquipment.size() != kCarried) {
            engine::Log::Warn("deployment: {} pieces carried; the battle needs {}", carriedEquipment.size(), kCarried);
            return;
        }
        if (engine::GameObject* panel = downObj.Get()) panel->SetActive(false);
        if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->EnterBattle(carriedEquipment);
    }

    /// The first owned pieces, in order of making, one per kind, at most three.
    static std::vector<Equipment> FirstOwnedOfDifferentKinds() {
        std::vector<Equipment> carried;
        const ResourceData* resources = ResourceData::Instance();
        const EquipmentConfig* table = EquipmentConfig::Instance();
        if (!resources || !table) return carried;
        for (const auto& owned : resources->alreadyOwnedEquipmentList) {
            if (!owned || carried.size() == kCarried) continue;
            const auto equipment = table->GetEquipment(owned->equipmentID);
            if (!equipment) continue;
            bool kindCarried = false;
            for (const Equipment& e : carried) kindCarried = kindCarried || e.Type == equipment->Type;
            if (!kindCarried) carried.push_back(*equipment);
        }
        return carried;
    }
};

}  // namespace gg
