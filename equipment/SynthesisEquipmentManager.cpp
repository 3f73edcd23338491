/*
 * Runs a battle from entry to result: EnterBattle and ExitBattle work through numbered, guarded
 * steps, and Update carries what happens in between. The start banner holds and fades, and then
 * Update turns on isAccumulateBattleTime, without which neither the clock nor the result
 * countdowns advance. ZombieAttack arms the defeat countdown when the hit points reach zero, and
 * GameClearance arms the victory one; both end by handing the reward tally and the damage ranking
 * to the result panel. The clock is zeroed on leaving a battle, not on entering, so a new battle
 * relies on the ExitBattle before it.
 */
#include "equipment/SynthesisEquipmentManager.h"

#include "equipment/EquipSelectItemContent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "battle/AirdropManager.h"
#include "battle/BattleFreeze.h"
#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/BattlePauseManager.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/LevelManager.h"
#include "battle/MoveAirDropItem.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "data/ConversionTime.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/StringUtils.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "data/config/SynthesisConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"

namespace gg {

namespace {

constexpr int kSynthesisPriceBase = 49012;
constexpr int kRefugeHpAttribute = 1018;
constexpr int kBattleTrack = 2;
constexpr int kNormalTrack = 1;
constexpr float kMusicVolume = 0.25f;
constexpr float kBannerStartScale = 0.5f;
constexpr float kBannerScaleSeconds = 0.5f;
constexpr float kDelayBarSeconds = 0.2f;
constexpr float kWallFlashSeconds = 0.2f;
constexpr const char* kTable = "BattleNormalTable";

// Skips a null object, so the steps below can pass Ref::Get() results straight in without testing
// them.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

EquipSelectItemContent* SelectionList() {
    CombatDeploymentManager* deployment = CombatDeploymentManager::Instance();
    return deployment ? deployment->equipSelectItemContent.Get() : nullptr;
}

ZombieSpawner* Spawner() {
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    return zombies ? zombies->zombieSpawner.Get() : nullptr;
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// Without an AudioManager the sound setting counts as on; with one, isOpenSoundEffects decides.
void PlayEffectSound(engine::AudioSource* source) {
    const AudioManager* audio = AudioManager::Instance();
    if (source && (!audio || audio->isOpenSoundEffects)) source->Play();
}

// Gives 0 without ResourceData; EnterBattle then leaves the backdrop sprites alone, uses map name
// 1050 and shows the price of row 49012.
int SceneEnteredFrom() {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->beforeLoadSceneIndex : 0;
}

bool FirstEnter() {
    const ResourceData* resources = ResourceData::Instance();
    return resources && resources->isFirstEnter;
}

}  // namespace

// Works from ResourceData and the grade table alone, so FillHpBars and Refresh can both call it
// and compare the result with the stored baseHp. Without ResourceData it takes the first grade and
// no bonus.
int SynthesisEquipmentManager::ComputeBaseHp() {
    const ResourceData* resources = ResourceData::Instance();
    // Grades above the top one use the top row: 3225 is looked up as 3220.
    const int grade = std::min(resources ? resources->currentGradeID : ResourceData::kFirstGradeId, kTopGradeId);
    const RefugeGradeConfig* table = RefugeGradeConfig::Instance();
    const auto row = table ? table->GetRefugeGrade(grade) : nullptr;
    if (!row) engine::Log::Warn("battle: no refuge grade {}; the refuge has no hit points of its own", grade);
    const float bonus = resources ? resources->totalInstituteAttributeList.GetAddAttribute(kRefugeHpAttribute) : 0;
    // The clamp keeps the float inside int range, where the cast is defined. The cast drops the
    // fraction: 500 hit points and a bonus of 12.7 give 512.
    return (row ? row->RefugeHp : 0) + static_cast<int>(std::clamp(bonus, -1e9f, 1e9f));
}

float SynthesisEquipmentManager::AddPriceValue(int sceneIndex) {
    const SynthesisConfig* table = SynthesisConfig::Instance();
    // Scene 2 reads row 49014. A missing row yields a price of 0, which AddBattleItem treats as
    // affordable for any balance that is not negative.
    const auto row = table ? table->GetSynthesis(kSynthesisPriceBase + sceneIndex) : nullptr;
    if (!row) {
        engine::Log::Warn("battle: no Synthesis row {} for the add price", kSynthesisPriceBase + sceneIndex);
        return 0;
    }
    return row->Value;
}

// Runs the step at once, before returning, so a step's lambda may capture the caller's locals by
// reference. The number and name serve the log only; the order of the calls is what decides the
// order of work.
void SynthesisEquipmentManager::Step(const char* phase, int number, const char* name,
                                     const std::function<void()>& step) {
    engine::Log::Debug("battle {} {}: {}", phase, number, name);
    try {
        step();
    } catch (const std::exception& e) {
        // The exception ends here and the caller goes on with its next step. Whatever the failed
        // step had already changed stays changed, and a throw that does not derive from
        // std::exception still passes through.
        engine::Log::Error("battle {} {}: {} failed: {}", phase, number, name, e.what());
    }
}

void SynthesisEquipmentManager::Start() {
    if (engine::Button* b = btn_Add.Get()) b->onClick.AddListener([this] { AddBattleItem(); });
    if (engine::Button* b = btn_Accelerate.Get()) b->onClick.AddListener([this] { BtnAccelerateOnclick(); });
    if (engine::Button* b = btn_Pause.Get()) b->onClick.AddListener([this] { BtnPauseOnclick(); });
    if (engine::Button* b = btn_Institute.Get()) b->onClick.AddListener([this] { BtnInstituteOnclick(); });
    if (SynthesisEquipmentPools* pools = battlePools.Get()) pools->Init();
    // A group assigned beforehand is kept; the search below the banner only fills an empty
    // reference. Without any group the banner still works, but disappears without a fade.
    if (!cg_StartBattle)
        if (engine::GameObject* banner = obj_StartBattle.Get())
            cg_StartBattle = banner->GetComponentInChildren<engine::CanvasGroup>(true);
    // Gives the bars a valid state before the first battle; EnterBattle fills them again, since
    // the grade or the bonus may have changed by then.
    FillHpBars();
    // The institute halts the battle through the battle's one freeze, attacking zombies included.
    if (BattleInstituteManager* institute = BattleInstituteManager::Instance()) {
        // Freeze and Unfreeze get the same options, so what the institute halts is also what it
        // releases.
        institute->battleFreeze = [](bool freeze) {
            const BattleFreeze::Options options{.stopAttackingZombies = true};
            freeze ? BattleFreeze::Freeze(options) : BattleFreeze::Unfreeze(options);
        };
        // A refuge bonus bought mid-battle counts at once, not from the next battle.
        institute->onAttributeBought = [this] { Refresh(); };
    }
}

// Resets to full health, discarding damage taken. Use Refresh instead when the maximum changes
// during a battle.
void SynthesisEquipmentManager::FillHpBars() {
    baseHp = ComputeBaseHp();
    currentHp = static_cast<float>(baseHp);
    if (engine::Text* text = text_Hp.Get()) text->text = std::to_string(baseHp);
    if (engine::Image* bar = img_Hp.Get()) bar->fillAmount = 1;
    if (engine::Image* bar = img_DelayHp.Get()) bar->fillAmount = 1;
}

// The order matters in places: the equipment list is copied before the ranking and the guns read
// it, and the price text is written before step 16 decides whether it is visible. A step that
// fails is logged and the rest still run.
void SynthesisEquipmentManager::EnterBattle(const std::vector<Equipment>& equipmentList) {
    const char* kPhase = "enter";
    Step(kPhase, 0, "the pools show", [this] { SetActive(poolsRoot.Get(), true); });
    Step(kPhase, 1, "the back button hides", [] {
        if (BattleMainManager* screen = BattleMainManager::Instance()) screen->EnterBattle();
    });
    Step(kPhase, 2, "the tally empties", [this] { totalReward.clear(); });
    Step(kPhase, 3, "battle music", [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(kBattleTrack, kMusicVolume);
    });
    // The reference capture holds because Step calls the lambda before EnterBattle returns. Later
    // steps read the copy in equipmentsList, which also outlives this call for AddBattleItem.
    Step(kPhase, 4, "the carried equipment and the battle panels", [this, &equipmentList] {
        equipmentsList = equipmentList;
        SetActive(synthesisEquipmentPanel.Get(), true);
        SetActive(synthesisEquipmentUpPanel.Get(), true);
        SetActive(synthesisEquipmentCellGroup.Get(), true);
    });
    Step(kPhase, 5, "the ranking", [this] {
        equipmentRankingDataList.clear();
        // Damage is credited only to entries that exist here, so every carried equipment needs its
        // row at 0 from the start.
        for (const Equipment& e : equipmentsList) equipmentRankingDataList.push_back({e.ID, 0});
    });
    Step(kPhase, 6, "the guns are mounted", [this] {
        if (EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance())
            arms->EnterBattle(equipmentsList);
    });
    Step(kPhase, 7, "the start banner", [this] { StartBattleAnim(); });
    Step(kPhase, 8, "the add price", [this] {
        if (engine::Text* text = text_Add.Get())
            text->text = DataCollection::StringUtils::PlainFloat(AddPriceValue(SceneEnteredFrom()));
    });
    Step(kPhase, 9, "the refuge's hit points", [this] { FillHpBars(); });
    Step(kPhase, 10, "the backdrop", [this] {
        const int scene = SceneEnteredFrom();
        // A scene other than 1, 2 or 3 gives no list, and the images then keep the sprites they
        // have. The same happens to an image whose index lies beyond the end of the scene's list.
        const std::vector<std::string>* sprites = scene == 3   ? &factorySceneBgSpriteList
                                                  : scene == 2 ? &hamburgerSceneBgSpriteList
                                                  : scene == 1 ? &hospitalSceneBgSpriteList
                                                               : nullptr;
        for (std::size_t i = 0; i < synthesisEquipmentBgImageList.size(); ++i) {
            engine::Image* image = synthesisEquipmentBgImageList[i].Get();
            if (!image) continue;
            // The scene's size stays: the sprite table gives world units, not the pixels a native size needs.
            if (sprites && i < sprites->size()) image->sprite = (*sprites)[i];
        }
    });
    Step(kPhase, 11, "the levels", [] {
        if (LevelManager* levels = LevelManager::Instance()) levels->EnterBattle();
    });
    Step(kPhase, 12, "the walls", [this] {
        // Takes off any red left by a wall flash in the battle before.
        for (engine::Image* wall : {img_Wall01.Get(), img_Wall02.Get()})
            if (wall) wall->color = engine::Color::white();
    });
    Step(kPhase, 13, "the selection list", [] {
        if (EquipSelectItemContent* list = SelectionList()) list->EnterBattle();
    });
    Step(kPhase, 14, "the map name", [this] {
        const int scene = SceneEnteredFrom();
        if (MultilingualConfig* name = mult_MapName.Get())
            name->ChangeKey(scene == 3 ? "1052" : scene == 2 ? "1051" : "1050", kTable);
    });
    Step(kPhase, 15, "the guided first battle", [this] {
        // The rest of this step is for the guided battle only: it hides the accelerate button's
        // parent and schedules a tip.
        if (!FirstEnter()) return;
        if (engine::Button* accelerate = btn_Accelerate.Get())
            SetActive(accelerate->gameObject()->parentObject(), false);
        engine::ActionKit::Delay(kGuideTipDelay, [] {
            if (BattleMainManager* screen = BattleMainManager::Instance()) screen->Tip04();
        }).Start(this);
    });
    Step(kPhase, 16, "the add button's price or free marker", [this] { SetFreeAddBattleItem(); });
    Step(kPhase, 17, "the grid", [this] {
        if (CellGroup* grid = cellGroup.Get()) grid->EnterBattle();
    });
    Step(kPhase, 18, "the zombie spawner", [] {
        if (ZombieSpawner* spawner = Spawner()) spawner->EnterBattle();
    });
    // Clears both flags together with their counters; a leftover flag would open a result panel in
    // the new battle, and a leftover counter would shorten the delay before it.
    Step(kPhase, 19, "the result sequences", [this] {
        isDefend = false;
        defendTime = 0;
        isVictory = false;
        victoryTime = 0;
    });
    Step(kPhase, 20, "the kill streaks", [this] {
        if (KillTipManager* kills = killTipManager.Get()) kills->EnterBattle();
    });
    Step(kPhase, 21, "the airdrop crate's wait", [] {
        if (MoveAirDropItem* crate = MoveAirDropItem::Current()) crate->StartTimer();
    });
}

// Undoes the entry in an order of its own: the grid sells its items while it is still showing, and
// the pools' parent is hidden last, after the grid, the guns, the levels and the airdrops have
// ended.
void SynthesisEquipmentManager::ExitBattle() {
    const char* kPhase = "exit";
    Step(kPhase, 1, "normal music", [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(kNormalTrack, kMusicVolume);
    });
    Step(kPhase, 2, "the battle panels hide", [this] {
        SetActive(synthesisEquipmentPanel.Get(), false);
        SetActive(synthesisEquipmentUpPanel.Get(), false);
    });
    // This is the only reset of the clock; EnterBattle does not touch it.
    Step(kPhase, 3, "the battle clock", [this] { accumulateBattleTime = 0; });
    Step(kPhase, 4, "the deployment panel shows", [] {
        if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance())
            SetActive(deployment->downObj.Get(), true);
    });
    // The time scale belongs to the engine, not to the battle, so a fast battle would leave the
    // screens after it running at 1.5. Flag, scale and sprite go back together to keep
    // BtnAccelerateOnclick's toggle in step.
    Step(kPhase, 5, "normal speed", [this] {
        isAccelerate = false;
        engine::Time::SetTimeScale(1);
        if (engine::Image* image =
                btn_Accelerate ? btn_Accelerate->gameObject()->GetComponent<engine::Image>() : nullptr)
            if (!accelerateSpriteList.empty()) image->sprite = accelerateSpriteList[0];
    });
    Step(kPhase, 6, "the grid sells what is left", [this] {
        if (CellGroup* grid = cellGroup.Get()) grid->ExitBattle();
    });
    Step(kPhase, 7, "the grid hides", [this] { SetActive(synthesisEquipmentCellGroup.Get(), false); });
    Step(kPhase, 8, "the back button shows", [] {
        if (BattleMainManager* screen = BattleMainManager::Instance()) screen->ExitBattle();
    });
    Step(kPhase, 9, "the selection list refreshes", [] {
        if (EquipSelectItemContent* list = SelectionList()) list->RefreshEquipSelectItem();
    });
    Step(kPhase, 10, "the guns are taken down", [] {
        EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
        if (EquipmentDeployment* deployment = arms ? arms->equipmentDeployment.Get() : nullptr) {
            SetActive(deployment->equipmentObj.Get(), false);
            deployment->ResetGun();
        }
    });
    Step(kPhase, 11, "the levels", [] {
        if (LevelManager* levels = LevelManager::Instance()) levels->ExitBattle();
    });
    Step(kPhase, 12, "the tally empties", [this] { totalReward.clear(); });
    Step(kPhase, 13, "the airdrops end", [] {
        BattleMainManager* screen = BattleMainManager::Instance();
        if (AirdropManager* airdrops = screen ? screen->airdropManager.Get() : nullptr) airdrops->ExitBattle();
    });
    Step(kPhase, 14, "the pools hide", [this] { SetActive(poolsRoot.Get(), false); });
}

// Sets up the two conditions Update waits for: bannerFading_ is on from here, while isStartBattle
// turns true only after the hold. With a full alpha the fade takes about one second more, so
// battle time starts roughly 1.2 + 1 = 2.2 seconds after this call.
void SynthesisEquipmentManager::StartBattleAnim() {
    isStartBattle = false;
    // The panel that ended the last battle left it frozen.
    isBattleFrozen = false;
    bannerFading_ = true;
    if (engine::GameObject* banner = obj_StartBattle.Get()) {
        if (engine::CanvasGroup* group = cg_StartBattle.Get()) group->alpha = 1;
        banner->SetActive(true);
        engine::Transform* t = banner->transform();
        // A scale tween still running from an earlier banner would overwrite the start scale set
        // next.
        engine::DOKill(t);
        t->SetLocalScale({kBannerStartScale, kBannerStartScale, kBannerStartScale});
        engine::DOScale(t, 1.0f, kBannerScaleSeconds);
    }
    // A hold left from an earlier start would otherwise set isStartBattle too soon and cut this
    // banner short.
    bannerHold_.Stop();
    bannerHold_ = engine::ActionKit::Delay(kBannerHold, [this] { isStartBattle = true; }).Start(this);
    // Zombies come while the banner still shows.
    if (ZombieSpawner* spawner = Spawner()) spawner->isCreateZombie = true;
    if (LevelManager* levels = LevelManager::Instance()) levels->isTimeLevel = true;
}

// Has two parts: the banner's fade, which runs even while battle time stands still, and the clock
// with the result countdowns, which do not.
void SynthesisEquipmentManager::Update() {
    const float dt = engine::Time::deltaTime();
    if (bannerFading_ && isStartBattle) {
        engine::CanvasGroup* group = cg_StartBattle.Get();
        if (group) group->alpha -= dt;
        // A missing group counts as fully faded, so battle time still starts.
        if (!group || group->alpha <= 0) {
            bannerFading_ = false;
            SetActive(obj_StartBattle.Get(), false);
            // A pause opened during the banner keeps the battle halted until it is resumed.
            if (!isBattleFrozen) isAccumulateBattleTime = true;
        }
    }
    // While the switch is off the result countdowns wait too, so a freeze during the victory or
    // defeat effect delays the panel rather than letting it open.
    if (!isAccumulateBattleTime) return;
    accumulateBattleTime += dt;
    // Rounds to the nearest second rather than down: 61.6 seconds are passed on as 62.
    if (engine::Text* text = text_AccumulateBattleTime.Get())
        text->text = DataCollection::ConversionTime::ConversionMinuteAndSecondWithoutM(
            static_cast<int>(std::nearbyint(accumulateBattleTime)));
    AdvanceResult(isDefend, defendTime, effectDefeat.Get(), false);
    AdvanceResult(isVictory, victoryTime, effectVictory.Get(), true);
}

// Called once per frame for each outcome, with that outcome's own flag and counter passed by
// reference. Idle until GameOver or GameClearance raises the flag.
void SynthesisEquipmentManager::AdvanceResult(bool& running, float& counter, engine::GameObject* effect, bool victory) {
    if (!running) return;
    if (counter <= kResultDelay) counter += engine::Time::deltaTime();
    // The counter must pass 2.4, not just reach it. With frames of 0.5 seconds it goes 0.5, 1,
    // 1.5, 2, 2.5, and the panel opens on the fifth call.
    if (counter <= kResultDelay) return;
    // Lowering the flag before opening the panel makes the result open once, and the cleared
    // counter gives the next run its full delay.
    running = false;
    counter = 0;
    BattlePauseManager* pause = BattlePauseManager::Instance();
    BattlePausePanel* panel = pause ? pause->pausePanel.Get() : nullptr;
    if (panel) panel->gameObject()->SetActive(true);
    SetActive(effect, false);
    if (!panel) {
        engine::Log::Warn("battle: no result panel to open");
        return;
    }
    if (victory)
        panel->OpenClearancePanel(totalReward, equipmentRankingDataList);
    else
        panel->OpenGameOverPanel(totalReward, equipmentRankingDataList);
}

// Takes an item from pool 0, fills in its id and type, and only then hands it to the grid. The
// caller must have checked for a free cell; this method does not.
void SynthesisEquipmentManager::PlaceItemOf(const Equipment& equipment) {
    SynthesisEquipmentPools* pools = battlePools.Get();
    CellGroup* grid = cellGroup.Get();
    engine::GameObject* obj = pools && grid ? pools->GetObjectFromPoolWithIndex(0) : nullptr;
    BattleItem* item = obj ? obj->GetComponent<BattleItem>() : nullptr;
    if (!item) {
        engine::Log::Error("battle: no grid item to place");
        return;
    }
    item->equipmentId = equipment.ID;
    const EquipmentConfig* table = EquipmentConfig::Instance();
    const auto row = table ? table->GetEquipment(equipment.ID) : nullptr;
    // The config row wins over the type stored with the carried equipment, which serves only when
    // the row is missing.
    item->equipmentTypeId = row ? row->Type : equipment.Type;
    grid->SetBattleItem(item);
}

// Tries the cases in a fixed order: full grid, guided first battle, paid, free. The full grid
// comes first so that neither money nor a free addition is spent when there is no room.
void SynthesisEquipmentManager::AddBattleItem() {
    ClickSound();
    CellGroup* grid = cellGroup.Get();
    BattleMainManager* screen = BattleMainManager::Instance();
    const bool firstEnter = FirstEnter();
    if (!grid || !grid->CheckCellIsFree()) {
        SetTip("1088");
    } else if (firstEnter) {
        // Guided additions cost nothing and use the first carried equipment, so repeated presses
        // give the same kind. They stop once secondTipCount reaches 2.
        if (screen && screen->secondTipCount <= 1 && !equipmentsList.empty()) PlaceItemOf(equipmentsList.front());
    } else if (engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, 0) < 1) {
        // Clamping to 0 to 2e9 keeps the cast and the later negation inside int range; a negative
        // Value becomes a price of 0.
        const int price = static_cast<int>(
            std::clamp(AddPriceValue(engine::PlayerPrefs::GetInt(PlayerPrefsKeys::sceneIndex, 0)), 0.0f, 2e9f));
        GlobalData* global = GlobalData::Instance();
        if (!global || global->GetMoney() < price) {
            // Also shown when there is no GlobalData, since no balance can be read; the fallback
            // charge below can thus use the pointer untested.
            SetTip("1087");
        } else if (!equipmentsList.empty()) {
            if (screen)
                screen->UpdateMoneyText(-price);
            else
                global->SetMoney(-price);
            // The empty check above is needed because the pick indexes the list. With three
            // carried equipments the index is 0 to 2, which relies on Range leaving out its upper
            // bound.
            PlaceItemOf(equipmentsList[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(equipmentsList.size())))]);
        }
    } else if (!equipmentsList.empty()) {
        PlaceItemOf(equipmentsList[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(equipmentsList.size())))]);
        // Uses up one free addition. When the count goes from 1 to 0, the call at the end of this
        // method swaps the free marker for the price.
        engine::PlayerPrefs::SetInt(ResourceData::kFreeAddBattleItemCountKey,
                                    engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, 0) - 1);
    }
    if (firstEnter && screen) {
        // Starting with secondTip unset and a count of 0, and nothing else changing them, the
        // first press shows Tip05; the second shows Tip04, blocks moving and counts 1; the third
        // counts 2, frees moving and shows Tip06.
        if (screen->secondTip) {
            screen->Tip04();
            screen->cannotMove = true;
            screen->secondTipCount += 1;
            if (screen->secondTipCount > 1) {
                screen->cannotMove = false;
                screen->Tip06();
            }
        } else {
            screen->Tip05();
            screen->secondTip = true;
        }
    }
    SetFreeAddBattleItem();
}

