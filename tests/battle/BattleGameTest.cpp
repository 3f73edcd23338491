// The battle through the real game: the start scene, the game's registration, the hospital's battle button, the
// deployment panel, a guided first battle played with the pointer, its end in a panel and the way back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/BattleGameWorld.h"
#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/BattlePauseManager.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "battle/GunBullet.h"
#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/SceneIds.h"
#include "data/MultilingualConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/Screenshots.h"

namespace gg {
namespace {

using engine::Vector2;

class BattleGameTest : public testworld::BattleGameWorld {};

// The Must-show battle, in the test process: a guided first battle lost to the zombies, a won battle on the map's
// last level, and the stored progress and goods after a relaunch.
TEST_F(BattleGameTest, ALostAndAWonBattleFromTheHospitalEndInTheirPanelsAndTheProgressIsKept) {
    ASSERT_TRUE(IntoTheBattle());
    ResourceData* resources = ResourceData::Instance();
    ASSERT_TRUE(resources->isFirstEnter) << "a new player starts with the guided battle";
    EXPECT_EQ(resources->beforeLoadSceneIndex, BuildIndex(SceneId::Hospital));
    // The new player's pieces of the first three kinds on the list, carried from their rows.
    for (std::size_t i = 0; i < 3; ++i) Deployment()->equipSelectItemContent->equipSelectItemList[i]->btnCarry->Press();
    ASSERT_EQ(Deployment()->equipmentsList.size(), 3u);
    EXPECT_EQ(Deployment()->equipmentsList[0].ID, 21100);

    StartBattle();
    EXPECT_FALSE(Deployment()->downObj->activeSelf());
    EXPECT_TRUE(Run()->obj_StartBattle->activeSelf());
    ASSERT_TRUE(BattleTimeRuns());
    EXPECT_TRUE(BattleMainManager::Instance()->tipList[4]->activeSelf()) << "the guide's first tip";
    ZombieSpawner* spawner = Spawner();
    ASSERT_FALSE(spawner->totalZombiesList.empty()) << "zombies come with the banner";
    Zombie* first = spawner->totalZombiesList.front().Get();
    const float startY = first->transform()->position().y;

    // Three free items of the first piece, then the first merge by the pointer ends the guide.
    const int money = GlobalData::Instance()->GetMoney();
    for (int press = 0; press < 3; ++press) Run()->btn_Add->Press();
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), money);
    ASSERT_TRUE(ItemIn(1) && ItemIn(2) && ItemIn(3));
    StepSeconds(0.3f);
    Drag(ScreenOf(ItemIn(2)->transform()), ScreenOf(ItemIn(1)->transform()));
    EXPECT_EQ(ItemIn(1)->level, 3) << "two level-2 items merged";
    EXPECT_EQ(ItemIn(2), nullptr);
    EXPECT_FALSE(resources->isFirstEnter);
    EXPECT_TRUE(Run()->btn_Accelerate->gameObject()->activeInHierarchy());
    EXPECT_LT(first->transform()->position().y, startY) << "the zombies walk down";

    // The merged item dropped on the gun row: the pistol's gun takes its grade and the item the gun's.
    EquipmentDeployment* field = EquipmentDeploymentManager::Instance()->equipmentDeployment.Get();
    ASSERT_FALSE(field->currentGunItems.empty());
    Gun* pistol = field->currentGunItems[0].Get();
    ASSERT_EQ(pistol->equipmentId, 21100);
    const int gunGrade = pistol->level;
    ASSERT_LT(gunGrade, 3);
    const engine::Vector3 onGun = engine::Camera::main()->WorldToScreenPoint(pistol->transform()->position());
    Drag(ScreenOf(ItemIn(1)->transform()), {onGun.x, onGun.y});
    EXPECT_EQ(pistol->level, 3) << "the gun's grade rose";
    EXPECT_EQ(ItemIn(1)->level, gunGrade);

