#pragma once
// The battle through the whole game: from the start scene into the hospital, the HUD's battle button, the deployment
// panel, the start button and the battle, with the pointer driven through engine::Input. Helpers reach the battle's
// managers, the deployment panel's rows, the institute's nodes and the production platform's entries.
#include <gtest/gtest.h>

#include <cstddef>

#include "battle/BattleItem.h"
#include "battle/BattlePauseManager.h"
#include "battle/BattlePausePanel.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/ZombieSpawner.h"
#include "engine/core/ObjectOps.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/ui/Button.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ProductionEquipmentShow.h"
#include "equipment/ProductionPlatformItem.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"
#include "support/PointerDrag.h"

namespace gg::testworld {

class BattleGameWorld : public GameWorldTest {
protected:
    void TearDown() override {
        engine::Input::FeedPointerUp({0, 0});
        engine::AdvertStandIn::Reset();
        GameWorldTest::TearDown();
    }

    static SynthesisEquipmentManager* Run() { return SynthesisEquipmentManager::Instance(); }
    static CellGroup* Grid() { return Run() ? Run()->cellGroup.Get() : nullptr; }
    static BattleItem* ItemIn(int cellId) { return Grid()->cells[static_cast<std::size_t>(cellId - 1)]->item.Get(); }
    static ZombieSpawner* Spawner() { return ZombieDeploymentManager::Instance()->zombieSpawner.Get(); }
    static CombatDeploymentManager* Deployment() { return CombatDeploymentManager::Instance(); }
    static BattlePausePanel* Panel() { return BattlePauseManager::Instance()->pausePanel.Get(); }
    /// Row `index` of the deployment panel's selection list.
    static EquipSelectItem* Row(std::size_t index) {
        return Deployment()->equipSelectItemContent->equipSelectItemList[index].Get();
    }
    /// The institute's ordinary node `id`, or null.
    static BattleInstituteItem* NodeItem(int id) {
        for (const auto& ref : BattleInstituteManager::Instance()->battleInstitute->normalInstituteItemList)
            if (ref && ref->id == id) return ref.Get();
        return nullptr;
    }
    /// The production platform's entry of `equipmentID`, or null.
    static ProductionPlatformItem* ProductionEntry(int equipmentID) {
        for (const auto& page : ProductionPlatformManager::Instance()->productionEquipmentShowList)
            for (const auto& item : page->productionPlatformItemList)
                if (item && item->equipmentID == equipmentID) return item.Get();
        return nullptr;
    }
    static engine::Vector2 ScreenOf(const engine::Transform* t) { return {t->position().x, t->position().y}; }

    /// From the hospital, the HUD's battle button, until the deployment panel shows.
    bool IntoTheBattle() {
        if (!StartGame(scenes::kHospitalScene)) return false;
        BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
        if (!buttons) return false;
        buttons->OpenButton(BtnManager::Family::Battle, true);  // as the sixth star level opens it
        buttons->btn_MapBattle->Press();
        return StepUntil(
            [] {
                return ActiveIndex() == scenes::kBattleScene && !OverlayShown() && Deployment() &&
                       Deployment()->downObj->activeInHierarchy() &&
                       Deployment()->combatDeploymentPanel->activeInHierarchy();
            },
            10);
    }
    /// The start button, and the short fade before the battle begins; until three are carried, the first three
    /// kinds on the list are carried first.
    void StartBattle() {
        for (std::size_t i = 0; Deployment()->equipmentsList.size() < 3 && i < 3; ++i) Row(i)->btnCarry->Press();
        Deployment()->btn_StartBattle->Press();
        StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    }
    bool BattleTimeRuns() {
        return StepUntil([] { return Run()->isAccumulateBattleTime; }, 5);
    }
    /// A press on `from`, a move in steps and a release on `to`, one frame each.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        testsupport::DragPointer(from, to, [this] { StepFrame(); });
    }
};

}  // namespace gg::testworld