// Shows exactly one of the two displays. It toggles the parent of the price text, so whatever
// shares that parent hides with the number.
void SynthesisEquipmentManager::SetFreeAddBattleItem() {
    const bool paid = engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, 0) < 1;
    if (engine::Text* price = text_Add.Get()) SetActive(price->gameObject()->parentObject(), paid);
    SetActive(freeAddBattleCount.Get(), !paid);
}

void SynthesisEquipmentManager::BtnAccelerateOnclick() {
    ClickSound();
    isAccelerate = !isAccelerate;
    engine::Time::SetTimeScale(isAccelerate ? kFastTimeScale : 1);
    const std::size_t index = isAccelerate ? 1 : 0;
    if (engine::Image* image = btn_Accelerate ? btn_Accelerate->gameObject()->GetComponent<engine::Image>() : nullptr)
        if (index < accelerateSpriteList.size()) image->sprite = accelerateSpriteList[index];
}

void SynthesisEquipmentManager::BtnPauseOnclick() {
    // Ignored once a result is on its way, because the result opens in the same panel as the
    // pause.
    if (isDefend || isVictory) return;
    ClickSound();
    BattlePauseManager* pause = BattlePauseManager::Instance();
    BattlePausePanel* panel = pause ? pause->pausePanel.Get() : nullptr;
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->OpenPausePanel(totalReward, equipmentRankingDataList);
}