    // The guns hold the waves for a while: bullets fly, zombies die, their drops are granted and tallied, the levels
    // advance; the zombies that reach the defence line hit the refuge until it falls. The defeat panel comes 2.4 s
    // of battle time later and leads back to the deployment panel.
    const int moneyBefore = GlobalData::Instance()->GetMoney();
    const int diamondsBefore = GlobalData::Instance()->GetDiamond();
    float firstHit = -1;
    float fallen = -1;
    int hits = 0;
    float lastHp = Run()->currentHp;
    bool bulletsFlew = false;
    for (float t = 0; t < 900 && !Panel()->gameObject()->activeInHierarchy(); t += kFrame) {
        StepFrame();
        if (Run()->currentHp < lastHp) {
            ++hits;
            if (firstHit < 0) firstHit = t;
        }
        lastHp = Run()->currentHp;
        if (fallen < 0 && Run()->isDefend) fallen = t;
        if (!bulletsFlew) bulletsFlew = !engine::FindObjectsOfType<GunBullet>().empty();
    }
    EXPECT_TRUE(bulletsFlew) << "the guns fired";
    ASSERT_GE(firstHit, 0) << "the refuge was hit";
    EXPECT_GT(hits, 3) << "hit after hit";
    ASSERT_GE(fallen, firstHit) << "and fell";
    EXPECT_TRUE(LevelManager::Instance()->isDefeat);
    EXPECT_GT(LevelManager::Instance()->currentLevel, 30001) << "the levels advanced";
    EXPECT_GT(resources->currentZombieLevelID, ResourceData::kFirstLevelId) << "and the progress with them";
    ASSERT_TRUE(Panel()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Panel()->text_Over->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->buttonList[BattlePausePanel::kCollect]->gameObject()->activeSelf());
    auto tallied = [](int id) {
        for (const RewardData& r : Run()->totalReward)
            if (r.rewardID == id) return r.rewardCount;
        return 0;
    };
    // The kill streaks pay into the purse too, beside the tally.
    auto streaks = [](int id) {
        int paid = 0;
        for (const auto& step : UIMapManagerSave::Instance()->KillStreakRewards())
            if (step->IsGet == 1 && step->Reward.rfind(std::to_string(id) + "|", 0) == 0)
                paid += std::stoi(step->Reward.substr(step->Reward.find('|') + 1));
        return paid;
    };
    EXPECT_GT(tallied(40001), 0) << "money dropped";
    EXPECT_EQ(GlobalData::Instance()->GetMoney() - moneyBefore, tallied(40001) + streaks(40001))
        << "granted as it dropped";
    EXPECT_EQ(GlobalData::Instance()->GetDiamond() - diamondsBefore, tallied(40002) + streaks(40002));
    EXPECT_EQ(resources->GetRewardDataCount(40003), tallied(40003)) << "the hospital's material";
    const int beforeSale = GlobalData::Instance()->GetMoney();
    StepFrame();
    Panel()->buttonList[BattlePausePanel::kCollect]->Press();
    StepSeconds(1.2f);
    EXPECT_TRUE(Deployment()->downObj->activeInHierarchy());
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), beforeSale + BattleItem::SalePrice(gunGrade - 1, 100) + 140)
        << "the grid was sold: the gun's old grade and a level 2";
    EXPECT_TRUE(BattleMainManager::Instance()->btn_Back->gameObject()->activeInHierarchy());
    EXPECT_TRUE(spawner->totalZombiesList.empty());

    // A won battle: the map's last level, its zombies struck down as they come.
    resources->currentZombieLevelID = 30020;
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    EXPECT_FLOAT_EQ(Run()->currentHp, static_cast<float>(Run()->baseHp)) << "a fresh refuge";
    EXPECT_EQ(ItemIn(1), nullptr) << "an empty grid";
    ASSERT_TRUE(StepUntil(
        [spawner] {
            for (const auto& ref : spawner->totalZombiesList)
                if (Zombie* z = ref.Get(); z && z->IsAlive()) z->Hurt(21100, false, z->currentHp);
            return Run()->isVictory;
        },
        300));
    ASSERT_TRUE(StepUntil([] { return Panel()->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_TRUE(Panel()->buttonList[BattlePausePanel::kGiveUpOrLeave]->gameObject()->activeSelf());
    const int level = resources->currentZombieLevelID;
    EXPECT_EQ(level, 30021) << "on past the map's last level";
    StepFrame();
    const int moneyKept = GlobalData::Instance()->GetMoney();
    const int xpGoods = resources->GetRewardDataCount(LevelManager::kXpGoodsId);
    Panel()->buttonList[BattlePausePanel::kGiveUpOrLeave]->Press();
    ASSERT_TRUE(WaitPlayable(BuildIndex(SceneId::Hospital))) << "a clearance leads back to the restaurant";
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    EXPECT_EQ(ResourceData::Instance()->currentZombieLevelID, level);
    EXPECT_EQ(ResourceData::Instance()->GetRewardDataCount(LevelManager::kXpGoodsId), xpGoods);
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), moneyKept);
    EXPECT_FALSE(ResourceData::Instance()->isFirstEnter) << "the guide is not played again";
}

