/*
 * Plays the battles by pointer events alone: it reads the running game's objects to decide what to
 * press, and touches the game only through taps and drags handed to the recorder. The free helpers
 * answer questions about the current state, such as whether a scene is playable or where a button
 * lies on screen, and Bot turns the answers into input. Play picks the next move from the active
 * scene, Fight carries one battle through Deploy and repeated calls of Act, and each of Bot's
 * waits runs through Frame, which feeds the recorder before it steps the engine. TravelByMap
 * stands apart from Bot and runs its own frame loop.
 */
#include "bots/BattleBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/BattlePauseManager.h"
#include "battle/BattlePausePanel.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "bots/ScreenPoints.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/ConfigText.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/AAPackLoader.h"
#include "flow/AppEnter.h"
#include "flow/BtnManager.h"
#include "progression/LockMapItemPanel.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"

namespace gg::bots {

namespace {

using engine::Vector2;

int ActiveIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex();
}

bool OverlayShown() {
    const GlobalData* global = GlobalData::Instance();
    return global && global->obj_Fade && global->obj_Fade->activeSelf();
}

// A missing AppConfig or AppEnter counts as loading, so callers keep waiting during start-up
// instead of tapping into a half-built scene.
bool Loading() {
    const AppConfig* config = AppConfig::Instance();
    const AppEnter* enter = config ? config->appEnter.As<AppEnter>().Get() : nullptr;
    return !enter || enter->isLoading || engine::FindObjectOfType<AAPackLoader>(true) || OverlayShown();
}

bool InRestaurant() {
    const int index = ActiveIndex();
    return (index == scenes::kHospitalScene || index == scenes::kHamburgerScene || index == scenes::kFactoryScene) &&
           !Loading();
}

bool Shown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

// Takes a reference to a component and looks at the object it sits on; an empty reference counts
// as not shown.
template <class T>
bool Shown(const engine::Ref<T>& ref) {
    const T* part = ref.Get();
    return part && part->gameObject()->activeInHierarchy();
}

/// A UI rect's centre; for a plain object, its position seen through the camera of the canvas it lies in (none for
/// an overlay), or the main camera outside any canvas.
Vector2 PointOf(const engine::Transform* t) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(t)) return CentreOf(rect);
    // The search starts at the parent because the cast above has already ruled out the object's
    // own transform. The nearest ancestor with a UI rect decides the camera.
    for (const engine::GameObject* g = t->gameObject()->parentObject(); g; g = g->parentObject())
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(g->transform()))
            return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCameraOf(rect),
                                                                    t->position());
    return ScreenOf(t->position());
}

