// The player's save: facing and the two player flags through a save slot, a stored zero scale, and the save as the
// game installs it across a relaunch.
#include <gtest/gtest.h>

#include <optional>
#include "actors/ArrowRotation.h"
#include "actors/PlayerController.h"
#include "actors/save/PlayerSave.h"
#include "data/PlayerInfo.h"
#include "data/save/DataGUID.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/GameObject.h"

#include "engine/json/Json.h"
#include "game/GameWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using engine::GameObject;
using engine::Vector3;

// Sets up a player with an arrow and a PlayerSave that stands on its own object, so a test can
// generate and restore save data directly without going through the whole game.
class PlayerSaveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        GameObject* player = BuildPlayer({.position = {0, 0, 0}});
        controller = player->GetComponent<PlayerController>();
        // The arrow is attached by hand here, since the tests read and write its flag through the
        // controller.
        controller->arrowRotation =
            GameObject::Create("ArrowRotation", player->transform())->AddComponent<ArrowRotation>();
        resources = player->GetComponent<DailyResourceManager>();
        GameObject* saveObj = GameObject::Create("PlayerSave");
        // The GUID component goes on before PlayerSave on the same object; the save's GUID is the
        // key under which the player's details are stored.
        saveObj->AddComponent<DataGUID>("player-save");
        save = saveObj->AddComponent<PlayerSave>();
        StepFrame();
    }
    Vector3 Scale() const { return controller->playerSkeleton->transform()->localScale(); }
    void SetScale(const Vector3& s) { controller->playerSkeleton->transform()->SetLocalScale(s); }

    PlayerController* controller = nullptr;
    DailyResourceManager* resources = nullptr;
    PlayerSave* save = nullptr;
};

TEST_F(PlayerSaveTest, FacingAndFlagsComeBackThroughTheSlot) {
    // The save and the test must look at the same skeleton, or the scale checks below would say
    // nothing about the restored one.
    ASSERT_EQ(PlayerInfo::Instance()->playerSkeletonObj.Get(), controller->playerSkeleton.Get());
    SetScale({-1, 1, 1});
    resources->isFirstClean = false;
    controller->arrowRotation->isOpenArrowPointing = true;
    // Through the stored text, as the slot is written to disk.
    GameSaveData stored;
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(save->GenerateSaveData()), stored));

    // All three values are turned to the opposite of what was stored, so only RestoreData can
    // bring them back.
    SetScale({1, 1, 1});
    resources->isFirstClean = true;
    controller->arrowRotation->isOpenArrowPointing = false;
    save->RestoreData(stored);
    EXPECT_EQ(Scale(), (Vector3{-1, 1, 1}));
    EXPECT_FALSE(resources->isFirstClean);
    EXPECT_TRUE(controller->arrowRotation->isOpenArrowPointing);
}

// A scale of zero would make the skeleton vanish, so zero, nearly zero and absent scales are all
// ignored. The flags stored in the same details must still be applied.
TEST_F(PlayerSaveTest, AZeroOrMissingScaleLeavesTheFacingButRestoresTheFlags) {
    for (const std::optional<SerializableVector3>& scale :
         {std::optional<SerializableVector3>{{0, 0, 0}}, std::optional<SerializableVector3>{{0.000001f, 0, -0.000001f}},
          std::optional<SerializableVector3>{}}) {
        // A mirrored facing, different from the plain {1, 1, 1}, shows that the old scale is kept
        // and not replaced by a default.
        SetScale({-1, 1, 1});
        resources->isFirstClean = true;
        GameSaveData data;
        // The dictionary is optional and must be created before an entry can be put in it.
        data.playerDataDict.emplace();
        DataCollection::PlayerDataDetails details;
        details.PlayerScale = scale;
        details.dailyResourceIsFirstClean = false;
        details.isOpenArrowPointing = true;
        (*data.playerDataDict)[save->GUID()] = details;
        save->RestoreData(data);
        EXPECT_EQ(Scale(), (Vector3{-1, 1, 1}));
        EXPECT_FALSE(resources->isFirstClean);
        EXPECT_TRUE(controller->arrowRotation->isOpenArrowPointing);
    }
}

class PlayerSaveGameTest : public testworld::GameWorldTest {};

// Runs the same three values through SaveLoadManager and a relaunch, with the objects the game
// itself creates in place of the hand-built ones.
TEST_F(PlayerSaveGameTest, FacingAndFlagsSurviveARelaunch) {
    ASSERT_TRUE(StartGame(1));
    PlayerController* player = PlayerController::Instance();
    // Stops the test here if the game did not link these objects, before they are dereferenced
    // below.
    ASSERT_TRUE(player && player->arrowRotation && DailyResourceManager::Instance());
    ASSERT_EQ(PlayerInfo::Instance()->playerSkeletonObj.Get(), player->playerSkeleton.Get());
    player->playerSkeleton->transform()->SetLocalScale({-1, 1, 1});
    player->arrowRotation->isOpenArrowPointing = true;
    DailyResourceManager::Instance()->isFirstClean = false;
    SaveLoadManager::Instance()->Save();

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    // The relaunch builds a new player, so the pointer from the first run must be fetched again
    // before use.
    player = PlayerController::Instance();
    ASSERT_TRUE(player && player->arrowRotation && DailyResourceManager::Instance());
    EXPECT_EQ(player->playerSkeleton->transform()->localScale(), (Vector3{-1, 1, 1}));
    EXPECT_TRUE(player->arrowRotation->isOpenArrowPointing);
    EXPECT_FALSE(DailyResourceManager::Instance()->isFirstClean);
}

}  // namespace
}  // namespace gg
