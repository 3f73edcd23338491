#pragma once
// The shared machinery of the configuration tables.
//
// Every table is a scene component (`<Name>Config` on Singleton<T>) over rows that live in a process-wide store, one
// per table class, outside any scene: a table component recreated in a later scene (the battle scene is rebuilt for
// every battle) sees the rows, and the run-time changes on them, that the first read produced. The rows are read
// once: the first LoadConfigData starts the read, later calls start nothing and never replace rows, and the table's
// after-load step runs once, after the rows are in. The store is emptied when the engine shuts down, which in the
// game is the end of the process (and in tests the end of each test's engine), or by config_detail::ResetAll.
//
// A table file is one JSON array of row objects (a leading UTF-8 BOM is allowed). A file that is no such array is
// logged and leaves the table empty, without its after-load step; a missing file is silent and leaves it empty.
//
// Consumers pull their rows: a manager asks a table to tell it when the rows are in (`WhenLoaded`) and then reads
// them itself, so a table knows none of the managers that use it and the data folder includes none of theirs.
// Lookups return the first row in file order whose key equals the argument, or null; they never log. Key columns
// are not changed at run time (only `Addition`, `IsActivated` and `IsGet` are), which the per-key indexes rely on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ResourceLoader.h"
#include "core/Singleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"

namespace gg {

/// The rows of a table, shared with every consumer that keeps one.
template <class Rec>
using RecordList = std::vector<std::shared_ptr<Rec>>;

enum class ConfigLoadState {
    NotRequested,  // nobody asked yet
    Loading,       // the read is under way
    Loaded,        // the rows are in
    Missing,       // there is no such file; the table stays empty
    Unreadable,    // the file is no JSON array of rows; the table stays empty
};

namespace config_detail {

/// Runs `reset` when the current engine shuts down.
void RegisterReset(void (*reset)());
/// Makes sure the current engine will run the registered resets at its shutdown.
void JoinEngineShutdown();
/// Empties every table store at once, as the engine's shutdown does; a process that keeps its engine across table
/// reads (the fuzz targets) calls it between them.
void ResetAll();
/// Parses a table file into its top-level array; logs and returns nullopt when that is not what the text holds.
std::optional<engine::json> ParseTableText(std::string_view text, std::string_view tableName);

}  // namespace config_detail

/// The rows of a table file in file order, or nullopt (logged) when the text is no JSON array. Members of the wrong
/// type keep their zero value and are named in one logged warning; a row that is not an object stays all zero.
template <class Rec>
std::optional<RecordList<Rec>> ReadConfigRecords(std::string_view text, const std::string& tableName) {
    std::optional<engine::json> array = config_detail::ParseTableText(text, tableName);
    if (!array) return std::nullopt;
    RecordList<Rec> rows;
    rows.reserve(array->size());
    engine::json_detail::ReadScope scope(tableName.c_str());
    for (std::size_t i = 0; i < array->size(); ++i) {
        engine::json_detail::PathStep step(i);
        auto row = std::make_shared<Rec>();
        engine::json_detail::ReadValue((*array)[i], *row);
        rows.push_back(std::move(row));
    }
    return rows;
}

/// First row position per value of one key column.
template <class Rec, auto Member>
class FirstMatchIndex {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<const Rec&>().*Member)>;

    void Build(const RecordList<Rec>& rows) {
        first_.clear();
        first_.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) first_.try_emplace((*rows[i]).*Member, i);
    }
    void Clear() { first_.clear(); }

    std::shared_ptr<Rec> Find(const RecordList<Rec>& rows, const Key& key) const {
        auto it = first_.find(key);
        if (it == first_.end()) return nullptr;
        if (it->second < rows.size() && (*rows[it->second]).*Member == key) return rows[it->second];
        for (const auto& row : rows)  // a key column was changed after all: answer as a scan would
            if ((*row).*Member == key) return row;
        return nullptr;
    }

private:
    std::unordered_map<Key, std::size_t> first_;
};

/// Base of every table component. `Keys` are the key columns of the table's lookups.
template <class Derived, class Rec, auto... Keys>
class ConfigTable : public Singleton<Derived> {
public:
    using Record = Rec;

    /// The asset name: the file is "ExcelConfig/" + excelConfigName.
    std::string excelConfigName;

    /// Starts reading the table's file on the first call and returns at once; the rows arrive in a later frame.
    /// Later calls read nothing and replace nothing.
    void LoadConfigData() {
        config_detail::JoinEngineShutdown();
        if (Store().state == ConfigLoadState::NotRequested)
            StartRead();
        else  // the rows may have come in while no component of this table was alive to take the after-load step
            RunPendingAfterLoad(static_cast<Derived*>(this));
        OnLoadRequested();
    }