// The bounds are strict: a point at exactly 0 or at exactly the width or height is off screen.
bool OnScreen(Vector2 p) {
    return p.x > 0 && p.y > 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

/// What a scroll list shows through: its viewport, or the list's own rect without one.
const engine::RectTransform* ViewportOf(const engine::ScrollRect* scroll) {
    if (!scroll) return nullptr;
    if (const engine::RectTransform* viewport = scroll->viewport.Get()) return viewport;
    return dynamic_cast<const engine::RectTransform*>(scroll->transform());
}

/// On screen and, with a scroll list's viewport, well inside it.
bool Within(const engine::RectTransform* viewport, Vector2 p) {
    if (!OnScreen(p)) return false;
    if (!viewport) return true;
    Vector2 corners[4];
    engine::RectTransformUtility::GetScreenCorners(viewport, corners);
    // Corner 0 holds the lower bounds and corner 2 the upper ones. The 20 pixel margin applies
    // only vertically: a viewport from y 100 to y 500 accepts points strictly between 120 and 480,
    // so a button half cut off at the list's edge is scrolled further in before it is tapped.
    return p.x > corners[0].x && p.y > corners[0].y + 20 && p.x < corners[2].x && p.y < corners[2].y - 20;
}

SynthesisEquipmentManager* Run() {
    return SynthesisEquipmentManager::Instance();
}

CombatDeploymentManager* Deployment() {
    return CombatDeploymentManager::Instance();
}

BattlePausePanel* ResultPanel() {
    BattlePauseManager* pause = BattlePauseManager::Instance();
    BattlePausePanel* panel = pause ? pause->pausePanel.Get() : nullptr;
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}

// Null for an index past the list as well as for a hidden button. Fight relies on this to tell the
// panel's uses apart by the buttons on show.
engine::Button* PanelButton(BattlePausePanel* panel, std::size_t index) {
    if (!panel || index >= panel->buttonList.size()) return nullptr;
    engine::Button* button = panel->buttonList[index].Get();
    return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

/// The battle screen's short fade, which covers the panels while it shows, is over.
bool FadeGone() {
    const BattleMainManager* screen = BattleMainManager::Instance();
    // Without a battle screen there is nothing to wait for, so a wait on this ends at once.
    return !screen || !Shown(screen->fadeAnim.Get());
}

int StoredLevel() {
    const ResourceData* resources = ResourceData::Instance();
    // With no resource data the level reads 0, which lies below any ordinary target level and so
    // does not end the run as won.
    return resources ? resources->currentZombieLevelID : 0;
}

bool Guided() {
    const ResourceData* resources = ResourceData::Instance();
    return resources && resources->isFirstEnter;
}

// Collected afresh for each decision. Act returns right after any input it makes, so these raw
// pointers are not used once further frames have run.
std::vector<Gun*> MountedGuns() {
    std::vector<Gun*> guns;
    EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
    EquipmentDeployment* field = arms ? arms->equipmentDeployment.Get() : nullptr;
    if (!field) return guns;
    for (const auto& ref : field->currentGunItems)
        if (Gun* gun = ref.Get(); gun && gun->gameObject()->activeInHierarchy()) guns.push_back(gun);
    return guns;
}

std::vector<BattleItem*> GridItems() {
    std::vector<BattleItem*> items;
    SynthesisEquipmentManager* run = Run();
    CellGroup* grid = run ? run->cellGroup.Get() : nullptr;
    if (!grid) return items;
    for (const auto& ref : grid->cells)
        if (BattleCell* cell = ref.Get())
            if (BattleItem* item = cell->item.Get(); item && item->isActiveAndEnabled() && !item->isDragging)
                items.push_back(item);
    return items;
}

int TechnologyPoints() {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->GetRewardDataCount(InstituteItemAttributePanel::kTechnologyPoints) : 0;
}

/// An institute node open to the refuge's grade, not bought, whose technology-point price is held: the cheapest.
BattleInstituteItem* AffordableNode() {
    const BattleInstituteManager* manager = BattleInstituteManager::Instance();
    const BattleInstitute* institute = manager ? manager->battleInstitute.Get() : nullptr;
    const ResourceData* resources = ResourceData::Instance();
    if (!institute || !resources) return nullptr;
    BattleInstituteItem* best = nullptr;
    int bestPrice = 0;
    for (const auto& ref : institute->normalInstituteItemList) {
        BattleInstituteItem* node = ref.Get();
        const InstituteItemAttributePanel* sheet = node ? node->attributePanelScript.Get() : nullptr;
        // Both the node's own flag and the text flag in its data must say it is not bought, and
        // the grade must reach the node's requirement.
        if (!sheet || !sheet->technologyTree || node->isActivated || sheet->technologyTree->IsActivated != "0" ||
            resources->currentGradeID < node->unlockNeedGrade)
            continue;
        // A price that yields no number becomes 0, and the next line passes over anything that is
        // not positive, so such a node is not taken for a free one.
        const int price = config_text::IntPart(sheet->technologyTree->Price, 1).value_or(0);
        if (price <= 0 || price > TechnologyPoints()) continue;
        // The strict comparison keeps the earlier node on a tie: with 50 points and prices 30, 20
        // and 20, the first node at 20 is chosen.
        if (!best || price < bestPrice) {
            best = node;
            bestPrice = price;
        }
    }
    return best;
}

class Bot {
public:
    // The clock starts here, so the time limit covers the whole call, including travel and
    // loading. The recorder and the step function are held by reference and must outlive the bot.
    Bot(ScriptRecorder& recorder, const Stepper& step, const BattleOptions& options)
        : rec_(recorder), step_(step), options_(options), start_(engine::Time::unscaledTime()) {}

    BattleResult Play();

private:
    float Elapsed() const { return engine::Time::unscaledTime() - start_; }
    bool OutOfTime() const { return Elapsed() > options_.maxGameSeconds; }
    // Play asks this between battles, not during one. The level must be past the target: with
    // untilLevel 30020 the run goes on at 30020 and ends at 30021. Battles count from the moment
    // they are begun, won or lost.
    bool Done() const {
        return StoredLevel() > options_.untilLevel || static_cast<int>(result_.battles.size()) >= options_.maxBattles ||
               OutOfTime();
    }

    void Frame() {
        rec_.FeedNextFrame();
        step_();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// A tap, and a few frames for the game to answer it.
    void Tap(Vector2 p, int settle = 10) {
        // With the default settle of 10 a tap takes 12 frames in all.
        rec_.Tap(p);
        Frames(2 + settle);
    }
    // The button must not be null. Its centre is worked out before any frame runs, so a button
    // that is still moving is pressed where it was.
    void Tap(const engine::Button* button, int settle = 10) { Tap(PointOf(button->transform()), settle); }
    void Drag(Vector2 from, Vector2 to) {
        rec_.Down(from);
        Frame();
        // At least two moves are made, however small the option. With 6 frames, a drag from x 0 to
        // x 60 moves to 10, 20 and so on up to 60, one step a frame, so the last move already
        // stands at the target before the release.
        const int n = std::max(2, options_.dragFrames);
        for (int i = 1; i <= n; ++i) {
            rec_.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
            Frame();
        }
        rec_.Up(to);
        Frames(3);
    }
    /// Frames until `done` or `seconds` of game time have passed.
    template <class F>
    bool Wait(F&& done, float seconds) {
        // The condition is tested before the clock, so one that already holds succeeds without
        // running a frame. The deadline needs the step function to advance unscaled time.
        const float until = engine::Time::unscaledTime() + seconds;
        while (!done()) {
            if (engine::Time::unscaledTime() > until) return false;
            Frame();
        }
        return true;
    }

    bool EnterFromRestaurant();
    bool Deploy();
    /// One battle from the start button to the result panel's answer; false when the bot cannot go on.
    bool Fight();
    /// One decision of the running battle; false when nothing was done.
    bool Act();
    bool LeaveForRestaurant();
    /// The institute's panel from the battle screen: every node held in technology points bought, then closed.
    void VisitInstitute();

    ScriptRecorder& rec_;
    const Stepper& step_;
    BattleOptions options_;
    float start_;
    BattleResult result_;
    // Points into result_.battles, so adding a record can leave it dangling. Fight sets it again
    // right after each push_back, before Deploy, Act or VisitInstitute write through it.
    BattleRecord* current_ = nullptr;
};

bool Bot::EnterFromRestaurant() {
    rec_.Comment("the restaurant's Battle button");
    // The button is looked up anew on each of the five attempts, since a tap may have had no
    // effect or the scene may have changed meanwhile. Each attempt waits up to 20 seconds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
        if (!buttons || !Shown(buttons->btn_MapBattle)) {
            result_.stoppedBecause = "the restaurant shows no Battle button";
            return false;
        }
        Tap(buttons->btn_MapBattle.Get());
        if (Wait(
                [] {
                    // The order matters: Deployment() is tested before its panel is read, because
                    // the manager may be absent while the scene is still coming up.
                    return ActiveIndex() == scenes::kBattleScene && !Loading() && Deployment() &&
                           Shown(Deployment()->combatDeploymentPanel.Get());
                },
                20))
            return true;
    }
    result_.stoppedBecause = "the Battle button did not lead to the deployment panel";
    return false;
}

bool Bot::Deploy() {
    CombatDeploymentManager* deployment = Deployment();
    EquipSelectItemContent* list = deployment ? deployment->equipSelectItemContent.Get() : nullptr;
    // Leaves no reason behind; Fight fills in a general one when this returns false without its
    // own.
    if (!list) return false;
    // The strongest kinds: the rows' combat power decides; the list is scrolled by a drag to a row out of sight.
    const engine::ScrollRect* scroll = list->scrollToPosition.Get();
    const engine::RectTransform* viewport = ViewportOf(scroll);
    // Each pass makes one tap or one scroll and then chooses again from the rows as they now
    // stand. The guard of 16 passes ends the loop even if a tap changes nothing.
    for (int guard = 0; guard < 16 && !deployment->CheckEquipmentIsMaxQuantity(); ++guard) {
        EquipSelectItem* best = nullptr;
        for (const auto& ref : list->equipSelectItemList) {
            EquipSelectItem* row = ref.Get();
            // Rows already carried, or whose carry button is hidden, are no candidates. On equal
            // power the earlier row stays chosen.
            if (!row || row->isCarry || !Shown(row->btnCarry)) continue;
            if (!best || row->power > best->power) best = row;
        }
        if (!best) break;
        const Vector2 at = PointOf(best->btnCarry->transform());
        if (Within(viewport, at)) {
            rec_.Comment(fmt::format("carry {}", best->equipmentID));
            Tap(best->btnCarry.Get());
            continue;
        }
        if (!viewport) break;
        const Vector2 middle = CentreOf(viewport);
        rec_.Comment("scroll the list");
        // The content follows the pointer, so a row below the middle needs an upward drag. With
        // the row at y 100 and the middle at 400, the drag runs from 400 to 550 and brings the row
        // up.
        Drag(middle, {middle.x, middle.y + (at.y < middle.y ? 150.0f : -150.0f)});
        // Gives the list time to come to rest, as the next pass reads the row's position again.
        Frames(30);
    }
    // Fewer pieces than the maximum are enough to start; only an empty selection stops the run.
    if (deployment->equipmentsList.empty()) {
        result_.stoppedBecause = "nothing could be carried";
        return false;
    }
    rec_.Comment(fmt::format("start the battle at level {}", StoredLevel()));
    // A fade still over the panel swallows a tap: the start is pressed again until the battle runs.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The result is ignored on purpose of the retry: after 2 seconds the button is pressed
        // even if the fade still shows, and a swallowed tap costs just one attempt.
        Wait(FadeGone, 2);
        Tap(deployment->btn_StartBattle.Get());
        // The running battle clock is the sign that the start was accepted. Fight waits for the
        // same flag to go off after a defeat, so that an old battle is not mistaken here for a new
        // one.
        if (Wait([] { return Run() && Run()->isAccumulateBattleTime; }, 6)) {
            VisitInstitute();
            return true;
        }
    }
    return false;
}

// Makes at most one move per call, in a fixed order: speed-up, gun, merge, new item. Returning
// after each move lets the next call see the grid and the guns as the game left them.
bool Bot::Act() {
    SynthesisEquipmentManager* run = Run();
    CellGroup* grid = run ? run->cellGroup.Get() : nullptr;
    if (!run || !grid) return false;
    const std::vector<BattleItem*> items = GridItems();
    const std::vector<Gun*> guns = MountedGuns();
    const bool guided = Guided();
    BattleMainManager* screen = BattleMainManager::Instance();

    if (!guided && !run->isAccelerate && Shown(run->btn_Accelerate)) {
        rec_.Comment("faster");
        Tap(run->btn_Accelerate.Get(), 2);
        return true;
    }
    // Drags wait while the grid is moving an item or the guided battle forbids movement, but
    // buying an item further down is still tried. In a guided battle the gun loop runs over an
    // empty list, so items are merged and added but not carried to the guns.
    if (!grid->isMovingItem && !(guided && screen && screen->cannotMove)) {
        // Raise or load a gun: an item of its kind at or above its grade goes up onto the field.
        for (BattleItem* item : guided ? std::vector<BattleItem*>{} : items)
            for (Gun* gun : guns) {
                if (gun->equipmentTypeId != item->equipmentTypeId) continue;
                // An empty gun takes any item of its kind. A loaded one needs the same equipment
                // at its level or higher: for a gun at level 3, an item at level 2 is passed over,
                // while one at 3 or 4 is dragged up.
                if (gun->isEquipmentLoaded && (gun->equipmentId != item->equipmentId || item->level < gun->level))
                    continue;
                const Vector2 from = PointOf(item->transform());
                Vector2 to = PointOf(gun->transform());
                const Vector2 bar = PointOf(run->img_Hp->transform());
                // Keeps the drop point above the health bar. With the gun at y 300 and the bar at
                // 320, the item is released at 400.
                if (to.y <= bar.y) to.y = bar.y + 80;
                // Counted before the drag, so this is the number of drags made towards guns;
                // merges and added items are counted in the same way.
                ++current_->gunFeeds;
                Drag(from, to);
                return true;
            }
        // Merge the highest equal pair.
        BattleItem* bestA = nullptr;
        BattleItem* bestB = nullptr;
        // Starting j after i keeps an item from being paired with itself. Only a higher level
        // replaces a found pair, so levels 2, 5, 2, 5 give the two fives, and among equal levels
        // the first pair found stays.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j)
                if (items[i]->equipmentId == items[j]->equipmentId && items[i]->level == items[j]->level &&
                    (!bestA || items[i]->level > bestA->level)) {
                    bestA = items[i];
                    bestB = items[j];
                }
        if (bestA) {
            ++current_->merges;
            // The later item of the pair is dropped onto the earlier one.
            Drag(PointOf(bestB->transform()), PointOf(bestA->transform()));
            return true;
        }
    }
    // A new item while a cell is free and it is free or affordable.
    if (grid->CheckCellIsFree() && Shown(run->btn_Add)) {
        const bool free = engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, 0) >= 1;
        const int price = static_cast<int>(
            SynthesisEquipmentManager::AddPriceValue(engine::PlayerPrefs::GetInt(PlayerPrefsKeys::sceneIndex, 0)));
        GlobalData* global = GlobalData::Instance();
        // A guided or free addition skips the price check. Otherwise the purse must still hold
        // keepMoney afterwards: with 500 in hand, a price of 120 and 400 to keep, the remaining
        // 380 is too little and nothing is bought.
        if (guided || free || (global && global->GetMoney() - price >= options_.keepMoney)) {
            ++current_->itemsAdded;
            Tap(run->btn_Add.Get(), 2);
            return true;
        }
    }
    // Tells Fight that there is nothing to do now, and it lets a few frames pass before asking
    // again.
    return false;
}

