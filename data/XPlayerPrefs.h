#pragma once
// The save-file store: typed values (int, float, bool, string, 2- and 3-component vectors) under case-insensitive
// keys, kept in memory and written as one checksummed chunk to "xplayerprefs.sav" in the app's files directory; every
// write also keeps the chunk, Base64, in the player preference "xplayerprefs.sav_bkdata" as its backup.
//
// Chunk: "SAVE" "DATA", CRC-32 of the body (int32 LE), body length (int32 LE), body (compact UTF-8 JSON of the six
// pools). A file that does not read whole (short, wrong tags, wrong checksum, bad length, bad JSON) loads the backup.
// The file is replaced by writing a temporary file, flushing it to disk and renaming it over the old one, so a crash
// leaves the old file or the new one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace gg {

struct UString {
    std::string Key;
    std::string Value;
};
GG_JSON_FIELDS(UString, Key, Value);
struct UFloat {
    std::string Key;
    float Value = 0;
};
GG_JSON_FIELDS(UFloat, Key, Value);
struct UInteger {
    std::string Key;
    std::int32_t Value = 0;
};
GG_JSON_FIELDS(UInteger, Key, Value);
struct UBoolean {
    std::string Key;
    bool Value = false;
};
GG_JSON_FIELDS(UBoolean, Key, Value);
struct UVector2 {
    std::string Key;
    float ValueX = 0, ValueY = 0;
    engine::Vector2 ToVector2() const { return {ValueX, ValueY}; }
};
GG_JSON_FIELDS(UVector2, Key, ValueX, ValueY);
struct UVector3 {
    std::string Key;
    float ValueX = 0, ValueY = 0, ValueZ = 0;
    engine::Vector2 ToVector2() const { return {ValueX, ValueY}; }
    engine::Vector3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
};
GG_JSON_FIELDS(UVector3, Key, ValueX, ValueY, ValueZ);

/// Ordinal comparison without regard to ASCII case.
struct IgnoreCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
template <class R>
using XPrefsPool = std::map<std::string, R, IgnoreCaseLess>;

struct XPrefsPools {
    XPrefsPool<UString> strPool;
    XPrefsPool<UFloat> floatPool;
    XPrefsPool<UInteger> intPool;
    XPrefsPool<UBoolean> boolPool;
    XPrefsPool<UVector2> vector2Pool;
    XPrefsPool<UVector3> vector3Pool;
};

class XPlayerPrefsSaveModel {
public:
    static constexpr const char* BK_SUFFIX = "_bkdata";
    static constexpr std::size_t kHeaderSize = 16;

    int GetInt(const std::string& key, int def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool GetBool(const std::string& key, bool def = false) const;
    float GetFloat(const std::string& key, float def = 0) const;
    engine::Vector2 GetVector2(const std::string& key, engine::Vector2 def = {}) const;
    engine::Vector3 GetVector3(const std::string& key, engine::Vector3 def = {}) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    void SetFloat(const std::string& key, float value);
    void SetVector2(const std::string& key, engine::Vector2 value);
    void SetVector3(const std::string& key, engine::Vector3 value);
    bool HasKey(const std::string& key) const;
    void RemoveKey(const std::string& key);
    void DeleteAll();

    /// Writes the chunk when something changed since the last save and the body differs from the last written one;
    /// `onComplete` runs after a save that ended well (written or not needed).
    void Save(const std::filesystem::path& path, const std::string& fileName, const std::function<void()>& onComplete);
    void LoadFromData(const std::filesystem::path& path, const std::string& fileName);
    void LoadFromBackup(const std::string& fileName);

    bool IsLoaded() const { return isLoaded; }
    bool IsChanged() const { return isChanged; }
    const XPrefsPools& pools() const { return pools_; }

    /// The body text of the pools (the "IsLoaded" member last).
    std::string Serialize() const;
    static std::string SerializePools(const XPrefsPools& pools, bool isLoaded);
    static std::vector<std::uint8_t> BuildChunk(std::string_view body);
    /// The pools of a whole chunk, or nullopt with the reason in `why` when it is short, tagged wrongly, checksummed
    /// wrongly, or its body is not the JSON of a model. Reads nothing outside `bytes`.
    static std::optional<XPrefsPools> ParseChunk(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
    /// The pools of a body text, or nullopt when it is not a JSON object.
    static std::optional<XPrefsPools> ParseBody(std::string_view text);

    static std::string EncodeBase64(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

private:
    bool isLoaded = false;
    bool isChanged = false;
    XPrefsPools pools_;
    std::filesystem::path savePath;
    std::string saveName;
    std::int32_t lastCrc = -255;
    bool inFSWrite = false;
    std::vector<std::uint8_t> chunkdata;
};

/// The facade: every operation loads the store on first use of a launch.
class XPlayerPrefs {
public:
    static constexpr const char* SaveFileName = "xplayerprefs.sav";

    static void Init();
    static std::string GetSaveDirectory();
    static std::string GetSavePath();

    static bool TrySetInt(const std::string& key, int value);
    static bool TrySetFloat(const std::string& key, float value);
    static bool TrySetBool(const std::string& key, bool value);
    static bool TrySetString(const std::string& key, const std::string& value);
    static bool TrySetVector2(const std::string& key, engine::Vector2 value);
    static bool TrySetVector3(const std::string& key, engine::Vector3 value);
    static void SetInt(const std::string& key, int value) { TrySetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { TrySetFloat(key, value); }
    static void SetBool(const std::string& key, bool value) { TrySetBool(key, value); }
    static void SetString(const std::string& key, const std::string& value) { TrySetString(key, value); }
    static void SetVector2(const std::string& key, engine::Vector2 value) { TrySetVector2(key, value); }
    static void SetVector3(const std::string& key, engine::Vector3 value) { TrySetVector3(key, value); }

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static bool GetBool(const std::string& key, bool def = false);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static engine::Vector2 GetVector2(const std::string& key, engine::Vector2 def = {});
    static engine::Vector3 GetVector3(const std::string& key, engine::Vector3 def = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    /// The model of this launch (loaded on first use).
    static XPlayerPrefsSaveModel& Model();
};

/// Saves the store when the app quits, and when it loses focus while paused.
class XPlayerPrefsAppListener : public SingletonMono<XPlayerPrefsAppListener> {
public:
    void Init();
    void HookListener() {}
    void NormalSave();

    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace gg
