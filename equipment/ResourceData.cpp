/*
 * Keeps the player's goods, blueprints, fragments, owned equipment, institute additions and
 * technology nodes, and moves them to and from two stored texts. SaveGoods and LoadGoods handle
 * the encrypted goods text, while SaveData and LoadData handle the plain one and call the goods
 * step as well. Institute additions and node states can only be applied once their tables have
 * rows, so LoadData parks them as pending and the Init methods apply them, whichever of table and
 * save arrives first. Both texts pass through one dictionary, which holds just the record last
 * written or read.
 */
#include "equipment/ResourceData.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "data/AppConfig.h"
#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/TechnologyTreeConfig.h"
#include "data/save/DataGUID.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/TableRows.h"

namespace gg {

using DataCollection::BattleSceneDataDetails;

namespace {

// The first row with an id wins; a later row with the same id is left out of this list.
void AddOnce(std::vector<std::shared_ptr<TechnologyTree>>& list, const std::shared_ptr<TechnologyTree>& node) {
    if (!ResourceData::CheckTechnologyTree(list, node->ID)) list.push_back(node);
}

/// Element `i` of a paired list, or 0 (logged once per read) when the stored list is shorter than its id list.
template <class T>
T Paired(const std::vector<T>& list, std::size_t i, std::string_view what, bool& reported) {
    // Callers share one flag across several lists, so a save with more than one short list logs
    // only the first shortage.
    if (i < list.size()) return list[i];
    if (!reported) engine::Log::Error("ResourceData: the stored {} are fewer than their ids; the rest read as 0", what);
    reported = true;
    return T{};
}

/// The record stored under `guid` in the dictionary text, or nullopt (logged) when the text does not read or has no
/// such member.
std::optional<BattleSceneDataDetails> ReadRecord(std::string_view key, const std::string& text, const std::string& guid,
                                                 std::map<std::string, BattleSceneDataDetails>& into) {
    // Parsed into a local map, so that a text that fails to read leaves the caller's dictionary as
    // it was.
    std::map<std::string, BattleSceneDataDetails> read;
    if (!engine::FromJsonText(text, read)) {
        engine::Log::Error("ResourceData: \"{}\" does not read; the current values stay", key);
        return std::nullopt;
    }
    const auto it = read.find(guid);
    if (it == read.end()) {
        engine::Log::Error("ResourceData: \"{}\" holds no record of {}; the current values stay", key, guid);
        return std::nullopt;
    }
    // Copied out because the map goes to the shared dictionary, which the next read or write
    // replaces; the caller's record must not depend on it.
    BattleSceneDataDetails record = it->second;
    into = std::move(read);
    return record;
}

std::string WriteRecord(const std::string& guid, BattleSceneDataDetails record,
                        std::map<std::string, BattleSceneDataDetails>& into) {
    // Emptied first, so the text holds exactly one member, the record under this guid, and nothing
    // from an earlier read or from the other store.
    into.clear();
    into.emplace(guid, std::move(record));
    return engine::ToJsonText(into);
}

}  // namespace

// Each piece starts at enhancement level 1; kind 3, for example, gives 20000 + 3000 + 100 = 23100.
// Every call builds new records, so two lists made here share nothing.
std::vector<std::shared_ptr<AlreadyOwnedEquipment>> ResourceData::StartingEquipment() {
    // The lowest quality (2101) of each kind 2201 to 2207: ids step 1000 per kind and 100 per quality.
    std::vector<std::shared_ptr<AlreadyOwnedEquipment>> list;
    for (int kind = 1; kind <= 7; ++kind)
        list.push_back(std::make_shared<AlreadyOwnedEquipment>(
            AlreadyOwnedEquipment{.equipmentID = 20000 + kind * 1000 + 100, .enhancementLevel = 1}));
    return list;
}

void ResourceData::Awake() {
    Singleton::Awake();
    // A duplicate instance must not subscribe to the tables or add an id component.
    if (isDuplicate()) return;
    // An id component already on the object is kept; the default one is added only when there is
    // none.
    if (!gameObject()->GetComponent<DataGUID>()) gameObject()->AddComponent<DataGUID>(std::string(kDefaultGuid));
    // Both callbacks also apply pending save data, which covers a save that was read before the
    // tables were in.
    AttributeNameConfig::WhenLoaded(this, [this] { InstituteInit(); });
    TechnologyTreeConfig::WhenLoaded(this, [this] { TechnologyTreeInit(); });
}

void ResourceData::Start() {
    if (isDuplicate()) return;
    // Written only when the key is absent, so a count already stored from earlier play is not
    // reset to the starting amount.
    if (!engine::PlayerPrefs::HasKey(kFreeAddBattleItemCountKey))
        engine::PlayerPrefs::SetInt(kFreeAddBattleItemCountKey, kFreeAddBattleItemStart);
}

// Saving and loading both take the record's key from here. If the id changes between the two,
// ReadRecord finds no member under it and the stored values are not taken over.
std::string ResourceData::Guid() const {
    const DataGUID* id = gameObject()->GetComponent<DataGUID>();
    return id && !id->guid.empty() ? id->guid : std::string(kDefaultGuid);
}

// Linear search that returns the first entry with the id, or null. The pointer is borrowed from
// the list's shared record, so it must not be kept past a call that removes the entry or refills
// the list.
template <class Entry>
Entry* ResourceData::Find(const std::vector<std::shared_ptr<Entry>>& list, int id) {
    for (const auto& entry : list) {
        // The id field has a different name in each record type, so the branch is chosen at
        // compile time; a type not named here must have an equipmentID.
        if constexpr (std::is_same_v<Entry, RewardData>) {
            if (entry->rewardID == id) return entry.get();
        } else if constexpr (std::is_same_v<Entry, BluePrintData>) {
            if (entry->bluePrintID == id) return entry.get();
        } else if constexpr (std::is_same_v<Entry, BluePrintFragmentData>) {
            if (entry->bluePrintFragmentID == id) return entry.get();
        } else {
            if (entry->equipmentID == id) return entry.get();
        }
    }
    return nullptr;
}

// An id that is not held and an entry with count 0 both give 0; CheckRewardData tells the two
// apart.
int ResourceData::GetRewardDataCount(int rewardID) const {
    const RewardData* entry = Find(rewardDataList, rewardID);
    return entry ? entry->rewardCount : 0;
}
int ResourceData::GetBluePrintDataCount(int bluePrintID) const {
    const BluePrintData* entry = Find(bluePrintDataList, bluePrintID);
    return entry ? entry->bluePrintCount : 0;
}
int ResourceData::GetBluePrintFragmentDataCount(int bluePrintFragmentID) const {
    const BluePrintFragmentData* entry = Find(bluePrintFragmentDataList, bluePrintFragmentID);
    return entry ? entry->bluePrintFragmentCount : 0;
}
bool ResourceData::CheckRewardData(int rewardID) const {
    return Find(rewardDataList, rewardID) != nullptr;
}
// Tests for an entry, not for a count above 0, so an entry that stands at 0 still counts as
// present.
bool ResourceData::CheckBluePrintData(int bluePrintID) const {
    return Find(bluePrintDataList, bluePrintID) != nullptr;
}
bool ResourceData::CheckBluePrintFragmentData(int bluePrintFragmentID) const {
    return Find(bluePrintFragmentDataList, bluePrintFragmentID) != nullptr;
}
bool ResourceData::GetAlreadyOwnedEquipment(int equipmentID) const {
    return Find(alreadyOwnedEquipmentList, equipmentID) != nullptr;
}
// Gives 0 for equipment that is not owned.
int ResourceData::GetAlreadyOwnedEquipmentEnhancementLevel(int equipmentID) const {
    const AlreadyOwnedEquipment* entry = Find(alreadyOwnedEquipmentList, equipmentID);
    return entry ? entry->enhancementLevel : 0;
}

std::vector<int> ResourceData::GetEquipmentWithTypeID(int typeId) const {
    std::vector<int> ids;
    for (const auto& owned : alreadyOwnedEquipmentList) {
        const auto equipment = RowOf<EquipmentConfig, &Equipment::ID>(owned->equipmentID);
        // An owned id without a row in the equipment table has no known type, so it is left out
        // whatever typeId is asked for.
        if (equipment && equipment->Type == typeId) ids.push_back(owned->equipmentID);
    }
    return ids;
}

bool ResourceData::CheckTechnologyTree(const std::vector<std::shared_ptr<TechnologyTree>>& technologyTrees, int id) {
    return std::any_of(technologyTrees.begin(), technologyTrees.end(), [&](const auto& n) { return n->ID == id; });
}

namespace {
/// Adds the passed count to the first entry with the same id, or keeps the passed record as a new entry.
template <class Entry, auto Id, auto Count>
void AddCount(std::vector<std::shared_ptr<Entry>>& list, std::shared_ptr<Entry> entry) {
    // A null record is ignored, so callers may pass one on unchecked.
    if (!entry) return;
    for (const auto& held : list)
        if ((*held).*Id == (*entry).*Id) {
            (*held).*Count += (*entry).*Count;
            // Stops at the first match, so the count is added once even if the list holds the id
            // twice.
            return;
        }
    // The list keeps the caller's own object, not a copy; later additions to this id change that
    // object too.
    list.push_back(std::move(entry));
}
}  // namespace

void ResourceData::AddRewardData(std::shared_ptr<RewardData> rewardData) {
    AddCount<RewardData, &RewardData::rewardID, &RewardData::rewardCount>(rewardDataList, std::move(rewardData));
}

void ResourceData::AddBluePrintFragmentData(std::shared_ptr<BluePrintFragmentData> bluePrintFragmentData) {
    AddCount<BluePrintFragmentData, &BluePrintFragmentData::bluePrintFragmentID,
             &BluePrintFragmentData::bluePrintFragmentCount>(bluePrintFragmentDataList,
                                                             std::move(bluePrintFragmentData));
}

// Grants a blueprint, or fragments in its place when the equipment is already owned or the
// blueprint already held. The rows are followed from blueprint to equipment to quality, and all
// three must exist before anything changes.
void ResourceData::AddBluePrintData(std::shared_ptr<BluePrintData> bluePrintData) {
    if (!bluePrintData) return;
    const auto blueprint = RowOf<EquipmentBlueprintConfig, &EquipmentBlueprint::ID>(bluePrintData->bluePrintID);
    const auto equipment = blueprint ? RowOf<EquipmentConfig, &Equipment::ID>(blueprint->Equipment) : nullptr;
    const auto quality = equipment ? RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(equipment->Quality) : nullptr;
    if (!quality) {
        engine::Log::Error("ResourceData: blueprint {} lacks its blueprint, equipment or quality row; not granted",
                           bluePrintData->bluePrintID);
        return;
    }
    // The number of fragments comes from the quality row, not from the count passed in: a quality
    // worth 20 fragments gives 20.
    const auto asFragments = [&] {
        AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{
            .bluePrintFragmentID = blueprint->Fragment, .bluePrintFragmentCount = quality->BlueprintFragment}));
    };
    // Ownership is checked before the held blueprints, so owned equipment yields fragments whether
    // or not an entry for its blueprint remains.
    if (GetAlreadyOwnedEquipment(equipment->ID)) return asFragments();
    if (BluePrintData* held = Find(bluePrintDataList, bluePrintData->bluePrintID)) {
        // Only an entry with a positive count is a duplicate; one that stands at 0 is topped up
        // below instead of being traded for fragments.
        if (held->bluePrintCount > 0) return asFragments();
        held->bluePrintCount += bluePrintData->bluePrintCount;
        return;
    }
    bluePrintDataList.push_back(std::move(bluePrintData));
}

