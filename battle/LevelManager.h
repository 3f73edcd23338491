#pragma once
// The battle's run of levels (waves): reads the current level into the spawner, limits each level by time, counts
// each level's living zombies (the zombie schemes), advances to the next level or reports the map cleared, and keeps
// the refuge grade (battle experience, goods 40006) with its bar and caption. The stored progress level moves on as
// levels are cleared.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/SharedRecords.h"
#include "data/config/MonsterRecords.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gg {

class ZombieSpawner;

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr int kXpGoodsId = 40006;
    static constexpr int kTopGradeId = 3220;
    static constexpr int kGradeBase = 3200;
    static constexpr float kLevelTimeExtra = 30;

    /// The refuge has fallen in this battle: attacking zombies stop dealing damage.
    bool isDefeat = false;
    engine::Ref<ZombieSpawner> zombieSpawner;
    /// The level id being fought.
    int currentLevel = 0;
    std::shared_ptr<LevelData> levelData;
    /// The level timer runs.
    bool isTimeLevel = false;
    float levelTime = 30;
    float levelTimeCounter = 0;
    engine::Ref<engine::Text> text_levelName;
    engine::Ref<engine::Image> slider_XP;
    /// "LV:" or "MAX".
    engine::Ref<engine::Text> text_LevelName;
    engine::Ref<engine::Text> text_Level;
    int currentGrade = 1;
    int currentXP = 0;
    int baseXP = 0;
    /// Diamonds earned by bosses and not yet paid out.
    int bossDiamond = 0;
    std::vector<ZombieScheme> ZombieSchemeList;

    void Update() override;

    void EnterBattle();
    /// Stores the level reached and stops the timer.
    void ExitBattle();
    void ReadLevelData();
    void SlicingLevelData();
    /// The level timer ran out.
    void NextLevel();
    /// A zombie of `level` died: advances when the newest level has no living zombie left.
    void RefreshLevel(int level);
    /// An experience drop: at most one grade per call. The stored experience follows `currentXP`.
    void AddXP(int xp);
    void AddZombieInScheme(int level, int count);
    bool CheckZombieScheme(int level) const;
    bool CheckZombieSchemeCount(int level) const;
    bool CheckZombieSchemeForwardCount(int level) const;
    /// The level to store as progress, or 0 for no change.
    int GetZombieSchemeCurrentLevel() const;

    /// The last level of the map the battle was entered from (scene 1, 2 or 3); 0 for any other scene.
    static int FinalLevelOf(int beforeLoadSceneIndex);
    /// The timer never advances the final level nor the one before it.
    static bool IsNeverTimerLevel(int level, int beforeLoadSceneIndex);
    /// The shown part of a level name: what follows "关卡", or the whole name without it.
    static std::string LevelNameOf(const std::string& name);

private:
    int NeedExpOf(int gradeId) const;
    void ShowGrade(int gradeId);
    static int StoredXP();
    static void SetStoredXP(int value);
};

}  // namespace gg