void SynthesisEquipmentManager::BtnInstituteOnclick() {
    // Blocked during a result sequence as well, since opening the institute then could come
    // between the effect and its panel.
    if (isDefend || isVictory) return;
    ClickSound();
    if (BattleInstituteManager* institute = BattleInstituteManager::Instance()) institute->OpenInstitutePanel();
}

void SynthesisEquipmentManager::SetTip(const std::string& key) {
    if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance())
        platform->SetTip(key, kTable);
    else
        engine::Log::Info("battle: tip {} of {} with no tip pop-up to show it", key, kTable);
}

void SynthesisEquipmentManager::ZombieAttack(float damage) {
    currentHp -= damage;
    if (currentHp <= 0) {
        // Stops at zero so that overkill does not leave negative hit points behind.
        currentHp = 0;
        if (engine::Image* bar = img_Hp.Get()) bar->fillAmount = 0;
        if (engine::Image* bar = img_DelayHp.Get()) {
            // A tween left from the previous hit would otherwise go on moving the bar after it has
            // been emptied.
            engine::DOKill(bar);
            bar->fillAmount = 0;
        }
        if (engine::Text* text = text_Hp.Get()) text->text = "0";
        if (LevelManager* levels = LevelManager::Instance()) levels->isDefeat = true;
        GameOver();
    } else {
        const float fill = baseHp > 0 ? currentHp / static_cast<float>(baseHp) : 0;
        if (engine::Image* bar = img_Hp.Get()) bar->fillAmount = fill;
        if (engine::Text* text = text_Hp.Get())
            text->text = std::to_string(static_cast<long>(std::nearbyint(currentHp)));
        if (engine::Image* bar = img_DelayHp.Get()) {
            // Ends the slide of an earlier hit, so that with quick hits the bar heads only for the
            // newest fill.
            engine::DOKill(bar);
            engine::DOFillAmount(bar, fill, kDelayBarSeconds).SetEase(engine::Ease::Linear);
        }
    }
    // One flash at a time: hits that land during a flash do damage but neither restart nor
    // lengthen it.
    if (!wallIsAttack && gameObject()->activeInHierarchy()) StartCoroutine(WallFlash());
}