// Removes the whole entry whatever its count; an id that is not held changes nothing.
void ResourceData::ReduceBluePrintData(int bluePrintDataID) {
    std::erase_if(bluePrintDataList, [&](const auto& entry) { return entry->bluePrintID == bluePrintDataID; });
}

// Subtracts first and then drops entries that fall below 1. Taking 4 from 10 leaves 6, while
// taking 10 or 12 removes the entry, and a shortfall is not reported to the caller.
void ResourceData::ReduceBluePrintFragmentData(int bluePrintFragmentDataId, int count) {
    for (const auto& entry : bluePrintFragmentDataList)
        if (entry->bluePrintFragmentID == bluePrintFragmentDataId) entry->bluePrintFragmentCount -= count;
    std::erase_if(bluePrintFragmentDataList, [&](const auto& entry) {
        return entry->bluePrintFragmentID == bluePrintFragmentDataId && entry->bluePrintFragmentCount < 1;
    });
}

// Does nothing for equipment that is not owned. The level is stored as passed; the limits are
// applied when a save is read, in ClampReadLevels.
void ResourceData::SetAlreadyOwnedEquipmentEnhancementLevel(int equipmentID, int enhancementLevel) {
    if (AlreadyOwnedEquipment* entry = Find(alreadyOwnedEquipmentList, equipmentID))
        entry->enhancementLevel = enhancementLevel;
}