// A battle in progress as the program draws it: with the picture font the zombies are pictures, and without it the
// same frame shows their shape looks (the picture the README shows comes from here, with GG_SHOTS).
TEST_F(BattleGameTest, ABattleInProgressDrawsItsZombiesAsPicturesAndAsShapesWithoutTheFont) {
    ASSERT_TRUE(IntoTheBattle());
    // Past the guide, on the map's last level: zombies strong enough to come down the field.
    ResourceData::Instance()->isFirstEnter = false;
    ResourceData::Instance()->currentZombieLevelID = 30020;
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    for (int press = 0; press < 4; ++press) Run()->btn_Add->Press();
    auto midField = [] {
        const float h = static_cast<float>(engine::Screen::height());
        for (const auto& ref : Spawner()->totalZombiesList)
            if (Zombie* z = ref.Get(); z && z->IsAlive()) {
                const float y = engine::Camera::main()->WorldToScreenPoint(z->transform()->position()).y;
                if (y > 0.45f * h && y < 0.75f * h) return true;
            }
        return false;
    };
    ASSERT_TRUE(StepUntil(midField, 60)) << "a zombie comes down to the middle of the field";
    // Pixels of the shape looks of the zombies on the field (their kinds' colours).
    std::set<std::string> kinds;
    for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
        if (r->sprite.rfind("Zombie_", 0) == 0) kinds.insert(r->sprite);
    ASSERT_FALSE(kinds.empty());
    auto zombieShapes = [&kinds](const testsupport::PngImage& shot) {
        int n = 0;
        for (const std::string& kind : kinds) {
            const engine::Color c = engine::SpriteCatalog::Current().Find(kind).color;
            n += testsupport::PixelsLike(shot, {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                                                static_cast<int>(c.b * 255 + 0.5f), 255});
        }
        return n;
    };
    ASSERT_TRUE(testsupport::UseOffscreenBackend());
    auto& backend = dynamic_cast<engine::SdlRenderBackend&>(engine::RenderSystem::Current().backend());
    const testsupport::PngImage pictures = testsupport::Shoot(data.path(), "battle.png", [this] { StepFrame(); });
    ASSERT_EQ(pictures.width, engine::Screen::width());
    ASSERT_EQ(pictures.height, engine::Screen::height());
    if (backend.drawsPictures()) {
        EXPECT_LT(zombieShapes(pictures), 30) << "no zombie is drawn as its shape";
        EXPECT_GE(backend.cachedPictureCount(), 3u) << "zombies, gunners and guns were drawn as pictures";
    }
    engine::SdlBackendOptions shapes;
    shapes.width = engine::Screen::width();
    shapes.height = engine::Screen::height();
    shapes.offscreen = true;
    shapes.pictureFont = "/nonexistent/NoSuchEmoji.ttf";
    engine::RenderSystem::Current().SetBackend(engine::SdlRenderBackend::Create(shapes));
    const testsupport::PngImage plain = testsupport::Shoot(data.path(), "battle-shapes.png", [this] { StepFrame(); });
    EXPECT_GT(zombieShapes(plain), 200) << "without the font the zombies keep their shapes";
}

// An advert behind the automatic merge never leaves the battle halted: a failure and a missing answer resume it
// without the merge; a success starts it.
TEST_F(BattleGameTest, TheAutomaticMergesAdvertResumesTheBattleWhateverItsAnswer) {
    ASSERT_TRUE(IntoTheBattle());
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    struct Case {
        const char* name;
        engine::AdvertStandIn::Mode mode;
        bool merging;
    };
    for (const Case& c : {Case{"failed", engine::AdvertStandIn::Mode::Fail, false},
                          Case{"never answered", engine::AdvertStandIn::Mode::Never, false},
                          Case{"watched", engine::AdvertStandIn::Mode::Succeed, true}}) {
        SCOPED_TRACE(c.name);
        engine::AdvertStandIn::Set({c.mode, 0});
        Grid()->btn_AutoSynthesis->Press();
        if (c.mode == engine::AdvertStandIn::Mode::Never) {
            EXPECT_FALSE(Run()->isAccumulateBattleTime) << "halted while the advert shows";
            StepSeconds(30);
            EXPECT_FALSE(Run()->isAccumulateBattleTime);
            StepSeconds(31);
        }
        StepFrame();
        EXPECT_TRUE(Run()->isAccumulateBattleTime);
        EXPECT_TRUE(LevelManager::Instance()->isTimeLevel);
        EXPECT_TRUE(Spawner()->isCreateZombie);
        EXPECT_EQ(Grid()->isOpenAutoMove, c.merging);
    }
    bool tipShown = false;
    for (MultilingualConfig* text : engine::FindObjectsOfType<MultilingualConfig>())
        tipShown = tipShown || (text->key == "1092" && text->gameObject()->activeInHierarchy());
    EXPECT_TRUE(tipShown) << "the production platform's tip pop-up says the merge is on";
}

// The institute button opens the institute, which halts the battle through the battle's one freeze.
TEST_F(BattleGameTest, TheInstituteHaltsTheBattleThroughTheBattlesFreeze) {
    ASSERT_TRUE(IntoTheBattle());
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    Run()->btn_Institute->Press();
    BattleInstituteManager* institute = BattleInstituteManager::Instance();
    ASSERT_TRUE(institute->institutePanel->activeInHierarchy());
    EXPECT_FALSE(Run()->isAccumulateBattleTime);
    EXPECT_FALSE(Spawner()->isCreateZombie) << "spawning stops too";
    EXPECT_FALSE(LevelManager::Instance()->isTimeLevel);
    institute->CloseInstitutePanel();
    EXPECT_TRUE(Run()->isAccumulateBattleTime);
    EXPECT_TRUE(Spawner()->isCreateZombie);
}

}  // namespace
}  // namespace gg
