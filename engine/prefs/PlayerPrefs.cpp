#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/platform/KillSwitch.h"
#include "engine/platform/Log.h"
#include "engine/prefs/KillPointVfs.h"
#include "engine/prefs/PlayerPrefsGroup.h"

namespace engine {
namespace {

// The variant's index is the stored kind: 0 int, 1 float, 2 string.
using Value = std::variant<int, float, std::string>;
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

constexpr const char* kFileName = "prefs.sqlite3";
constexpr int kBusyTimeoutMs = 2000;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Keys set or deleted since the last save; a key absent from `values` is a deletion.
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;   // DeleteAll since the last save: the table is emptied before `dirty` is written
    bool readOnly = false;   // the file could only be opened for reading: Save writes nothing
    int groups = 0;          // open PlayerPrefsGroups: a Save waits for the outermost one to end
    bool saveAsked = false;  // a Save was asked while a group was open
    long saves = 0;          // saves that had something to write, for the kill switch's trace

    sqlite3* db = nullptr;
    std::filesystem::path file;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::function<void()> beforeCommit;

    void CloseDb() {
        for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
        file.clear();
        readOnly = false;
    }
    ~Store() { CloseDb(); }
};

Store& S() {
    static Store store;
    return store;
}

// Outcome of one attempt to open the file. Unreadable files are moved aside; other failures
// (permissions, a lock held elsewhere, I/O) leave the file alone.
enum class OpenResult { Ok, Unreadable, Failed };

struct OpenError {
    OpenResult result = OpenResult::Ok;
    std::string message;
};

OpenResult Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
        case SQLITE_ERROR:  // a table of another shape: the statements below do not prepare
            return OpenResult::Unreadable;
        default:
            return OpenResult::Failed;
    }
}

OpenError Fail(sqlite3* db, int rc, std::string_view step) {
    return {Classify(rc), fmt::format("{}: {} ({})", step, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc)};
}

// Runs a statement that returns at most one text row and gives that text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

// Reads one stored row defensively: a value of the wrong storage class or range is skipped.
bool ReadValue(sqlite3_stmt* st, Value& out) {
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return false;
    const sqlite3_int64 kind = sqlite3_column_int64(st, 1);
    const int type = sqlite3_column_type(st, 2);
    if (kind == kKindInt) {
        if (type != SQLITE_INTEGER) return false;
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (kind == kKindFloat) {
        if (type == SQLITE_NULL) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
        const double d = sqlite3_column_double(st, 2);
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (kind == kKindString) {
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return false;
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, 2));
        out = std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
        return true;
    }
    return false;
}

OpenError Load(sqlite3* db, std::map<std::string, Value, std::less<>>& values) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading");
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = static_cast<const char*>(sqlite3_column_blob(st, 0));
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
            Log::Warn("PlayerPrefs: skipped a stored row whose key is not text");
            continue;
        }
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        Value v;
        if (!ReadValue(st, v)) {
            Log::Warn("PlayerPrefs: skipped stored key '{}': unreadable value", key);
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(v));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Fail(db, rc, "reading");
    return {};
}