// Runs both when the table loads and from LoadData, so the lists are cleared first to keep a
// second run from doubling them. The nodes are shared with the table, so a state applied here is
// visible there too.
void ResourceData::TechnologyTreeInit() {
    technologyTreeList.clear();
    normalTechnologyTrees.clear();
    specialTechnologyTrees.clear();
    for (const auto& node : TechnologyTreeConfig::StoredRows()) {
        technologyTreeList.push_back(node);
        AddOnce(node->Type == 0 ? normalTechnologyTrees : specialTechnologyTrees, node);
    }
    ApplyPendingNodeStates();
}

void ResourceData::InstituteInit() {
    totalInstituteAttributeList.Init();
    // Must follow Init, because the additions are matched against the attribute entries it
    // provides.
    ApplyPendingAdditions();
}

void ResourceData::ApplyPendingNodeStates() {
    // With no nodes yet, the pending states stay parked, and the next TechnologyTreeInit tries
    // again.
    if (!pendingNodes_ || technologyTreeList.empty()) return;
    bool reported = false;
    for (std::size_t i = 0; i < pendingNodes_->ids.size(); ++i) {
        const std::string state = Paired(pendingNodes_->states, i, "node states", reported);
        // A saved id that no longer has a node matches nothing and is dropped along with the rest
        // of the pending data.
        for (const auto& node : technologyTreeList)
            if (node->ID == pendingNodes_->ids[i]) {
                node->IsActivated = state;
                break;
            }
    }
    // Cleared once applied, so a later refill does not put old states over newer ones and SaveData
    // goes back to writing the live nodes.
    pendingNodes_.reset();
}

