#pragma once
// The battle screen as the battle scene builds it (the real builder on a bare canvas), with the shipped tables, the
// purse and the owned resources, on a 540 x 960 screen; the pointer is driven through engine::Input. The fight's
// other sides are their scene-less managers: a test mounts guns by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/BattlePauseManager.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "battle/LevelManager.h"
#include "battle/ZombieSpawner.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "data/config/SynthesisConfig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "game/data/TableTestSupport.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleEndPanels.h"
#include "scenes/battle/BattleParts.h"
#include "sdk/ADManager.h"
#include "support/PointerDrag.h"

namespace gg::testworld {

class BattleGridWorld : public gg::testing::TableTest {
protected:
    static constexpr int kPistol = 21100;  // Type 2201
    static constexpr int kRifle = 22100;   // Type 2202
    static constexpr int kShotgun = 23100;
    /// The hospital's add price and V of the sale prices (Synthesis 49013).
    static constexpr int kPrice = 100;

    void SetUp() override {
        engine::Screen::SetResolution(540, 960);
        engine::EventSystem::worldPicker = nullptr;
        TableTest::SetUp();
        LoadAndWait(MakeTable<SynthesisConfig>());
        LoadAndWait(MakeTable<EquipmentConfig>());
        LoadAndWait(MakeTable<RefugeGradeConfig>());
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, 1);
        global = engine::GameObject::Create("Data")->AddComponent<GlobalData>();
        resources = engine::GameObject::Create("ResourceData")->AddComponent<ResourceData>();
        resources->beforeLoadSceneIndex = 1;
        resources->isFirstEnter = false;
        engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        auto* zombies = engine::GameObject::Create("Zombies")->AddComponent<ZombieDeploymentManager>();
        spawner = engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner>();
        zombies->zombieSpawner = spawner;
        auto* arms = engine::GameObject::Create("Arms")->AddComponent<EquipmentDeploymentManager>();
        deployment = engine::GameObject::Create("Field")->AddComponent<EquipmentDeployment>();
        arms->equipmentDeployment = deployment;

        engine::GameObject* cameraObj = engine::GameObject::Create("Camera");
        cameraObj->tag = "MainCamera";
        cameraObj->transform()->SetPosition({0, 0, -10});
        cameraObj->AddComponent<engine::Camera>()->orthographicSize = 5;
        engine::GameObject* canvas = scenes::OverlayCanvas("BattleCanvas", nullptr, 5);
        roots = {.world = engine::GameObject::Create("BattleWorld"),
                 .canvas = canvas->transform(),
                 .pools = engine::GameObject::Create("BattlePools")};
        scenes::BuildBattleGrid(roots);
        scenes::BuildBattleEndPanels(roots);
        // The production platform's tip pop-up, as one text whose entry a test reads.
        auto* platform =
            engine::GameObject::Create("ProductionPlatformManager")->AddComponent<ProductionPlatformManager>();
        engine::Text* tipText = scenes::MakeText("Tip", roots.canvas, {}, {});
        tip = scenes::Localize(tipText, "BattleNormalTable", "");
        platform->tipPre = [this] { return tip; };
        StepFrames(2);
        run = SynthesisEquipmentManager::Instance();
        screen = BattleMainManager::Instance();
        grid = run->cellGroup.Get();
        ASSERT_TRUE(run && screen && grid);
    }
    void TearDown() override {
        engine::Input::FeedPointerUp({0, 0});
        TableTest::TearDown();
    }

    static std::vector<Equipment> Carried(std::vector<int> ids = {kPistol, kRifle, kShotgun}) {
        std::vector<Equipment> out;
        for (int id : ids) out.push_back(*EquipmentConfig::Instance()->GetEquipment(id));
        return out;
    }
    /// A battle started with these pieces carried.
    void Enter(std::vector<int> ids = {kPistol, kRifle, kShotgun}) {
        run->EnterBattle(Carried(std::move(ids)));
        StepFrame();
    }

    BattleCell* Cell(int cellId) const { return grid->cells[static_cast<std::size_t>(cellId - 1)].Get(); }
    BattleItem* ItemIn(int cellId) const { return Cell(cellId)->item.Get(); }
    /// A new item of `equipmentId` in the first free cell, as the add button places one.
    BattleItem* Place(int equipmentId, int level = 0) {
        engine::GameObject* obj = run->battlePools->GetObjectFromPoolWithIndex(0);
        auto* item = obj->GetComponent<BattleItem>();
        item->equipmentId = equipmentId;
        item->equipmentTypeId = EquipmentConfig::Instance()->GetEquipment(equipmentId)->Type;
        grid->SetBattleItem(item);
        if (level > 0) {
            item->level = level;
            item->SetLevelText();
        }
        return item;
    }
    /// Fills the cells before `cellId` with items that pair with nothing.
    void FillUpTo(int cellId) {
        while (grid->GetFreeCell() && grid->GetFreeCell()->cellId < cellId)
            Place(kShotgun, 10 + grid->GetFreeCell()->cellId);
    }

    static engine::Vector2 ScreenOf(const engine::Transform* t) { return {t->position().x, t->position().y}; }
    /// A press on `from`, a move in steps and a release on `to`, one frame each.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        testsupport::DragPointer(from, to, [this] { StepFrame(); });
    }
    void DragItem(BattleItem* item, engine::Vector2 to) { Drag(ScreenOf(item->transform()), to); }
    /// A gun of the field, as the deployment mounts one, with its "EquipmentGun" part at `screen`.
    Gun* MountGun(int typeId, engine::Vector2 screenPos, bool loaded = false, int equipmentId = 0, int level = 1) {
        engine::GameObject* obj = scenes::UIObject("Gun" + std::to_string(typeId), roots.canvas, {});
        obj->transform()->SetPosition({screenPos.x, screenPos.y, 0});
        auto* gun = obj->AddComponent<Gun>();
        gun->equipmentTypeId = typeId;
        gun->isEquipmentLoaded = loaded;
        gun->equipmentId = equipmentId;
        gun->level = level;
        engine::GameObject* part = scenes::MakeImage("EquipmentGun", obj->transform(), {}, "Square")->gameObject();
        part->tag = "EquipmentGun";
        deployment->currentGunItems.emplace_back(gun);
        return gun;
    }
    float HpBarY() const { return run->img_Hp->transform()->position().y; }
    int Money() const { return global->GetMoney(); }

    /// The entry the last tip showed.
    std::string TipKey() const { return tip->key; }
    void ClearTip() { tip->key.clear(); }

    MultilingualConfig* tip = nullptr;
    GlobalData* global = nullptr;
    ResourceData* resources = nullptr;
    LevelManager* levels = nullptr;
    ZombieSpawner* spawner = nullptr;
    EquipmentDeployment* deployment = nullptr;
    scenes::BattleRoots roots;
    SynthesisEquipmentManager* run = nullptr;
    BattleMainManager* screen = nullptr;
    CellGroup* grid = nullptr;
};

}  // namespace gg::testworld
