/*
 * Builds the three reward columns and works out which cells can be taken. The order matters:
 * ReadStarPassRows fills the data, InitStarPassList builds cells and separators, the saved records
 * are applied with UpdatePassObjData, and ChangeCanGetPassMoney then derives each cell's state
 * from star levels, map locks and pass flags. Cells and saved flags are matched by position in
 * their column, with separators left out. A claim or an opened pass changes the live flags first
 * and then copies them into the records.
 */
#include "rewards/StarPassManager.h"

#include "actors/Joystick.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/StringUtils.h"
#include "data/config/StarPassConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "progression/MapManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {
namespace {

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// Takes a Ref to a component and switches the game object it sits on; an empty Ref does nothing.
template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
    if (T* t = ref.Get()) Show(t->gameObject(), on);
}

// The reward window's package face: the pass's diamonds and, for the right pass, its skin.
void ShowPackage(RewardPackageKind kind, int diamonds) {
    // Both callers come here last, after the pass is saved, so a missing window costs only the
    // display.
    if (ReWardManager* window = ReWardManager::Instance())
        window->ShowRewardPanel(kind, false, 0, true, diamonds);
    else
        engine::Log::Warn("StarPassManager: no reward window to show the opened pass");
}

}  // namespace

void StarPassManager::Start() {
    if (engine::Button* b = closeButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { Close(); });
    }
    if (engine::Button* b = openMiddlePassButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OpenMiddlePass(); });
    }
    if (engine::Button* b = openRightPassButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OpenRightPass(); });
    }
}

void StarPassManager::ReadStarPassRows(const RecordList<StarPassConfigData>& rows) {
    starPassLeftDataList.clear();
    starPassMiddleDataList.clear();
    starPassRightDataList.clear();
    // Each row adds one entry to all three lists, separator rows included, so entry i always comes
    // from row i. The data at entries 11 and 23 is never read.
    for (const auto& row : rows) {
        starPassLeftDataList.push_back(StarPassConfig::MakeInfoData(row->FreeReward));
        starPassMiddleDataList.push_back(StarPassConfig::MakeInfoData(row->PayReward));
        starPassRightDataList.push_back(StarPassConfig::MakeInfoData(row->SuperReward));
    }
}

void StarPassManager::InitStarPassList() {
    if (built_) return;
    built_ = true;
    // Going row by row fixes the separator order as left, middle, right at entry 11, then the same
    // at 23. ChangeSpiltLinedPass depends on it to find the middle ones at 1 and 4.
    for (int i = 0; i < static_cast<int>(starPassLeftDataList.size()); ++i) {
        InitStarPass(leftPass, leftPassTran.Get(), starPassLeftDataList, starPassLeftObjList, i, 1);
        InitStarPass(middlePass, middlePassTran.Get(), starPassMiddleDataList, starPassMiddleObjList, i, 2);
        InitStarPass(rightPass, rightPassTran.Get(), starPassRightDataList, starPassRightObjList, i, 3);
    }
    // Overwrites all three records with the flags of the newly built cells. Saved records
    // therefore have to be put in after the build, or they are lost here.
    UpdateSaveData();
}

void StarPassManager::InitStarPass(const CellTemplate& starPassObj, engine::Transform* starPassObjTran,
                                   const std::vector<StarPassInfoData>& starPassDataList,
                                   std::vector<engine::Ref<StarPass>>& objList, int i, int passLevel) {
    // Separators take an entry but no place in objList, so entries 0 to 10 become cells 0 to 10,
    // entries 12 to 22 cells 11 to 21, and entries 24 to 34 cells 22 to 32.
    if (i == kFirstSeparator || i == kSecondSeparator) {
        engine::GameObject* line = spiltPass ? spiltPass(starPassObjTran) : nullptr;
        if (!line) return;
        spiltPassLineObjList.emplace_back(line);
        engine::Transform* t = line->transform();
        const bool middle = passLevel == 2;
        const bool locked = !IsMapUnlocked(i == kFirstSeparator ? 1 : 2);
        // In the left and right columns both children are hidden; only the middle separator shows
        // the locked or the open face.
        if (t->childCount() > 0) Show(t->GetChild(0)->gameObject(), middle && locked);
        if (t->childCount() > 1) Show(t->GetChild(1)->gameObject(), middle && !locked);
        return;
    }
    // Stops a column at 33 cells, so rows after entry 34 build nothing.
    if (i >= static_cast<int>(starPassDataList.size()) || objList.size() >= kCellsPerColumn) return;
    StarPass* cell = starPassObj ? starPassObj(starPassObjTran) : nullptr;
    if (!cell) {
        engine::Log::Error("StarPassManager: column {} has no cell template; entry {} shows nothing", passLevel, i);
        return;
    }
    const StarPassInfoData& data = starPassDataList[static_cast<std::size_t>(i)];
    cell->manager = this;
    cell->Bind();
    cell->isDiamond = data.isDiamond;
    cell->money = data.money;
    // Money in the middle column gives 0 + 2 - 1 = 1; diamonds in the right column give 3 + 3 - 1
    // = 5. An index beyond the sprite list keeps the template's picture.
    const std::size_t sprite = static_cast<std::size_t>((data.isDiamond ? 3 : 0) + passLevel - 1);
    if (engine::Image* icon = cell->moneyImg.Get()) {
        if (sprite < passMoneySprites.size()) icon->sprite = passMoneySprites[sprite];
        if (data.isDiamond && passLevel == 1) {
            icon->SetNativeSize();
            icon->transform()->SetLocalPosition({60.5f, -22, 0});
        }
    }
    if (engine::Text* text = cell->moneyText.Get())
        text->text = DataCollection::StringUtils::FormatCurrency(data.money, 1);
    objList.emplace_back(cell);
}