void ResourceData::ApplyPendingAdditions() {
    // An empty attribute list means the table is not in yet, so the values wait for the next
    // InstituteInit.
    if (!pendingAdditions_ || totalInstituteAttributeList.AttributeNameList.empty()) return;
    bool reported = false;
    for (std::size_t i = 0; i < pendingAdditions_->ids.size(); ++i) {
        const float value = Paired(pendingAdditions_->values, i, "institute additions", reported);
        // The saved value replaces the addition instead of being added to it, so applying the same
        // save twice does not double a bonus.
        for (const auto& attribute : totalInstituteAttributeList.AttributeNameList)
            if (attribute->ID == pendingAdditions_->ids[i]) attribute->Addition = value;
    }
    // From here on the live attributes are what SaveData writes.
    pendingAdditions_.reset();
}

void ResourceData::SaveData() {
    BattleSceneDataDetails record;
    // Additions still waiting for their table are written back as they were read. Saving the live
    // list here would store entries without them and lose the player's progress.
    if (pendingAdditions_) {
        record.totalInstituteAttributeIDList = pendingAdditions_->ids;
        record.totalInstituteAttributeAddValueList = pendingAdditions_->values;
    } else {
        for (const auto& attribute : totalInstituteAttributeList.AttributeNameList) {
            record.totalInstituteAttributeIDList.push_back(attribute->ID);
            record.totalInstituteAttributeAddValueList.push_back(attribute->Addition);
        }
    }
    // Same rule for the nodes, decided separately because the two tables can arrive at different
    // times.
    if (pendingNodes_) {
        record.technologyTreeIDList = pendingNodes_->ids;
        record.technologyTreeIsActivatedList = pendingNodes_->states;
    } else {
        for (const auto& node : technologyTreeList) {
            record.technologyTreeIDList.push_back(node->ID);
            record.technologyTreeIsActivatedList.push_back(node->IsActivated);
        }
    }
    record.guaranteeCount = guaranteeCount;
    record.normalGuaranteeCount = normalGuaranteeCount;
    record.seniorGuaranteeCount = seniorGuaranteeCount;
    record.currentGunGradesList = currentGunGradesList;
    record.isFirstEnter = isFirstEnter;
    // The dictionary now holds this record only until SaveGoods below replaces it with the goods
    // record.
    const std::string text = WriteRecord(Guid(), std::move(record), battleSceneDataDetailsDictionary);
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(PlayerPrefsKeys::ResourceData);
    engine::PlayerPrefs::SetString(PlayerPrefsKeys::ResourceData, text);
    SaveGoods();
}

