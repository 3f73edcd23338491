#pragma once
// Player preferences: int, float and string values by key, held in memory and written to
// `<data dir>/prefs.sqlite3` by Save(). Main thread only.
//
// Storage: table prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value), kind 0 int, 1 float, 2 string.
// A float is stored as a REAL holding the float's exact value (NaN as NULL), so it reads back identical.
// Save() writes only what changed since the last Save or Open, in one transaction, so a crash leaves either
// the previous save or the new one on disk, never a mix.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    /// Opens (creating folders and file as needed) `<dataDir>/prefs.sqlite3` and loads every row into memory,
    /// replacing what memory held. An unreadable file (an empty one included) is moved aside to
    /// "prefs.sqlite3.corrupt-<n>" and a new one is started. A file that cannot be written (a read-only folder
    /// or file) is opened read-only: its values load, one error says that nothing will be saved, and Save
    /// writes nothing. Returns false when no store could be opened; values then live in memory only.
    static bool Open(const std::filesystem::path& dataDir);
    /// Drops the connection and the in-memory values without saving.
    static void Close();
    static bool IsOpen();
    /// True when the open store could only be opened for reading.
    static bool IsReadOnly();
    /// The file of the open store, or empty.
    static std::filesystem::path FilePath();

    static bool HasKey(std::string_view key);
    /// A key that holds another kind reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes since the last successful Save or Open in one transaction. A change SQLite refuses
    /// on its own (a string over its length limit) is dropped with a logged error, its stored value staying, and
    /// the other changes are written; false is returned then. On any other failure every change stays pending
    /// (a later Save retries them) and false is returned. A read-only store writes nothing and returns false.
    static bool Save();
    /// True when memory differs from the store (something to Save).
    static bool HasUnsavedChanges();

    /// Test hook: runs inside Save's transaction after every write and before COMMIT. Empty to remove.
    static void SetBeforeCommitHookForTesting(std::function<void()> hook);
    /// Test hook: lowers SQLite's limit on the size of one string or row for the open connection, so that a
    /// value it refuses needs no gigabyte of text.
    static void SetLengthLimitForTesting(int bytes);
};

}  // namespace engine
