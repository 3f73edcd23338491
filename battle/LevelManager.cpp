/*
 * Drives a battle through its levels and keeps the grade that experience raises. EnterBattle loads
 * the stored level and grade, and ReadLevelData copies the level's row into the spawner. After
 * that two paths meet in NextLevel: Update when the level's time is up, and RefreshLevel when the
 * newest level's count is down to zero. The scheme list filled by AddZombieInScheme decides both
 * that second path and the progress ExitBattle stores, so ExitBattle has to run before the next
 * EnterBattle clears it.
 */
#include "battle/LevelManager.h"

#include <string_view>

#include "battle/ZombieSpawner.h"
#include "data/DataChange.h"
#include "data/config/ConfigText.h"
#include "data/config/LevelConifg.h"
#include "data/config/RefugeGradeConfig.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

using config_text::ParseInt;
using config_text::Split;
using DataCollection::DataChange;

}  // namespace

// The 0 for other scenes is a signal to the callers: IsNeverTimerLevel then answers false and
// NextLevel changes no level.
int LevelManager::FinalLevelOf(int beforeLoadSceneIndex) {
    switch (beforeLoadSceneIndex) {
        case 1:
            return 30020;
        case 2:
            return 30070;
        case 3:
            return 30570;
        default:
            return 0;
    }
}

// For scene 1 this is true for 30019 and 30020 and false for 30018. Update switches the timer off
// on such a level, so time alone does not end it.
bool LevelManager::IsNeverTimerLevel(int level, int beforeLoadSceneIndex) {
    const int final = FinalLevelOf(beforeLoadSceneIndex);
    return final != 0 && (level == final || level == final - 1);
}

// Both find and kMark.size() count bytes, so the cut falls right after the mark although its
// characters take several bytes each. "A关卡B关卡C" gives "B", and a name that ends with its only mark
// gives an empty text.
std::string LevelManager::LevelNameOf(const std::string& name) {
    static constexpr std::string_view kMark = "关卡";
    const std::size_t at = name.find(kMark);
    if (at == std::string::npos) return name;
    const std::string rest = name.substr(at + kMark.size());
    // Only the piece up to a second mark shows, as a split would give.
    const std::size_t next = rest.find(kMark);
    return next == std::string::npos ? rest : rest.substr(0, next);
}

int LevelManager::StoredXP() {
    ResourceData* data = ResourceData::Instance();
    return data ? data->GetRewardDataCount(kXpGoodsId) : 0;
}

// The store takes additions, so the target value is turned into a difference: with 120 stored and
// 50 wanted, -70 is added. An equal value adds nothing.
void LevelManager::SetStoredXP(int value) {
    ResourceData* data = ResourceData::Instance();
    if (!data) return;
    const int delta = value - data->GetRewardDataCount(kXpGoodsId);
    if (delta != 0) data->AddRewardData(std::make_shared<RewardData>(RewardData{kXpGoodsId, delta}));
}

// Ids above the top grade read the top grade's row. A missing row yields 0, which callers must
// treat as "no usable need" and not as a grade that costs nothing.
int LevelManager::NeedExpOf(int gradeId) const {
    RefugeGradeConfig* table = RefugeGradeConfig::Instance();
    const auto row = table ? table->GetRefugeGrade(gradeId > kTopGradeId ? kTopGradeId : gradeId) : nullptr;
    if (!row) {
        engine::Log::Error("LevelManager: no refuge grade {}", gradeId);
        return 0;
    }
    return row->NeedExp;
}