bool Bot::Fight() {
    result_.battles.push_back({});
    current_ = &result_.battles.back();
    current_->fromLevel = StoredLevel();
    // Taken before the deployment, so the battle's time includes choosing the equipment and the
    // visit to the institute.
    const float began = engine::Time::unscaledTime();
    if (!Deploy()) {
        // Keeps a more exact reason that Deploy has already set.
        if (result_.stoppedBecause.empty()) result_.stoppedBecause = "the battle did not start";
        return false;
    }
    while (true) {
        // Tested between moves, so a drag in progress is always finished. Leaving here skips the
        // end of the method, and the record keeps its default end level and time.
        if (OutOfTime()) {
            result_.stoppedBecause = "out of game time inside a battle";
            return false;
        }
        if (BattlePausePanel* panel = ResultPanel()) {
            // Wait out the panel's opening before answering it.
            Frames(30);
            // The visible buttons tell what the panel means: collect marks a defeat, leave without
            // continue marks a clearance, and continue marks a pause to be resumed. If none of
            // them shows yet, the loop comes back and waits another 30 frames.
            if (engine::Button* collect = PanelButton(panel, BattlePausePanel::kCollect)) {
                rec_.Comment("defeat: collect");
                Tap(collect);
                break;
            }
            // Continue has to be ruled out first, because the leave button shares its place with
            // giving up, and leaving a merely paused battle would be recorded as a win.
            if (!PanelButton(panel, BattlePausePanel::kContinue))
                if (engine::Button* leave = PanelButton(panel, BattlePausePanel::kGiveUpOrLeave)) {
                    rec_.Comment("cleared: leave for the restaurant");
                    current_->won = true;
                    Tap(leave);
                    break;
                }
            if (engine::Button* resume = PanelButton(panel, BattlePausePanel::kContinue)) Tap(resume);
            continue;
        }
        if (!Act()) Frames(6);
    }
    // Read before the waits below, so the way back is not part of the battle's time.
    current_->gameSeconds = engine::Time::unscaledTime() - began;
    if (current_->won) {
        Wait(InRestaurant, 30);
    } else {
        Wait(
            [] {
                // The next battle can only be prepared once the deployment panel is back, the
                // battle clock is off and neither the result panel nor the fade covers it.
                return Deployment() && Shown(Deployment()->combatDeploymentPanel.Get()) && Run() &&
                       !Run()->isAccumulateBattleTime && !ResultPanel() && FadeGone();
            },
            10);
    }
    // Read after the wait, so that progress stored on the way out is included.
    current_->toLevel = StoredLevel();
    return true;
}

