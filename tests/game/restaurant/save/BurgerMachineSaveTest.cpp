/*
 * Saves the burger and ice-cream machines of scene 2 into records, restores them, and checks that
 * each machine rebuilds its items, level values and look. The persistent half lives on an object
 * kept across scene loads; the scene half and the machines are built anew for each scene.
 * GetSceneComponent joins the two and has to run after every such build, before anything is saved
 * or restored.
 */
#include <gtest/gtest.h>

#include "data/save/DataGUID.h"
#include "game/restaurant/RestaurantFixture.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/BurgerMachineSaveData.h"

using namespace engine;

namespace gg::testing {
namespace {

class BurgerMachineSaveTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(2);
        GameObject* holder = GameObject::Create("BurgerMachineSaveData");
        DontDestroyOnLoad(holder);  // the persistent half outlives scene loads
        // Records are stored under this name followed by the scene number, hence the key machines2
        // in the tests.
        holder->AddComponent<DataGUID>("machines");
        saveData = holder->AddComponent<BurgerMachineSaveData>();
        save = BuildBurgerMachineSave();
        first = BuildHamburgerMachine({.name = "HamburgerMachine-01", .isCreating = false});
        second = BuildHamburgerMachine({.name = "IceCreamMachine-01", .position = {5, 0, 0}, .isIceCream = true});
        saveData->GetSceneComponent();
        StepFrame();
    }
    BurgerMachineSaveData* saveData = nullptr;
    BurgerMachineSave* save = nullptr;
    HamburgerMachine* first = nullptr;
    HamburgerMachine* second = nullptr;
};

TEST_F(BurgerMachineSaveTest, AMachineIsRestoredFromItsRecordAndRebuildsItself) {
    auto* sprites = GameObject::Create("FurnitureSpriteManager")->AddComponent<FurnitureSpriteManager>();
    sprites->iceMachineSprites = {"i0", "i1", "i2", "i3", "i4", "i5"};
    second->furnitureLevel = 3;
    second->isMost = true;
    second->spriteIndex = 1;
    second->currentCount = 3;
    second->RebuildHamburger(3);
    second->isFirstTip = true;
    second->arrow->SetActive(true);
    second->counterCollider->isOpenCounter = true;
    const GameSaveData data = saveData->GenerateSaveData();
    ASSERT_TRUE(data.hamburgerMachineDataDict);
    const auto& rows = data.hamburgerMachineDataDict->at("machines2");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_EQ(rows[1].currentCount, 3);

    // A new scene with the same machines, restored from the record.
    EnterScene(2);
    save = BuildBurgerMachineSave();
    first = BuildHamburgerMachine({.name = "HamburgerMachine-01", .isCreating = false});
    second = BuildHamburgerMachine({.name = "IceCreamMachine-01", .position = {5, 0, 0}, .isIceCream = true});
    sprites = GameObject::Create("FurnitureSpriteManager")->AddComponent<FurnitureSpriteManager>();
    sprites->iceMachineSprites = {"i0", "i1", "i2", "i3", "i4", "i5"};
    // The earlier link pointed at the scene just left; without a new one the records would not
    // reach these machines.
    saveData->GetSceneComponent();
    saveData->RestoreData(data);
    EXPECT_EQ(second->currentCount, 3);
    EXPECT_EQ(second->hamburgerStack.size(), 3u);
    EXPECT_EQ(second->furnitureLevel, 3);
    EXPECT_FLOAT_EQ(second->speed, 0.8f);
    EXPECT_EQ(second->capacity, 12);
    // The restored numbers fit three looks per level, starting at level 2: level 3 with
    // spriteIndex 1 gives (3 - 2) x 3 + 1 = 4.
    EXPECT_EQ(second->selfSpriteRender->sprite, "i4");
    EXPECT_TRUE(second->arrow->activeSelf());
    EXPECT_TRUE(second->counterCollider->isOpenCounter);
    EXPECT_TRUE(second->isFirstTip);
    ASSERT_EQ(save->InteractiveIceCreamMachineList.size(), 1u);
    EXPECT_EQ(first->currentCount, 0);
}

TEST_F(BurgerMachineSaveTest, AnOversizedStoredCountBuildsNoMoreThanFiftyItems) {
    GameSaveData data;
    data.hamburgerMachineDataDict.emplace();
    DataCollection::HamburgerMachineDataDetails row;
    row.index = 0;
    // A damaged save could ask for a million objects. The count is cut to 50 before the items are
    // built, so the number and the children agree.
    row.currentCount = 1000000;
    row.furnitureLevel = 1;
    (*data.hamburgerMachineDataDict)["machines2"] = {row};
    saveData->RestoreData(data);
    EXPECT_EQ(first->currentCount, 50);
    EXPECT_EQ(first->createTransform->childCount(), 50);
}

TEST_F(BurgerMachineSaveTest, TheBattleSceneSavesNothingAndADestroyedMachineIsSkipped) {
    Destroy(first->gameObject());
    // No frame passes after Destroy, so the save must recognise a destroyed machine that is still
    // in its list.
    GameSaveData data = saveData->GenerateSaveData();
    ASSERT_TRUE(data.hamburgerMachineDataDict);
    EXPECT_EQ(data.hamburgerMachineDataDict->at("machines2").size(), 1u);
    SceneManager::LoadScene(4);
    StepFrame();
    // The dictionary is left out altogether here, which differs from writing an empty one.
    EXPECT_FALSE(saveData->GenerateSaveData().hamburgerMachineDataDict);
}

}  // namespace
}  // namespace gg::testing