// Tints both walls over 0.2 seconds, waits as long, then sets them back to white in one go.
// wallIsAttack spans the whole routine and is what keeps ZombieAttack from starting a second one.
engine::Routine SynthesisEquipmentManager::WallFlash() {
    wallIsAttack = true;
    for (engine::Image* wall : {img_Wall01.Get(), img_Wall02.Get()})
        if (wall) engine::DOColor(wall, wallAttackColor, kWallFlashSeconds);
    co_await engine::WaitForSeconds{kWallFlashSeconds};
    for (engine::Image* wall : {img_Wall01.Get(), img_Wall02.Get()})
        if (wall) {
            // Tween and wait last equally long, so the tween may still have a step to make;
            // without the kill it could tint the wall again after the reset.
            engine::DOKill(wall);
            wall->color = engine::Color::white();
        }
    wallIsAttack = false;
}

// Starts the effect and the sound and raises the flag; the panel itself comes later, from
// AdvanceResult. While the flag is up, the pause and institute buttons do nothing.
void SynthesisEquipmentManager::GameOver() {
    SetActive(effectDefeat.Get(), true);
    isDefend = true;
    PlayEffectSound(loseAudioSource.Get());
}

// The victory counterpart of GameOver, with its own flag and counter.
void SynthesisEquipmentManager::GameClearance() {
    SetActive(effectVictory.Get(), true);
    isVictory = true;
    PlayEffectSound(winAudioSource.Get());
}