    /// The rows that every component of this table shares, in file order; empty until read.
    static const RecordList<Rec>& StoredRows() { return Store().rows; }
    static ConfigLoadState LoadState() { return Store().state; }

    /// `onLoaded` runs with the table's after-load step (at once when that step already ran), unless `consumer` is
    /// gone by then; the consumer then reads the rows itself.
    static void WhenLoaded(engine::Object* consumer, std::function<void()> onLoaded) {
        StoreData& store = Store();
        if (store.afterLoadRan) {
            onLoaded();
            return;
        }
        store.consumers.push_back({engine::Ref<engine::Object>(consumer), std::move(onLoaded)});
    }

protected:
    explicit ConfigTable(std::string assetName) : excelConfigName(std::move(assetName)) {}

    template <auto Key>
    using KeyOf = typename FirstMatchIndex<Rec, Key>::Key;

    /// The first row whose column `Key` equals `key`, or null.
    template <auto Key>
    static std::shared_ptr<Rec> FindBy(const KeyOf<Key>& key) {
        StoreData& store = Store();
        return std::get<FirstMatchIndex<Rec, Key>>(store.indexes).Find(store.rows, key);
    }

    /// The table's after-load step: runs once, on a live component of the table, after the rows are in.
    virtual void AfterConfigLoaded() {}
    /// Runs on every LoadConfigData call, after the read was started or found started.
    virtual void OnLoadRequested() {}

private:
    struct Consumer {
        engine::Ref<engine::Object> owner;
        std::function<void()> onLoaded;
    };
    struct StoreData {
        RecordList<Rec> rows;
        ConfigLoadState state = ConfigLoadState::NotRequested;
        bool afterLoadPending = false;
        bool afterLoadRan = false;
        std::vector<Consumer> consumers;
        std::uint64_t epoch = 0;  // bumped on reset, so a read started by a previous engine is ignored
        std::tuple<FirstMatchIndex<Rec, Keys>...> indexes;
    };

    static StoreData& Store() {
        static StoreData store;
        static const bool registered = (config_detail::RegisterReset(&ResetStore), true);
        (void)registered;
        return store;
    }

    static void ResetStore() {
        StoreData& store = Store();
        store.rows.clear();  // the vector itself stays: components hold references to it
        store.state = ConfigLoadState::NotRequested;
        store.afterLoadPending = false;
        store.afterLoadRan = false;
        store.consumers.clear();
        store.epoch++;
        std::apply([](auto&... index) { (index.Clear(), ...); }, store.indexes);
    }

    void StartRead() {
        StoreData& store = Store();
        const std::string path = "ExcelConfig/" + excelConfigName;
        if (!engine::Resources::Exists(path)) {
            store.state = ConfigLoadState::Missing;  // a table without a file is an empty table, not an error
            return;
        }
        store.state = ConfigLoadState::Loading;
        const std::uint64_t epoch = store.epoch;
        engine::Ref<Derived> asker(static_cast<Derived*>(this));
        ResourceLoader::LoadResourceAsync(
            path,
            [asker, epoch, name = excelConfigName](std::shared_ptr<engine::TextAsset> asset) {
                Complete(asker, epoch, asset ? std::string_view(asset->text) : std::string_view(), name);
            },
            [epoch](const std::string&) {
                // The file went between the check and the read.
                if (Store().epoch == epoch && Store().state == ConfigLoadState::Loading)
                    Store().state = ConfigLoadState::Missing;
            });
    }

    static void Complete(const engine::Ref<Derived>& asker, std::uint64_t epoch, std::string_view text,
                         const std::string& name) {
        StoreData& store = Store();
        if (store.epoch != epoch || store.state != ConfigLoadState::Loading) return;
        std::optional<RecordList<Rec>> rows = ReadConfigRecords<Rec>(text, name);
        if (!rows) {
            store.state = ConfigLoadState::Unreadable;
            return;
        }
        store.rows = std::move(*rows);
        std::apply([&store](auto&... index) { (index.Build(store.rows), ...); }, store.indexes);
        store.state = ConfigLoadState::Loaded;
        store.afterLoadPending = true;
        Derived* target = asker.Get();
        RunPendingAfterLoad(target ? target : Derived::Instance());
    }

    static void RunPendingAfterLoad(Derived* target) {
        StoreData& store = Store();
        if (!target || !store.afterLoadPending) return;
        store.afterLoadPending = false;
        static_cast<ConfigTable*>(target)->AfterConfigLoaded();
        store.afterLoadRan = true;
        const std::vector<Consumer> consumers = std::move(store.consumers);
        store.consumers.clear();
        for (const Consumer& consumer : consumers)
            if (consumer.owner) consumer.onLoaded();
    }
};

}  // namespace gg