// Reads currentXP and baseXP, so both must be up to date before the call. Grade id 3207 shows as 7
// (3207 % 3200), and ids from 3220 up show as 20. The bar is full at the top grade and also when
// baseXP is not positive, which keeps the division away from zero.
void LevelManager::ShowGrade(int gradeId) {
    const bool top = gradeId >= kTopGradeId;
    currentGrade = top ? 20 : gradeId % kGradeBase;
    if (engine::Image* bar = slider_XP.Get())
        bar->fillAmount = top || baseXP <= 0 ? 1.0f : static_cast<float>(currentXP) / static_cast<float>(baseXP);
    if (engine::Text* number = text_Level.Get()) {
        number->gameObject()->SetActive(!top);
        number->text = std::to_string(currentGrade);
    }
    if (engine::Text* caption = text_LevelName.Get()) caption->text = top ? "MAX" : "LV:";
}

void LevelManager::EnterBattle() {
    ResourceData* data = ResourceData::Instance();
    currentLevel = data ? data->currentZombieLevelID : ResourceData::kFirstLevelId;
    ReadLevelData();

    currentXP = StoredXP();
    int gradeId = data ? data->currentGradeID : ResourceData::kFirstGradeId;
    baseXP = NeedExpOf(gradeId);
    // Experience earned outside a battle is caught up here, grade by grade.
    while (currentXP >= baseXP) {
        // A need of 0 would take nothing off currentXP and the loop would never end, so counting
        // stops here. In the normal case 250 stored with needs of 100 and then 120 climbs two
        // grades and leaves 30.
        if (baseXP <= 0) {
            engine::Log::Error("LevelManager: grade {} needs {} experience; no further grade is counted", gradeId,
                               baseXP);
            break;
        }
        ++gradeId;
        currentXP -= baseXP;
        SetStoredXP(currentXP);
        baseXP = NeedExpOf(gradeId);
        currentXP = StoredXP();
    }
    // The grade id is written back once, after the loop, while the remaining experience is stored
    // at every step.
    if (data) data->currentGradeID = gradeId;
    ShowGrade(gradeId);

    ZombieSchemeList.clear();
    isDefeat = false;
    bossDiamond = 0;
}

// Progress comes from the scheme list, not from currentLevel, because the level being fought can
// be ahead of the levels already cleared. A result of 0 leaves the stored level as it was.
void LevelManager::ExitBattle() {
    const int reached = GetZombieSchemeCurrentLevel();
    if (reached != 0)
        if (ResourceData* data = ResourceData::Instance()) data->currentZombieLevelID = reached;
    isTimeLevel = false;
}

void LevelManager::ReadLevelData() {
    LevelConifg* table = LevelConifg::Instance();
    levelData = table ? table->GetLevelData(currentLevel) : nullptr;
    ZombieSpawner* spawner = zombieSpawner.Get();
    if (!levelData) {
        engine::Log::Error("LevelManager: level {} is not in the level table; nothing spawns", currentLevel);
        // The count and the boss flag are cleared so that the previous level's values do not spawn
        // again under the new id.
        if (spawner) {
            spawner->needCreateZombieCount = 0;
            spawner->isHadBoss = false;
        }
        return;
    }
    if (spawner) {
        spawner->needCreateZombieType = levelData->MonsterType;
        spawner->needCreateZombieCount = levelData->MonsterNum;
        // The time limit grows with the number of monsters: a createTime of 0.5 and 40 monsters
        // give 0.5 * 40 + 30 = 50 seconds.
        levelTime = spawner->createTime * static_cast<float>(levelData->MonsterNum) + kLevelTimeExtra;
        // Boss is text: the word "null" means no boss, a number is the boss's id, and other text
        // is logged and handled as no boss. Without a boss bossType keeps its old value, so
        // isHadBoss has to be checked first.
        if (levelData->Boss == "null") {
            spawner->isHadBoss = false;
        } else if (auto boss = ParseInt(levelData->Boss)) {
            spawner->isHadBoss = true;
            spawner->bossType = *boss;
        } else {
            engine::Log::Error("LevelManager: level {} names boss '{}', which is no monster id", currentLevel,
                               levelData->Boss);
            spawner->isHadBoss = false;
        }
    }
    if (engine::Text* name = text_levelName.Get()) name->text = LevelNameOf(levelData->Name);
    SlicingLevelData();
}