void Bot::VisitInstitute() {
    SynthesisEquipmentManager* run = Run();
    BattleInstituteManager* manager = BattleInstituteManager::Instance();
    // The institute is opened only when something can be bought, which spares a battle already
    // running the time for an empty visit.
    if (!run || !manager || !Shown(run->btn_Institute) || !AffordableNode()) return;
    rec_.Comment("the institute");
    Tap(run->btn_Institute.Get(), 20);
    if (!Shown(manager->institutePanel.Get())) return;
    const engine::ScrollRect* scroll = manager->normalScrollRect.Get();
    const engine::RectTransform* viewport = ViewportOf(scroll);
    // Scrolls and purchases share these 40 passes. The node is chosen again each time, as a
    // purchase can change what is affordable.
    for (int guard = 0; guard < 40; ++guard) {
        BattleInstituteItem* node = AffordableNode();
        if (!node || !Shown(node->btn_AttributeDetails)) break;
        const Vector2 at = PointOf(node->btn_AttributeDetails->transform());
        if (!Within(viewport, at)) {
            if (!viewport) break;
            const Vector2 middle = CentreOf(viewport);
            rec_.Comment("scroll the institute");
            Drag(middle, {middle.x, middle.y + (at.y < middle.y ? 150.0f : -150.0f)});
            Frames(30);
            continue;
        }
        rec_.Comment(fmt::format("institute node {}", node->id));
        Tap(node->btn_AttributeDetails.Get());
        InstituteItemAttributePanel* sheet = node->attributePanelScript.Get();
        if (!sheet || !Shown(sheet->btn_AttributeActive)) break;
        Tap(sheet->btn_AttributeActive.Get());
        // The node's own flag confirms the purchase. If it stays off the visit ends, since the
        // same node would be chosen again on the next pass.
        if (!node->isActivated) break;
        ++current_->instituteNodes;
    }
    // Each exit from the loop arrives here, so the panel does not stay open over the battle that
    // Act is about to play.
    if (Shown(manager->btn_Close)) Tap(manager->btn_Close.Get(), 20);
}

