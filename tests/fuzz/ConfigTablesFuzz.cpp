// libFuzzer target: the configuration tables. The first byte picks a table kind, the rest is its file; the text is
// read into that table's rows by the readers the game's tables use, and the steps that run on the rows afterwards
// (reward strings, lookups by key) are run on what came in. Nothing may read outside the text or fail on bad rows.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/PlayerPrefsKeys.h"
#include "data/config/ConfigTable.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentRecords.h"
#include "data/config/MonsterRecords.h"
#include "data/config/RewardRecords.h"
#include "data/config/StarPassConfig.h"
#include "engine/platform/Log.h"
#include "restaurant/FoodPointController.h"
#include "rewards/TreasureManager.h"

// libFuzzer calls this once before the first input. Malformed rows are the normal case here, and
// logging them would slow each run and bury the findings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

namespace {

using namespace gg;

// Reads the text as rows of Rec, then checks that looking up each row's own key finds something.
// Key is a pointer to the member that the index is built on, so it must belong to Rec.
template <class Rec, auto Key>
RecordList<Rec> Rows(std::string_view text, const char* name) {
    // Text refused as a whole is a valid outcome and gives an empty list, so loops over the result
    // simply do nothing.
    auto rows = ReadConfigRecords<Rec>(text, name);
    if (!rows) return {};
    FirstMatchIndex<Rec, Key> index;
    index.Build(*rows);
    // A null row or a failed lookup stops the fuzzer. The found row is not compared with the
    // current one, because with duplicate keys the lookup may rightly return an earlier row.
    for (const auto& row : *rows)
        if (!row || index.Find(*rows, (*row).*Key) == nullptr) __builtin_trap();
    // *rows is not a plain local variable, so without std::move the list would be copied instead
    // of moved. The index is no longer used at this point.
    return std::move(*rows);
}

// The results are discarded: the parsers only have to get through arbitrary text without a crash
// or a bad read.
void Rewards(const std::string& text) {
    (void)TreasureManager::ParseRewards(text);
    (void)StarPassConfig::MakeInfoData(text);
    // Asks for three parts however many the text has, so requests past the last part are covered
    // too.
    for (std::size_t i = 0; i < 3; ++i) (void)config_text::IntPart(text, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The selector byte has to exist before data[0] is read and size - 1 is computed.
    if (size == 0) return 0;
    // The view is not zero-terminated; its length is the only bound the readers have. A one-byte
    // input gives an empty text.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A selector of 41 picks case 17, since 41 % 24 = 17. Cases 0 to 22 are listed and 23 falls to
    // the default, so a new case needs a larger modulus, which also changes what existing inputs
    // select.
    switch (data[0] % 24) {
        case 0:
            Rows<LevelData, &LevelData::Id>(text, "LevelConfig");
            break;
        case 1:
            Rows<Monster, &Monster::ID>(text, "MonsterConfig");
            break;
        case 2:
            Rows<MonsterGrowth, &MonsterGrowth::MonsterID>(text, "MonsterGrowthConfig");
            break;
        case 3:
            Rows<MonsterDifficultyCoefficientData, &MonsterDifficultyCoefficientData::ID>(
                text, "MonsterDifficultyCoefficientConfig");
            break;
        case 4:
            Rows<Equipment, &Equipment::ID>(text, "EquipmentConfig");
            break;
        case 5:
            Rows<EquipmentAttribute, &EquipmentAttribute::ID>(text, "EquipmentAttributeConfig");
            break;
        case 6:
            Rows<EquipmentBlueprint, &EquipmentBlueprint::ID>(text, "EquipmentBlueprintConfig");
            break;
        case 7:
            Rows<EquipmentGrowth, &EquipmentGrowth::EquipmentTypeID>(text, "EquipmentGrowthConfig");
            break;
        case 8:
            Rows<EquipmentQuality, &EquipmentQuality::ID>(text, "EquipmentQualityConfig");
            break;
        case 9:
            Rows<EquipmentStrengthen, &EquipmentStrengthen::ID>(text, "EquipmentStrengthenConfig");
            break;
        case 10:
            Rows<AttributeName, &AttributeName::ID>(text, "AttributeNameConfig");
            break;
        case 11:
            Rows<Synthesis, &Synthesis::ID>(text, "SynthesisConfig");
            break;
        case 12:
            Rows<Goods, &Goods::ID>(text, "GoodsConfig");
            break;
        case 13:
            Rows<Gashapon, &Gashapon::ID>(text, "GashaponPayConfig");
            break;
        case 14:
            Rows<RefugeGrade, &RefugeGrade::ID>(text, "RefugeGradeConfig");
            break;
        case 15:
            Rows<TechnologyTree, &TechnologyTree::ID>(text, "TechnologyTreeConfig");
            break;
        case 16:
            Rows<OffLineProduce, &OffLineProduce::ID>(text, "OffLineProduceConfig");
            break;
        case 17:
            // The returned list lives until the loop ends, and row can be dereferenced because
            // Rows has already trapped on null entries. The three reward columns are free text
            // inside a row, so each goes through the reward parsers as well.
            for (const auto& row : Rows<StarPassConfigData, &StarPassConfigData::ID>(text, "StarPassConfig")) {
                Rewards(row->FreeReward);
                Rewards(row->PayReward);
                Rewards(row->SuperReward);
            }
            break;
        case 18:
            for (const auto& row : Rows<TreasureHuntGift, &TreasureHuntGift::ID>(text, "TreasureHuntGiftConfig"))
                Rewards(row->Reward);
            break;
        case 19:
            for (const auto& row : Rows<SevenDayReward, &SevenDayReward::ID>(text, "SevenDayRewardConfig"))
                Rewards(row->Reward);
            break;
        case 20:
            Rows<TreasureHunt, &TreasureHunt::ID>(text, "TreasureHuntConfig");
            break;
        case 21:
            Rows<TreasureHuntShop, &TreasureHuntShop::ID>(text, "TreasureHuntShopConfig");
            break;
        case 22:
            Rows<KillStreakRewardsData, &KillStreakRewardsData::ID>(text, "KillStreakRewardsConfig");
            break;
        default: {
            // The maps' furniture and delivery-point tables, read by the scene loaders rather than a table class.
            (void)PlayerPrefsKeys::ParseFurnitureRows(text, "fuzz");
            // Created anew for each input, so a finding can be reproduced from its input without
            // earlier points playing a part.
            FoodPointController::PointList points;
            (void)FoodPointController::ParsePoints(text, points);
            break;
        }
    }
    // Refused input also returns 0; libFuzzer gives nonzero results a meaning of their own, such
    // as -1 to keep an input out of the corpus.
    return 0;
}
