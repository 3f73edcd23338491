/*
 * Checks how the HUD's state goes into a save record and comes back. GenerateSaveData fills one
 * dictionary under the saver's GUID; RestoreData finds the record by the same key, puts the values
 * into the HUD and refreshes what depends on them, such as the star text and the pass's level. The
 * cases need a live HUD, so SetUp starts the hospital first.
 */
#include "flow/save/UIManagerSave.h"

#include <gtest/gtest.h>

#include "data/MultilingualConfig.h"
#include "game/GameWorld.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {
namespace {

class UIManagerSaveTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        save = UIManagerSave::Instance();
    }
    // Wraps the details in a save keyed by this saver's own GUID, without which RestoreData would
    // ignore them.
    GameSaveData Record(const DataCollection::UIManagerDataDetails& details) const {
        GameSaveData data;
        // The dictionary is optional and starts out unset, so an empty one has to be created
        // before a record can go in.
        data.UIManagerDataDict.emplace();
        data.UIManagerDataDict->emplace(save->GUID(), details);
        return data;
    }
    UIManagerSave* save = nullptr;
};

TEST_F(UIManagerSaveTest, TheRecordHoldsTheHudsValuesUnderTheScenesGuid) {
    Hud()->currentStartLevel = 3;
    Hud()->currentStartCount = 40;
    Hud()->isOpenToilet = true;
    Hud()->eatFoodSpeedTime = 12.5f;
    Hud()->UpdateTipMultilingualConfig("0002");
    GameSaveData data = save->GenerateSaveData();
    ASSERT_TRUE(data.UIManagerDataDict);
    ASSERT_EQ(data.UIManagerDataDict->size(), 1u);
    EXPECT_EQ(data.UIManagerDataDict->begin()->first.back(), '1') << "per scene: the guid and the build index";
    const auto& record = data.UIManagerDataDict->begin()->second;
    EXPECT_EQ(record.TipText, "0002");
    EXPECT_EQ(record.CurrentStartLevel, 3);
    EXPECT_EQ(record.CurrentStartCount, 40);
    EXPECT_TRUE(record.isOpenToilet);
    EXPECT_FLOAT_EQ(record.eatFoodSpeedTime, 12.5f);
    EXPECT_FALSE(data.tableDataDict) << "only its own dictionary is set";
}

TEST_F(UIManagerSaveTest, RestoringPutsTheValuesBackWithTheirEffects) {
    DataCollection::UIManagerDataDetails record;
    record.TipText = "0003";
    record.CurrentStartLevel = 5;
    record.CurrentStartCount = 27;
    record.isOpenStarButton = true;
    record.isOpenStarPass = true;
    record.isOpenStaffOffice = true;
    // The record holds only a level and a count. The target in "27/29" is worked out from level 5
    // during the restore.
    save->RestoreData(Record(record));
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "0003");
    EXPECT_EQ(Hud()->currentStartLevel, 5);
    EXPECT_EQ(Hud()->startText->text, "27/29");
    EXPECT_EQ(Hud()->starButton->onClick.GetListenerCount(), 1u);
    EXPECT_TRUE(Hud()->isOpenStarPass);
    EXPECT_TRUE(Hud()->isOpenStaffOffice);
    EXPECT_EQ(UIStarPassManagerSave::Instance()->starPassManager->hospitalStarLevel, 5);
}

TEST_F(UIManagerSaveTest, AStoredLevelOutsideTheStarLevelsIsNotTrusted) {
    engine::LogCapture log;
    DataCollection::UIManagerDataDetails record;
    // Levels end at 12, so 99 falls back to 1. The count of 3 is still taken over, which gives
    // "3/10".
    record.CurrentStartLevel = 99;
    record.CurrentStartCount = 3;
    save->RestoreData(Record(record));
    EXPECT_EQ(Hud()->currentStartLevel, 1);
    EXPECT_EQ(Hud()->startText->text, "3/10");
    EXPECT_TRUE(log.Contains("not a star level", engine::LogLevel::Warn));
}

TEST_F(UIManagerSaveTest, ARecordOfAnotherGuidIsIgnored) {
    // Two ways of having no record: a dictionary with a foreign key, then a save with no
    // dictionary at all. Level 7 would show if the foreign record were applied.
    GameSaveData data;
    data.UIManagerDataDict.emplace();
    data.UIManagerDataDict->emplace("someone-else1", DataCollection::UIManagerDataDetails{.CurrentStartLevel = 7});
    save->RestoreData(data);
    save->RestoreData(GameSaveData{});
    EXPECT_EQ(Hud()->currentStartLevel, 1);
}

}  // namespace
}  // namespace gg
