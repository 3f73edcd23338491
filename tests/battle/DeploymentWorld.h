/*
 * Builds a small world in which the deployment panel can run alone. SetUp registers two scenes,
 * loads the first and waits until its config tables are read. Open then loads the second, which
 * adds the config components again, creates the owned resources, applies the test's prepare, and
 * only then builds the panel. The static helpers reach the panel, its list and its rows through
 * the panel's Instance, so they are of use only after Open.
 */
#pragma once
// The deployment panel on its own: the shipped equipment, attribute, level and name tables, the owned resources
// (prepared by the test before the panel is built), the battle run's entry, and the panel built by the battle
// scene's own builder.
#include <gtest/gtest.h>

#include <functional>

#include "battle/CombatDeploymentManager.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/LevelConifg.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/battle/DeploymentPanel.h"
#include "support/EngineFixture.h"

namespace gg::testbattle {

// Base for the panel tests. A test sets prepare, if it needs it, between SetUp and Open; setting
// it later has no effect on a panel already built.
class DeploymentWorld : public testsupport::EngineTest {
protected:
    static constexpr int kTablesScene = 41;
    static constexpr int kDeploymentScene = 42;

    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene(kTablesScene, "DeploymentTables", [](engine::Scene&) { Tables(); });
        // The builder captures the fixture and reads prepare when the scene loads, not when it is
        // registered. That is why a test body can still set it.
        engine::SceneManager::RegisterScene(kDeploymentScene, "DeploymentScene", [this](engine::Scene&) {
            Tables();
            auto* resources = engine::GameObject::Create("Resources")->AddComponent<ResourceData>();
            // The guided first battle is off by default so that the other tabs are visible;
            // prepare runs next and may turn it on.
            resources->isFirstEnter = false;
            if (prepare) prepare(*resources);
            engine::GameObject::Create("Run")->AddComponent<SynthesisEquipmentManager>();
            scenes::BattleRoots roots{.world = engine::GameObject::Create("BattleWorld"),
                                      .canvas = scenes::OverlayCanvas("Canvas", nullptr, 5)->transform(),
                                      .pools = engine::GameObject::Create("BattlePools")};
            // The resources and the run's manager already exist at this point, so the panel is
            // built on the prepared data. The tabs are added after the panel they belong to.
            scenes::BuildBattleDeployment(roots);
            scenes::BuildBattleDeploymentTabs(roots);
        });
        // The tables are read once, as at start-up, before any battle scene is built.
        engine::SceneManager::LoadScene(kTablesScene);
        // A frame has to run after LoadScene so that the config components exist before their
        // Instance pointers are used.
        StepFrame();
        EquipmentConfig::Instance()->LoadConfigData();
        EquipmentAttributeConfig::Instance()->LoadConfigData();
        EquipmentGrowthConfig::Instance()->LoadConfigData();
        EquipmentQualityConfig::Instance()->LoadConfigData();
        EquipmentStrengthenConfig::Instance()->LoadConfigData();
        AttributeNameConfig::Instance()->LoadConfigData();
        LevelConifg::Instance()->LoadConfigData();
        // Loading may take several frames, so the states are polled for up to 3 s. If a table is
        // still not loaded, the fatal failure in SetUp keeps the test body from running on missing
        // data.
        ASSERT_TRUE(StepUntil(
            [] {
                return EquipmentConfig::LoadState() == ConfigLoadState::Loaded &&
                       EquipmentAttributeConfig::LoadState() == ConfigLoadState::Loaded &&
                       EquipmentGrowthConfig::LoadState() == ConfigLoadState::Loaded &&
                       EquipmentQualityConfig::LoadState() == ConfigLoadState::Loaded &&
                       EquipmentStrengthenConfig::LoadState() == ConfigLoadState::Loaded &&
                       AttributeNameConfig::LoadState() == ConfigLoadState::Loaded &&
                       LevelConifg::LoadState() == ConfigLoadState::Loaded;
            },
            3));
    }

    /// Builds the panel; its first frame has run when this returns.
    void Open() {
        engine::SceneManager::LoadScene(kDeploymentScene);
        StepFrames(3);
    }

    // A further config needs a line here, a LoadConfigData call in SetUp and its state in the wait
    // condition; without the last one a test could start before it is read.
    static void Tables() {
        engine::GameObject* tables = engine::GameObject::Create("Tables");
        tables->AddComponent<EquipmentConfig>();
        tables->AddComponent<EquipmentAttributeConfig>();
        tables->AddComponent<EquipmentGrowthConfig>();
        tables->AddComponent<EquipmentQualityConfig>();
        tables->AddComponent<EquipmentStrengthenConfig>();
        tables->AddComponent<AttributeNameConfig>();
        tables->AddComponent<LevelConifg>();
    }

    static CombatDeploymentManager* Panel() { return CombatDeploymentManager::Instance(); }
    static EquipSelectItemContent* List() { return Panel()->equipSelectItemContent.Get(); }
    // Looks for the row's index field, because a kind without owned equipment leaves a gap and
    // list places shift. Empty references are skipped, and null means that there is no such row.
    static EquipSelectItem* Row(int index) {
        for (const auto& ref : List()->equipSelectItemList)
            if (EquipSelectItem* row = ref.Get(); row && row->index == index) return row;
        return nullptr;
    }
    // Reads the object's own flag and ignores its parents, so a part can count as shown inside a
    // hidden panel. Null counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

    /// Runs before the owned resources are handed to the panel.
    std::function<void(ResourceData&)> prepare;
};

}  // namespace gg::testbattle