// Repeated ids are kept, so "3|3|5" fills the list with 3, 3 and 5. A piece that is no number is
// logged and left out while the rest still counts.
void LevelManager::SlicingLevelData() {
    ZombieSpawner* spawner = zombieSpawner.Get();
    if (!spawner || !levelData) return;
    spawner->needCreateZombieTypeList.clear();
    for (std::string_view piece : Split(levelData->MonsterType, '|')) {
        if (auto type = ParseInt(piece))
            spawner->needCreateZombieTypeList.push_back(*type);
        else
            engine::Log::Error("LevelManager: level {} lists monster '{}', which is no id", currentLevel, piece);
    }
    // Cleared before the test for an empty text, or a level without drops would keep those of the
    // level before.
    spawner->killDropList.clear();
    if (levelData->KillDrops.empty()) return;
    for (std::string_view entry : Split(levelData->KillDrops, ',')) {
        const auto fields = Split(entry, '|');
        // The size check comes before the indexing: an entry with two fields, such as "40006|5",
        // leaves all three values empty and is skipped below. Fields after the third are ignored.
        std::optional<int> id = fields.size() >= 3 ? ParseInt(fields[0]) : std::nullopt;
        std::optional<int> count = fields.size() >= 3 ? ParseInt(fields[1]) : std::nullopt;
        std::optional<float> percent = fields.size() >= 3 ? DataChange::TryStringReturnFloat(fields[2]) : std::nullopt;
        if (!id || !count || !percent) {
            engine::Log::Error("LevelManager: level {} has the drop '{}', which is not id|count|chance; skipped",
                               currentLevel, entry);
            continue;
        }
        spawner->killDropList.push_back(DataCollection::KillDrop{*id, *count, *percent});
    }
}

void LevelManager::Update() {
    if (!isTimeLevel) return;
    // The counter stops growing once it reaches the limit; NextLevel or the branch below sets it
    // back to 0.
    if (levelTimeCounter < levelTime) levelTimeCounter += engine::Time::deltaTime();
    if (levelTimeCounter < levelTime) return;
    ResourceData* data = ResourceData::Instance();
    if (IsNeverTimerLevel(currentLevel, data ? data->beforeLoadSceneIndex : 0)) {
        isTimeLevel = false;
        levelTimeCounter = 0;
        return;
    }
    NextLevel();
}

void LevelManager::NextLevel() {
    ResourceData* data = ResourceData::Instance();
    ZombieSpawner* spawner = zombieSpawner.Get();
    const int final = FinalLevelOf(data ? data->beforeLoadSceneIndex : 0);
    if (final != 0) {
        // On the final level currentLevel stays put: spawning stops and the battle is reported
        // cleared.
        if (currentLevel == final) {
            if (spawner) spawner->isCreateZombie = false;
            if (SynthesisEquipmentManager* battle = SynthesisEquipmentManager::Instance()) battle->GameClearance();
        } else {
            LevelConifg* table = LevelConifg::Instance();
            // The next row is looked up before currentLevel moves, so a failed lookup leaves the
            // level and the spawner unchanged.
            if (!table || !table->GetLevelData(currentLevel + 1)) {
                // A level past the map's last (progress carried over from another map) must not read beyond the table.
                engine::Log::Error("LevelManager: level {} is not in the level table; the battle stays at level {}",
                                   currentLevel + 1, currentLevel);
                isTimeLevel = false;
            } else {
                ++currentLevel;
                if (spawner) {
                    spawner->isCreateZombie = true;
                    // The spawner counts its own level id by increments, so it keeps its distance
                    // to currentLevel only while both move in this same step.
                    ++spawner->currentLevelID;
                }
                ReadLevelData();
            }
        }
    }
    // Reset even when the level did not change; otherwise a running timer would still be at its
    // limit and Update would call NextLevel again on the next frame.
    levelTimeCounter = 0;
    if (spawner) spawner->timeCounter = 0;
}