// Compares the id only; a different count still matches.
bool SynthesisEquipmentManager::CheckIsHadReward(const RewardData& rewardData) const {
    return std::any_of(totalReward.begin(), totalReward.end(),
                       [&](const RewardData& r) { return r.rewardID == rewardData.rewardID; });
}

// Merges by id to keep one entry for each reward: 5 of an id followed by 3 more become a single
// entry of 8. A new id is appended, so the order is that of first collection.
void SynthesisEquipmentManager::AddInTotalReward(const RewardData& rewardData) {
    for (RewardData& entry : totalReward)
        if (entry.rewardID == rewardData.rewardID) {
            entry.rewardCount += rewardData.rewardCount;
            return;
        }
    totalReward.push_back(rewardData);
}

// Has no early return, so equipment carried twice gets the full damage on both rows. An id that
// was not carried matches nothing and its damage is dropped.
void SynthesisEquipmentManager::SetEquipmentRankingData(const EquipmentRankingData& data) {
    for (EquipmentRankingData& entry : equipmentRankingDataList)
        if (entry.equipmentID == data.equipmentID) entry.damage += data.damage;
}

// Shifts the current hit points by the change in the maximum, which keeps the damage already
// taken. With 60 of 100 and a new maximum of 120, the refuge has 80 of 120 and both bars show
// about 0.67.
void SynthesisEquipmentManager::Refresh() {
    const int oldHp = baseHp;
    baseHp = ComputeBaseHp();
    currentHp += static_cast<float>(baseHp - oldHp);
    if (engine::Text* text = text_Hp.Get()) text->text = DataCollection::StringUtils::PlainFloat(currentHp);
    const float fill = baseHp > 0 ? currentHp / static_cast<float>(baseHp) : 0;
    if (engine::Image* bar = img_Hp.Get()) bar->fillAmount = fill;
    if (engine::Image* bar = img_DelayHp.Get()) bar->fillAmount = fill;
}

void SynthesisEquipmentManager::ExchangeBattleItem(BattleItem* selfBattleItem, BattleItem* exchangeBattleItem) {
    if (!selfBattleItem || !exchangeBattleItem) return;
    // Both cells are read before either item moves, because placing the first item may change what
    // the second lookup would find.
    BattleCell* selfCell = selfBattleItem->battleCell.Get();
    BattleCell* otherCell = exchangeBattleItem->battleCell.Get();
    auto move = [](BattleItem* item, BattleCell* cell) {
        item->PlaceIn(cell);
        item->isDragging = false;
        engine::Transform* t = item->transform();
        // Stops a scale tween still running from an earlier move, so that the short pop from 0.8
        // to full size starts clean.
        engine::DOKill(t);
        t->SetLocalScale({0.8f, 0.8f, 0.8f});
        engine::DOScale(t, 1.0f, 0.2f);
    };
    move(selfBattleItem, otherCell);
    move(exchangeBattleItem, selfCell);
    // Refreshed only after both moves, so each cell is updated with its final item in place.
    if (selfCell) selfCell->RefreshCell();
    if (otherCell) otherCell->RefreshCell();
}

}  // namespace gg