// A missing save, map manager or map item counts as locked, so cells of that map stay closed until
// all three are there.
bool StarPassManager::IsMapUnlocked(int index) {
    if (index == 0) return true;
    UIMapManagerSave* save = UIMapManagerSave::Instance();
    MapManager* maps = save ? save->mapManager.Get() : nullptr;
    MapItem* item = maps ? maps->Item(index) : nullptr;
    return item && !item->isLocked;
}

bool StarPassManager::ColumnOpen(int column) const {
    return column == 1 || (column == 2 && isOpenMiddlePass) || (column == 3 && isOpenRightPass);
}

// Only the level of the map being played changes; the other two keep their last values. Without a
// config no level changes, but the states are still recomputed. A change to a pass flag or a map
// lock reaches isCanGet only through this call.
void StarPassManager::ChangeCanGetPassMoney(int level) {
    if (const AppConfig* config = AppConfig::Instance()) {
        if (config->isMap_Hospital) hospitalStarLevel = level;
        if (config->isMap_Hamburger) hamburgerStarLevel = level;
        if (config->isMap_Factory) factoryStarLevel = level;
    }
    ChangeSpiltLinedPass();
    ChangePass(starPassLeftObjList, starPassLeftSaveData, 1);
    ChangePass(starPassMiddleObjList, starPassMiddleSaveData, 2);
    ChangePass(starPassRightObjList, starPassRightSaveData, 3);
}

void StarPassManager::ChangeSpiltLinedPass() {
    for (std::size_t at : {std::size_t{1}, std::size_t{4}}) {
        engine::GameObject* line = at < spiltPassLineObjList.size() ? spiltPassLineObjList[at].Get() : nullptr;
        if (!line) continue;
        const bool locked = !IsMapUnlocked(at == 1 ? 1 : 2);
        engine::Transform* t = line->transform();
        if (t->childCount() > 0) Show(t->GetChild(0)->gameObject(), locked);
        if (t->childCount() > 1) Show(t->GetChild(1)->gameObject(), !locked);
    }
}

void StarPassManager::ChangePass(std::vector<engine::Ref<StarPass>>& starPassObjList,
                                 const DataCollection::StarPassInfoDataDetails& saveData, int starPassIndex) {
    const bool open = ColumnOpen(starPassIndex);
    const bool hamburger = IsMapUnlocked(1);
    const bool factory = IsMapUnlocked(2);
    for (std::size_t at = 0; at < starPassObjList.size(); ++at) {
        StarPass* cell = starPassObjList[at].Get();
        if (!cell) continue;
        const int k = static_cast<int>(at);
        bool mapLocked = false;
        bool reached = false;
        // Cells count through all maps while each level starts at 1 in its own map. Hospital level
        // 3 reaches cells 0 to 2. Hamburger level 3 reaches cells 11 to 13, as 13 - 10 = 3, and
        // factory level 3 reaches cells 22 to 24, as 24 - 21 = 3.
        if (k < kCellsPerMap) {
            reached = k < hospitalStarLevel;
        } else if (k < 2 * kCellsPerMap) {
            mapLocked = !hamburger;
            reached = k - 10 <= hamburgerStarLevel;  // the stored level may be any int: no overflow
        } else {
            mapLocked = !factory;
            reached = k - 21 <= factoryStarLevel;
        }
        // Not claimable unless the first branch below finds the map unlocked, the column open, the
        // level reached and the reward untaken.
        cell->isCanGet = false;
        if (!mapLocked && open && reached) {
            // The taken flag comes from the record and overwrites the cell's own, so
            // UpdateSaveData must have run since the last claim. A record shorter than the column
            // counts as untaken.
            const bool taken = at < saveData.isGet.size() && saveData.isGet[at];
            cell->isGet = taken;
            Show(cell->blackImg.Get(), taken);
            Show(cell->getButton, !taken);
            cell->isCanGet = !taken;
            Show(cell->lockImg.Get(), false);
            Show(cell->lockBgImg.Get(), false);
        } else if (mapLocked) {
            // On a locked map the background always shows, but a paid column that is already open
            // drops the lock icon.
            Show(cell->lockBgImg.Get(), true);
            Show(cell->lockImg.Get(), starPassIndex == 1 || !open);
        } else {
            // The map is open, but the pass is not or the level is too low. The get button is left
            // as it was; a press does nothing while isCanGet is false.
            Show(cell->lockImg.Get(), true);
            Show(cell->lockBgImg.Get(), true);
        }
    }
}