// Can also be called alone to store goods without touching the plain text. Each id list and its
// count list are filled in the same loop, so they have equal length and index i pairs them on
// reading.
void ResourceData::SaveGoods() {
    BattleSceneDataDetails record;
    record.currentZombieLevelID = currentZombieLevelID;
    record.currentGradeID = currentGradeID;
    for (const auto& e : rewardDataList) {
        record.rewardIDList.push_back(e->rewardID);
        record.rewardCountList.push_back(e->rewardCount);
    }
    for (const auto& e : bluePrintDataList) {
        record.bluePrintIDList.push_back(e->bluePrintID);
        record.bluePrintCountList.push_back(e->bluePrintCount);
    }
    for (const auto& e : bluePrintFragmentDataList) {
        record.bluePrintFragmentIDList.push_back(e->bluePrintFragmentID);
        record.bluePrintFragmentCountList.push_back(e->bluePrintFragmentCount);
    }
    for (const auto& e : alreadyOwnedEquipmentList) {
        record.alreadyOwnedEquipmentIDList.push_back(e->equipmentID);
        record.alreadyOwnedEquipmentEnhancementLevelList.push_back(e->enhancementLevel);
    }
    const std::string text = WriteRecord(Guid(), std::move(record), battleSceneDataDetailsDictionary);
    PlayerPrefsEncryptedStorage::SetEncryptedString(PlayerPrefsKeys::ResourceDataGoods, text);
}

void ResourceData::LoadGoods() {
    // With no stored goods the lists keep what they hold, such as the starting values of a new
    // game.
    if (!PlayerPrefsEncryptedStorage::HasEncryptedKey(PlayerPrefsKeys::ResourceDataGoods)) return;
    const auto text = PlayerPrefsEncryptedStorage::GetEncryptedString(PlayerPrefsKeys::ResourceDataGoods);
    if (!text) return;  // the store has logged it and kept the text aside
    const auto read = ReadRecord(PlayerPrefsKeys::ResourceDataGoods, *text, Guid(), battleSceneDataDetailsDictionary);
    // Every failure returns before the first list is cleared, so a bad text cannot leave the goods
    // half replaced.
    if (!read) return;
    const BattleSceneDataDetails& r = *read;
    currentZombieLevelID = r.currentZombieLevelID;
    currentGradeID = r.currentGradeID;
    // One flag serves all four lists below.
    bool reported = false;
    rewardDataList.clear();
    // The id list sets the number of entries; surplus counts beyond it are ignored.
    for (std::size_t i = 0; i < r.rewardIDList.size(); ++i)
        rewardDataList.push_back(std::make_shared<RewardData>(
            RewardData{r.rewardIDList[i], Paired(r.rewardCountList, i, "goods counts", reported)}));
    bluePrintDataList.clear();
    for (std::size_t i = 0; i < r.bluePrintIDList.size(); ++i)
        bluePrintDataList.push_back(std::make_shared<BluePrintData>(
            BluePrintData{r.bluePrintIDList[i], Paired(r.bluePrintCountList, i, "blueprint counts", reported)}));
    bluePrintFragmentDataList.clear();
    for (std::size_t i = 0; i < r.bluePrintFragmentIDList.size(); ++i)
        bluePrintFragmentDataList.push_back(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{
            r.bluePrintFragmentIDList[i], Paired(r.bluePrintFragmentCountList, i, "fragment counts", reported)}));
    alreadyOwnedEquipmentList.clear();
    for (std::size_t i = 0; i < r.alreadyOwnedEquipmentIDList.size(); ++i)
        alreadyOwnedEquipmentList.push_back(std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{
            r.alreadyOwnedEquipmentIDList[i],
            Paired(r.alreadyOwnedEquipmentEnhancementLevelList, i, "enhancement levels", reported)}));
    // Runs last, since it corrects the level, grade and equipment entries just read.
    ClampReadLevels();
}