bool Bot::LeaveForRestaurant() {
    BattleMainManager* screen = BattleMainManager::Instance();
    // Also false when the back button is hidden; Play turns that into a stop reason if there is no
    // earlier one.
    if (!screen || !Shown(screen->btn_Back)) return false;
    rec_.Comment("back to the restaurant");
    Tap(screen->btn_Back.Get());
    return Wait(InRestaurant, 30);
}

BattleResult Bot::Play() {
    // Each turn looks at the scene afresh: a restaurant leads to the Battle button, a ready battle
    // scene to Fight, and anything else to a wait of up to 30 seconds.
    while (!Done()) {
        if (InRestaurant()) {
            if (!EnterFromRestaurant()) break;
            continue;
        }
        if (ActiveIndex() != scenes::kBattleScene || Loading()) {
            if (!Wait([] { return InRestaurant() || (ActiveIndex() == scenes::kBattleScene && !Loading()); }, 30)) {
                result_.stoppedBecause = "neither a restaurant nor the battle became playable";
                break;
            }
            continue;
        }
        if (!Fight()) break;
    }
    // A won battle has normally led back to a restaurant already, so this serves the runs that end
    // on the battle scene. The scene test comes first so that no back button is sought elsewhere.
    if (ActiveIndex() == scenes::kBattleScene && !LeaveForRestaurant() && result_.stoppedBecause.empty())
        result_.stoppedBecause = "the way back to the restaurant did not show";
    // Read after the way back. When a limit from Done ended the loop and the return succeeded,
    // stoppedBecause stays empty.
    result_.level = StoredLevel();
    result_.reachedUntilLevel = StoredLevel() > options_.untilLevel;
    result_.backInRestaurant = InRestaurant();
    result_.gameSeconds = Elapsed();
    return result_;
}

}  // namespace