// Reads the flags left by the last ChangePass or claim; it does not work them out again.
bool StarPassManager::CheckStarPassIsGet(const std::vector<engine::Ref<StarPass>>& starPassObjList) {
    for (const auto& cell : starPassObjList)
        if (cell && cell->isCanGet) return true;
    return false;
}

bool StarPassManager::SetActiveExclamationPoint() const {
    return CheckStarPassIsGet(starPassLeftObjList) || CheckStarPassIsGet(starPassMiddleObjList) ||
           CheckStarPassIsGet(starPassRightObjList);
}

// One condition drives both: until the first free cell is taken the hints show and the list cannot
// scroll. An empty column counts as not taken.
void StarPassManager::Open() {
    const StarPass* first = starPassLeftObjList.empty() ? nullptr : starPassLeftObjList.front().Get();
    const bool firstTaken = first && first->isGet;
    for (const auto& tip : tipPanel) Show(tip.Get(), !firstTaken);
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->vertical = firstTaken;
}

void StarPassManager::SaveStarPassData(const std::vector<engine::Ref<StarPass>>& cells,
                                       DataCollection::StarPassInfoDataDetails& details, bool middle, bool right) {
    details.isGet.clear();
    // A lost cell still writes false, which keeps the later flags at their cells' positions.
    for (const auto& cell : cells) details.isGet.push_back(cell && cell->isGet);
    details.isOpenMiddlePass = middle;
    details.isOpenRightPass = right;
}

void StarPassManager::UpdateSaveData() {
    SaveStarPassData(starPassLeftObjList, starPassLeftSaveData, isOpenMiddlePass, isOpenRightPass);
    SaveStarPassData(starPassMiddleObjList, starPassMiddleSaveData, isOpenMiddlePass, isOpenRightPass);
    SaveStarPassData(starPassRightObjList, starPassRightSaveData, isOpenMiddlePass, isOpenRightPass);
}

void StarPassManager::LoadStarPassData(std::vector<engine::Ref<StarPass>>& cells,
                                       const DataCollection::StarPassInfoDataDetails& details) {
    // Here the get button follows the taken flag alone, whatever the level or pass. isCanGet is
    // not touched, so claimability still comes from ChangePass.
    for (std::size_t at = 0; at < cells.size(); ++at) {
        StarPass* cell = cells[at].Get();
        if (!cell) continue;
        cell->isGet = at < details.isGet.size() && details.isGet[at];
        Show(cell->blackImg.Get(), cell->isGet);
        Show(cell->getButton, !cell->isGet);
    }
    // A pass once open stays open, whichever record says so.
    isOpenMiddlePass = isOpenMiddlePass || details.isOpenMiddlePass;
    isOpenRightPass = isOpenRightPass || details.isOpenRightPass;
    // Uses the merged flags, so after the third record is applied the buttons reflect all three.
    Show(openMiddlePassButton, !isOpenMiddlePass);
    Show(openRightPassButton, !isOpenRightPass);
}

void StarPassManager::UpdatePassObjData() {
    LoadStarPassData(starPassLeftObjList, starPassLeftSaveData);
    LoadStarPassData(starPassMiddleObjList, starPassMiddleSaveData);
    LoadStarPassData(starPassRightObjList, starPassRightSaveData);
}

// The flag guards against a second payout, and it has to be set before the states are recomputed:
// ColumnOpen(2) then holds, and the middle cells already reached become claimable. With hospital
// level 5 those are cells 0 to 4.
void StarPassManager::OpenMiddlePass() {
    if (isOpenMiddlePass) return;
    isOpenMiddlePass = true;
    Show(openMiddlePassButton, false);
    UpdateSaveData();
    // Opened before it pays, so the save the diamonds make already holds the open pass.
    HudLink::UpdateDiamondText(kMiddlePassDiamonds);
    ChangeCanGetPassMoney(HudLink::StarLevel());
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    UpdateSaveData();
    UpdatePassObjData();
    ShowPackage(RewardPackageKind::OpenMiddlePass, kMiddlePassDiamonds);
}

// Follows the same order as the middle pass. The skin is given before the explicit save, so that
// save comes after the whole package has been handed out.
void StarPassManager::OpenRightPass() {
    if (isOpenRightPass) return;
    isOpenRightPass = true;
    Show(openRightPassButton, false);
    UpdateSaveData();
    HudLink::UpdateDiamondText(kRightPassDiamonds);
    HudLink::GiveSkin(kRightPassSkin);
    ChangeCanGetPassMoney(HudLink::StarLevel());
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    UpdateSaveData();
    UpdatePassObjData();
    ShowPackage(RewardPackageKind::OpenRightPass, kRightPassDiamonds);
}

// Input is switched back on before HudLink opens the star panel, which follows each time the pass
// is closed.
void StarPassManager::Close() {
    Show(starPassPanel.Get(), false);
    if (Joystick* joystick = Joystick::Instance()) joystick->isInput = true;
    HudLink::OpenStarPanel();
}

}  // namespace gg