// Brings stored numbers back into the ranges the game uses, so that an out-of-range save does not
// reach code that looks rows up by them.
void ResourceData::ClampReadLevels() {
    const RecordList<LevelData>& levels = LevelConifg::StoredRows();
    // While the level table has no rows there is no range to compare with, so the stored level is
    // kept as read.
    if (!levels.empty()) {
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end(),
                                                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
        // With table ids from 1 to 30, a stored 45 becomes 30 and a stored 0 becomes 1. The
        // extremes are searched for by Id, so the rows need not be sorted.
        const int clamped = std::clamp(currentZombieLevelID, (*low)->Id, (*high)->Id);
        if (clamped != currentZombieLevelID)
            engine::Log::Warn("ResourceData: stored level {} read as {}", currentZombieLevelID, clamped);
        currentZombieLevelID = clamped;
    }
    currentGradeID = std::clamp(currentGradeID, kFirstGradeId, kTopGradeId);
    for (const auto& owned : alreadyOwnedEquipmentList)
        owned->enhancementLevel = std::clamp(owned->enhancementLevel, kMinEnhancementLevel, kMaxEnhancementLevel);
}

void ResourceData::LoadData() {
    // The goods have their own key and are read first, so they load even when the plain text is
    // absent or unreadable.
    LoadGoods();
    if (!engine::PlayerPrefs::HasKey(PlayerPrefsKeys::ResourceData)) return;
    const auto read =
        ReadRecord(PlayerPrefsKeys::ResourceData, engine::PlayerPrefs::GetString(PlayerPrefsKeys::ResourceData), Guid(),
                   battleSceneDataDetailsDictionary);
    if (!read) return;
    const BattleSceneDataDetails& r = *read;

    // Set before InstituteInit, which applies it at once if the attributes are there; otherwise it
    // waits for the table's callback.
    pendingAdditions_ = PendingAdditions{r.totalInstituteAttributeIDList, r.totalInstituteAttributeAddValueList};
    InstituteInit();
    pendingNodes_ = PendingNodes{r.technologyTreeIDList, r.technologyTreeIsActivatedList};
    // Refills the node lists, then applies the states just parked.
    TechnologyTreeInit();
    // Negative stored counters are read as 0.
    guaranteeCount = std::max(0, r.guaranteeCount);
    normalGuaranteeCount = std::max(0, r.normalGuaranteeCount);
    seniorGuaranteeCount = std::max(0, r.seniorGuaranteeCount);
    // One grade per deployment slot: a longer stored list gives up its extras, a shorter one leaves the rest.
    if (r.currentGunGradesList.size() > currentGunGradesList.size())
        engine::Log::Warn("ResourceData: {} stored slot grades for {} slots; the extras are dropped",
                          r.currentGunGradesList.size(), currentGunGradesList.size());
    // Bounded by both lengths, so the number of slots never changes. A stored grade of 0 or less
    // becomes 1: stored 3, 0 over four slots gives 3, 1 and leaves the last two as they were.
    for (std::size_t i = 0; i < r.currentGunGradesList.size() && i < currentGunGradesList.size(); ++i)
        currentGunGradesList[i] = std::max(1, r.currentGunGradesList[i]);
    isFirstEnter = r.isFirstEnter;
}

}  // namespace gg