BattleResult PlayBattles(ScriptRecorder& recorder, const Stepper& step, const BattleOptions& options) {
    // The bot lives only for this expression, so the references it holds stay valid while it
    // plays.
    return Bot(recorder, step, options).Play();
}

bool TravelByMap(ScriptRecorder& recorder, const Stepper& step, int item, float maxGameSeconds) {
    static constexpr int kScenes[] = {scenes::kHospitalScene, scenes::kHamburgerScene, scenes::kFactoryScene};
    // Guards the array lookup below, which has exactly three entries.
    if (item < 0 || item > 2) return false;
    const float until = engine::Time::unscaledTime() + maxGameSeconds;
    auto frame = [&] {
        recorder.FeedNextFrame();
        step();
    };
    auto tap = [&](const engine::Button* button) {
        recorder.Tap(PointOf(button->transform()));
        for (int i = 0; i < 12; ++i) frame();
    };
    recorder.Comment(fmt::format("the scene map to restaurant {}", item));
    // Arrival counts only after another scene has been active. Without this, a call made from the
    // target restaurant itself would return true at once, before any travel.
    bool left = false;
    while (engine::Time::unscaledTime() < until) {
        if (ActiveIndex() != kScenes[item]) left = true;
        if (left && ActiveIndex() == kScenes[item] && InRestaurant()) return true;
        const UIMapManagerSave* save = UIMapManagerSave::Instance();
        MapManager* maps = save ? save->mapManager.Get() : nullptr;
        BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
        // While anything is loading or the map's objects are absent, single frames pass without
        // input; the deadline still applies.
        if (Loading() || !maps || !buttons || !InRestaurant()) {
            frame();
            continue;
        }
        const MapItemDetailPanel* detail = maps->mapItemDetailPanelScript.Get();
        const LockMapItemPanel* announcement = maps->unLockMapItemPanelScript.Get();
        const MapItem* entry = maps->Item(item);
        // The panels are tried from the topmost down: the announcement, the entry's details, the
        // map, then the button that opens it. Each turn makes one tap and looks again, so the
        // route needs no memory of its last step.
        if (announcement && Shown(announcement->gameObject()))
            tap(announcement->btn_Close.Get());
        else if (detail && Shown(detail->gameObject()))
            tap(detail->btn_Enter.Get());
        else if (entry && Shown(maps->mapPanel.Get()))
            tap(entry->btn_Item.Get());
        else if (Shown(buttons->btn_Map))
            tap(buttons->btn_Map.Get());
        else
            frame();
    }
    return false;
}

}  // namespace gg::bots
