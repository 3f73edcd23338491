#pragma once
// The star pass: a reward ladder in three columns (free, middle pass, right pass) of 33 cells, eleven per map
// (hospital, hamburger restaurant, factory). A cell becomes claimable once its map's star level reaches it and its
// column is open; each pays once. The columns are built when the star-pass table is in (entries 11 and 23 are the
// section separators), and the saved state is applied right after (UIStarPassManagerSave).
#include <functional>
#include <string>
#include <vector>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "data/records/StarPassInfoData.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/StarPass.h"

namespace gg {

class StarPassManager : public engine::Behaviour {
public:
    static constexpr int kCellsPerColumn = 33;
    static constexpr int kCellsPerMap = 11;
    static constexpr int kFirstSeparator = 11;
    static constexpr int kSecondSeparator = 23;
    static constexpr int kMiddlePassDiamonds = 30;
    static constexpr int kRightPassDiamonds = 68;
    /// The skin the right pass dresses the player in.
    static constexpr int kRightPassSkin = 1;

    engine::Ref<engine::GameObject> starPassPanel;
    std::vector<engine::Ref<engine::GameObject>> tipPanel;  // the two first-claim hints
    engine::Ref<engine::ScrollRect> scrollRect;
    /// Money left, middle, right (0, 1, 2), diamonds left, middle, right (3, 4, 5).
    std::vector<std::string> passMoneySprites;
    std::vector<StarPassInfoData> starPassLeftDataList;    // free column
    std::vector<StarPassInfoData> starPassMiddleDataList;  // middle pass
    std::vector<StarPassInfoData> starPassRightDataList;   // right pass
    /// Builds one cell under its column's parent (the column's template).
    using CellTemplate = std::function<StarPass*(engine::Transform* parent)>;
    /// Builds one separator with its two children (locked, open) under a column's parent.
    using SeparatorTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;
    CellTemplate leftPass, middlePass, rightPass;
    engine::Ref<engine::Transform> leftPassTran, middlePassTran, rightPassTran;
    SeparatorTemplate spiltPass;
    engine::Ref<engine::Button> closeButton, openMiddlePassButton, openRightPassButton;
    bool isOpenMiddlePass = false;
    bool isOpenRightPass = false;
    std::vector<engine::Ref<StarPass>> starPassLeftObjList, starPassMiddleObjList, starPassRightObjList;
    /// At entry 11 left, middle, right (0, 1, 2), at entry 23 left, middle, right (3, 4, 5).
    std::vector<engine::Ref<engine::GameObject>> spiltPassLineObjList;
    /// What each column has taken and opened, as saved.
    DataCollection::StarPassInfoDataDetails starPassLeftSaveData;
    DataCollection::StarPassInfoDataDetails starPassMiddleSaveData;
    DataCollection::StarPassInfoDataDetails starPassRightSaveData;
    /// The star level reached in each map.
    int hospitalStarLevel = 1;
    int hamburgerStarLevel = 1;
    int factoryStarLevel = 1;

    /// The discount marker shown when the pass is opened from the HUD.
    engine::Ref<engine::GameObject> obj_Discount;

    /// Binds the close and pass buttons.
    void Start() override;

    /// Replaces the three column lists by the rows' free, pay and super rewards.
    void ReadStarPassRows(const RecordList<StarPassConfigData>& rows);
    /// Builds the three columns, one row per entry of the left list (once; a second call builds nothing).
    void InitStarPassList();
    /// Builds the separator or the cell of entry `i` of one column (pass level 1 left, 2 middle, 3 right).
    void InitStarPass(const CellTemplate& starPassObj, engine::Transform* starPassObjTran,
                      const std::vector<StarPassInfoData>& starPassDataList,
                      std::vector<engine::Ref<StarPass>>& objList, int i, int passLevel);
    /// The current map's star level becomes `level`; every cell's state follows.
    void ChangeCanGetPassMoney(int level);
    /// Sets the state of every cell of one column (1 left, 2 middle, 3 right).
    void ChangePass(std::vector<engine::Ref<StarPass>>& starPassObjList,
                    const DataCollection::StarPassInfoDataDetails& saveData, int starPassIndex);
    static bool CheckStarPassIsGet(const std::vector<engine::Ref<StarPass>>& starPassObjList);
    /// True while a cell of any column can be taken.
    bool SetActiveExclamationPoint() const;
    /// The first-claim hints and a locked ladder until the first free cell is taken.
    void Open();
    /// Copies the cells' taken flags and the pass flags into the three saved records.
    void UpdateSaveData();
    /// Applies the three saved records to the cells and the open-pass buttons.
    void UpdatePassObjData();
    /// The middle separator's children show whether its map is open.
    void ChangeSpiltLinedPass();
    void OpenMiddlePass();
    void OpenRightPass();
    void Close();

    /// Whether map `index` (0 hospital, 1 hamburger restaurant, 2 factory) is open; the hospital always is.
    static bool IsMapUnlocked(int index);
    /// True once the columns are built.
    bool isBuilt() const { return built_; }

private:
    static void SaveStarPassData(const std::vector<engine::Ref<StarPass>>& cells,
                                 DataCollection::StarPassInfoDataDetails& details, bool middle, bool right);
    void LoadStarPassData(std::vector<engine::Ref<StarPass>>& cells,
                          const DataCollection::StarPassInfoDataDetails& details);
    bool ColumnOpen(int column) const;

    bool built_ = false;
};

}  // namespace gg