int PrepareAll(Store& s) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&s.begin, "BEGIN IMMEDIATE"},
        {&s.commit, "COMMIT"},
        {&s.rollback, "ROLLBACK"},
        {&s.upsert,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&s.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&s.removeAll, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        int rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// How a file is opened. A store that cannot be written (a read-only folder or file) is still read, so the
// player keeps the saved progress. Immutable is the last resort: it reads a WAL-mode file whose "-shm" cannot be
// created, and is used only when there is no write-ahead log it would ignore.
enum class Mode { ReadWrite, ReadOnly, Immutable };

std::string UriOf(const std::filesystem::path& file, Mode mode) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + (mode == Mode::Immutable ? "?immutable=1" : "?mode=ro");
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

// Everything that could find the file unreadable runs before the first write, so a file moved aside is
// kept exactly as it was found.
OpenError TryOpen(const std::filesystem::path& file, Mode mode) {
    Store& s = S();
    std::error_code ec;
    // SQLite reads an empty file as an empty store; it is a store whose content is gone.
    if (std::filesystem::is_regular_file(file, ec) && SizeOf(file) == 0) return {OpenResult::Unreadable, "empty file"};
    const bool writable = mode == Mode::ReadWrite;
    int rc = writable
                 ? sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                 : sqlite3_open_v2(UriOf(file, mode).c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto fail = [&](int code, std::string_view step) {
        OpenError e = Fail(s.db, code, step);
        s.CloseDb();
        return e;
    };
    if (rc != SQLITE_OK) {
        OpenError e = Fail(s.db, rc, "open");
        e.result = OpenResult::Failed;
        s.CloseDb();
        return e;
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
    // SQLite quietly opens a write-protected file for reading only; that is the read-only case too.
    if (writable && sqlite3_db_readonly(s.db, "main") == 1) {
        s.CloseDb();
        return {OpenResult::Failed, "the file is read-only"};
    }

    std::string text;
    if ((rc = QueryText(s.db, "PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc, "check");
    if (text != "ok") {
        OpenError e{OpenResult::Unreadable, "check: " + text};
        s.CloseDb();
        return e;
    }
    rc = QueryText(s.db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text);
    if (rc != SQLITE_OK) return fail(rc, "schema");
    const bool hasTable = text != "0";
    std::map<std::string, Value, std::less<>> loaded;
    if (hasTable) {
        if ((rc = PrepareAll(s)) != SQLITE_OK) return fail(rc, "prepare");
        if (OpenError e = Load(s.db, loaded); e.result != OpenResult::Ok) {
            s.CloseDb();
            return e;
        }
    }

    if (writable) {
        if ((rc = QueryText(s.db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc, "journal mode");
        if (text != "wal") Log::Warn("PlayerPrefs: journal mode is '{}', not WAL, for '{}'", text, file.string());
        // Synchronous is per connection, so it is set on every open. In WAL mode NORMAL keeps every commit whole
        // and, once it returns, safe from a killed program (the write is the operating system's); only a power cut
        // can drop the latest commits, never tear one. Checkpoints and the close still reach the disk. Without WAL
        // only FULL keeps the store whole.
        const char* sync = text == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
        if ((rc = sqlite3_exec(s.db, sync, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, "synchronous");
        if (!hasTable) {
            rc = sqlite3_exec(s.db,
                              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
                              nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc, "create table");
            if ((rc = PrepareAll(s)) != SQLITE_OK) return fail(rc, "prepare");
        }
    }
    s.values = std::move(loaded);
    s.file = file;
    s.readOnly = !writable;
    return {};
}

// Keeps the unreadable file (and its WAL, which belongs to it alone) for inspection under a free name.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec) && !ec) break;
        if (ec || n > 10000) return false;
    }
    fs::rename(file, aside, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += suffix;
        to += suffix;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
        if (ec) return false;
    }
    return true;
}

void WarnDropped(std::string_view why) {
    const Store& s = S();
    const std::size_t n = s.dirty.size() + (s.clearAll ? 1 : 0);
    // A read-only store said at its opening that nothing is saved.
    if (n > 0 && !s.readOnly) Log::Warn("PlayerPrefs: {} drops {} unsaved change(s)", why, n);
}

void Reset() {
    Store& s = S();
    s.CloseDb();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void Put(std::string_view key, Value v) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (SameValue(it->second, v)) return;
        it->second = std::move(v);
    } else {
        s.values.emplace(std::string(key), std::move(v));
    }
    if (s.dirty.find(key) == s.dirty.end()) s.dirty.emplace(key);
}

template <class T>
const T* Find(std::string_view key) {
    const Store& s = S();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

int BindValue(sqlite3_stmt* st, const Value& v) {
    int rc = sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (rc != SQLITE_OK) return rc;
    if (const int* i = std::get_if<int>(&v)) return sqlite3_bind_int(st, 3, *i);
    if (const float* f = std::get_if<float>(&v))
        return std::isnan(*f) ? sqlite3_bind_null(st, 3) : sqlite3_bind_double(st, 3, static_cast<double>(*f));
    const std::string& text = std::get<std::string>(v);
    return sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Failures that belong to one row (a value over SQLite's length limit, say): that change alone is refused.
bool RefusesOneRow(int rc) {
    switch (rc & 0xff) {
        case SQLITE_TOOBIG:
        case SQLITE_RANGE:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
            return true;
        default:
            return false;
    }
}

int WriteKey(Store& s, const std::string& key) {
    auto it = s.values.find(key);
    sqlite3_stmt* st = it == s.values.end() ? s.remove : s.upsert;
    int rc = sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK && it != s.values.end()) rc = BindValue(st, it->second);
    return rc == SQLITE_OK ? Step(st) : rc;
}

std::size_t ValueBytes(const Value& v) {
    const std::string* text = std::get_if<std::string>(&v);
    return text ? text->size() : sizeof(double);
}

// Writes every pending change; a change refused on its own is logged and listed in `refused`, and the
// others still go in. Any other failure ends the attempt.
int WriteChanges(Store& s, std::set<std::string, std::less<>>& refused) {
    int rc = SQLITE_OK;
    if (s.clearAll && (rc = Step(s.removeAll)) != SQLITE_DONE) return rc;
    for (const std::string& key : s.dirty) {
        rc = WriteKey(s, key);
        KillSwitch::SavePoint("row");
        if (rc == SQLITE_DONE) continue;
        if (!RefusesOneRow(rc) || sqlite3_get_autocommit(s.db)) return rc;
        refused.insert(key);
        auto it = s.values.find(key);
        constexpr std::size_t kShownKey = 80;
        Log::Error("PlayerPrefs: key '{}' ({} bytes, value {} bytes) is not saved: {} ({}); the stored value stays",
                   key.substr(0, kShownKey), key.size(), it == s.values.end() ? 0 : ValueBytes(it->second),
                   sqlite3_errstr(rc), rc);
    }
    return SQLITE_DONE;
}

std::string TraceValue(const Value& v) {
    const int kind = static_cast<int>(v.index());
    if (const int* i = std::get_if<int>(&v)) return KillSwitch::Hash(kind, std::to_string(*i));
    if (const float* f = std::get_if<float>(&v)) {
        const std::uint32_t bits = std::isnan(*f) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(*f);
        return KillSwitch::Hash(kind, std::to_string(bits));
    }
    return KillSwitch::Hash(kind, std::get<std::string>(v));
}

std::string TraceRow(std::string_view tag, const std::string& key, const Value& v) {
    return fmt::format("{} {} {} {}\n", tag, KillSwitch::Hex(key), v.index(), TraceValue(v));
}

// What this save is about to commit, for the kill switch's trace.
void TraceSave(const Store& s, const std::set<std::string, std::less<>>& refused) {
    std::string text = fmt::format("save {} {}\n", s.saves, KillSwitch::Frames() + 1);
    if (s.clearAll) text += "clear\n";
    for (const std::string& key : s.dirty) {
        if (refused.contains(key)) continue;
        auto it = s.values.find(key);
        text += it == s.values.end() ? fmt::format("del {}\n", KillSwitch::Hex(key)) : TraceRow("set", key, it->second);
    }
    KillSwitch::Trace(text);
}

void TraceLoaded(const Store& s) {
    std::string text = fmt::format("loaded {}\n", s.values.size());
    for (const auto& [key, value] : s.values) text += TraceRow("have", key, value);
    KillSwitch::Trace(text);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    WarnDropped("opening the store");
    Reset();
    if (KillSwitch::Armed() || KillSwitch::Tracing()) InstallKillPointVfs();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot create '{}': {}", dataDir.string(), ec.message());
        return false;
    }
    const std::filesystem::path file = dataDir / kFileName;
    OpenError e = TryOpen(file, Mode::ReadWrite);
    if (e.result == OpenResult::Unreadable) {
        std::filesystem::path aside;
        if (!MoveAside(file, aside)) {
            Log::Error("PlayerPrefs: '{}' is unreadable ({}) and could not be moved aside; preferences are not saved",
                       file.string(), e.message);
            return false;
        }
        Log::Error("PlayerPrefs: '{}' is unreadable ({}); moved it to '{}' and starting empty", file.string(),
                   e.message, aside.string());
        e = TryOpen(file, Mode::ReadWrite);
    }
    if (e.result == OpenResult::Failed && std::filesystem::is_regular_file(file, ec)) {
        const std::string why = e.message;
        e = TryOpen(file, Mode::ReadOnly);
        std::filesystem::path wal = file;
        wal += "-wal";
        if (e.result != OpenResult::Ok && SizeOf(wal) == 0) e = TryOpen(file, Mode::Immutable);
        if (e.result == OpenResult::Ok) {
            Log::Error(
                "PlayerPrefs: '{}' cannot be written ({}); the saved progress is loaded, but progress will "
                "NOT be saved",
                file.string(), why);
            if (KillSwitch::Tracing()) TraceLoaded(S());
            return true;
        }
        e.message = why + "; reading only: " + e.message;
    }
    if (e.result != OpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot open '{}': {}; preferences are not saved", file.string(), e.message);
        return false;
    }
    if (KillSwitch::Tracing()) TraceLoaded(S());
    return true;
}

void PlayerPrefs::Close() {
    WarnDropped("closing the store");
    Reset();
}

bool PlayerPrefs::IsOpen() {
    return S().db != nullptr;
}

std::filesystem::path PlayerPrefs::FilePath() {
    return S().file;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = S();
    // Marked even when not in memory: a stored row that could not be read is deleted too.
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    if (s.dirty.find(key) == s.dirty.end()) s.dirty.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = S();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool PlayerPrefs::HasUnsavedChanges() {
    return S().clearAll || !S().dirty.empty();
}

bool PlayerPrefs::Save() {
    Store& s = S();
    if (s.groups > 0) {
        s.saveAsked = true;
        return true;
    }
    if (!HasUnsavedChanges()) return true;
    if (!s.db) {
        Log::Error("PlayerPrefs: cannot save, no store is open");
        return false;
    }
    if (s.readOnly) return false;  // said once, when the store was opened
    KillSwitch::SaveScope killPoints;
    const bool tracing = KillSwitch::Tracing();
    ++s.saves;
    if (tracing)
        KillSwitch::Trace(fmt::format("begin {} {} {}\n", s.saves, KillSwitch::Frames() + 1, KillSwitch::Depth()));
    std::set<std::string, std::less<>> refused;
    int rc = Step(s.begin);
    if (rc == SQLITE_DONE) rc = WriteChanges(s, refused);
    std::string why;
    if (rc == SQLITE_DONE && s.beforeCommit) {
        try {
            s.beforeCommit();
        } catch (const std::exception& e) {
            rc = SQLITE_ABORT;
            why = e.what();
        } catch (...) {
            rc = SQLITE_ABORT;
            why = "unknown exception";
        }
    }
    if (rc == SQLITE_DONE) {
        if (tracing) TraceSave(s, refused);
        KillSwitch::SavePoint("before-commit");
        rc = Step(s.commit);
    }
    if (rc != SQLITE_DONE) {
        if (why.empty()) why = sqlite3_errmsg(s.db);
        Log::Error("PlayerPrefs: save to '{}' failed: {} ({}); changes kept for the next save", s.file.string(), why,
                   rc);
        if (!sqlite3_get_autocommit(s.db)) Step(s.rollback);
        if (tracing) KillSwitch::Trace(fmt::format("failed {}\n", s.saves));
        return false;
    }
    if (tracing) KillSwitch::Trace(fmt::format("committed {}\n", s.saves));
    s.dirty.clear();
    s.clearAll = false;
    return refused.empty();
}

PlayerPrefsGroup::PlayerPrefsGroup() {
    ++S().groups;
}

PlayerPrefsGroup::~PlayerPrefsGroup() {
    Store& s = S();
    if (--s.groups > 0 || !s.saveAsked) return;
    s.saveAsked = false;
    PlayerPrefs::Save();
}

bool PlayerPrefs::IsReadOnly() {
    return S().readOnly;
}

void PlayerPrefs::SetLengthLimitForTesting(int bytes) {
    if (S().db) sqlite3_limit(S().db, SQLITE_LIMIT_LENGTH, bytes);
}

void PlayerPrefs::SetBeforeCommitHookForTesting(std::function<void()> hook) {
    S().beforeCommit = std::move(hook);
}

}  // namespace engine