// Does nothing unless the level's Count has already been brought down to 0, so the count must be
// lowered before this call.
void LevelManager::RefreshLevel(int level) {
    if (CheckZombieSchemeCount(level)) NextLevel();
}

// With 90 of 100 and a drop of 25, the grade rises and 15 remains inside the new one. Experience
// left over beyond the next need stays in currentXP until a later call or the next EnterBattle.
void LevelManager::AddXP(int xp) {
    ResourceData* data = ResourceData::Instance();
    int gradeId = data ? data->currentGradeID : ResourceData::kFirstGradeId;
    currentXP += xp;
    if (currentXP < baseXP) {
        if (engine::Image* bar = slider_XP.Get())
            bar->fillAmount = gradeId >= kTopGradeId || baseXP <= 0
                                  ? 1.0f
                                  : static_cast<float>(currentXP) / static_cast<float>(baseXP);
        SetStoredXP(currentXP);
        return;
    }
    ++currentGrade;
    currentXP -= baseXP;
    ++gradeId;
    if (data) data->currentGradeID = gradeId;
    // The stored experience is the experience inside the grade, the drop counted once.
    SetStoredXP(currentXP);
    // The sum equals gradeId, because ShowGrade left currentGrade as the id's remainder: leaving
    // 3207 gives 3200 + 8.
    if (gradeId < kTopGradeId) baseXP = NeedExpOf(kGradeBase + currentGrade);
    ShowGrade(gradeId);
}

// A level already listed has count added to its entry, so a negative count takes zombies off. A
// new level above a listed one takes over the isMax mark: after 30001, adding 30002 unmarks 30001.
// A new level below everything listed joins without the mark.
void LevelManager::AddZombieInScheme(int level, int count) {
    if (ZombieSchemeList.empty()) {
        ZombieSchemeList.push_back({level, count, true});
        return;
    }
    if (CheckZombieScheme(level)) {
        for (auto& scheme : ZombieSchemeList)
            if (scheme.ZombieLevel == level) scheme.Count += count;
        return;
    }
    bool hadLower = false;
    for (auto& scheme : ZombieSchemeList)
        if (scheme.ZombieLevel < level) {
            scheme.isMax = false;
            hadLower = true;
        }
    ZombieSchemeList.push_back({level, count, hadLower});
}

bool LevelManager::CheckZombieScheme(int level) const {
    for (const auto& scheme : ZombieSchemeList)
        if (scheme.ZombieLevel == level) return true;
    return false;
}

bool LevelManager::CheckZombieSchemeCount(int level) const {
    for (const auto& scheme : ZombieSchemeList)
        if (scheme.ZombieLevel == level && scheme.Count == 0 && scheme.isMax) return true;
    return false;
}

// Unlike CheckZombieSchemeCount this ignores isMax, since it is asked about levels older than the
// newest. A level that is not listed counts as not cleared.
bool LevelManager::CheckZombieSchemeForwardCount(int level) const {
    for (const auto& scheme : ZombieSchemeList)
        if (scheme.ZombieLevel == level && scheme.Count == 0) return true;
    return false;
}

// Looks from the newest level down for the nearest cleared one and returns the level after it.
// With 30005 as the newest: if it is empty the answer is 30006, if 30004 is empty 30005, if 30003
// is empty 30004, if 30002 is empty 30003. Older levels are not examined.
int LevelManager::GetZombieSchemeCurrentLevel() const {
    for (const auto& scheme : ZombieSchemeList) {
        if (!scheme.isMax) continue;
        const int s = scheme.ZombieLevel;
        if (scheme.Count == 0) return s + 1;
        if (CheckZombieSchemeForwardCount(s - 1)) return s;
        if (CheckZombieSchemeForwardCount(s - 2)) return s - 1;
        if (CheckZombieSchemeForwardCount(s - 3)) return s - 2;
    }
    return 0;
}

}  // namespace gg
