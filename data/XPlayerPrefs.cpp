/*
 * Keeps typed key-value pools in memory and stores them as one checksummed chunk, in a file and as
 * Base64 text in the player preferences. The static facade loads the model on first use and passes
 * each call on to it; setters change memory, and Save does the writing. Loading tries the file
 * first and turns to the preferences copy when the file is there but does not read. The listener
 * at the end ties saving to application quit and to loss of focus.
 */
#include "data/XPlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/RunState.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Crc32.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KillSwitch.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {

/// The backup when none was ever written: it decodes to six bytes, too short for a chunk.
constexpr const char* kNoBackup = "JTdCJTdE";
/// A store of a few counters; a file far beyond this is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The checksum's 32 bits read as a signed number, the form in which Save compares it with lastCrc.
std::int32_t Crc(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int32_t>(engine::crypto::Crc32(bytes));
}

// Reads errno for its message, so a caller that cleans up first has to put the failing call's
// errno back.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void FsyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    // Failure is ignored here: WriteWhole calls this after its rename, when the new contents are
    // already in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

/// Replaces `target` by `bytes` whole: a temporary file beside it is written and flushed to disk, then renamed over it.
void WriteWhole(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    engine::KillSwitch::SaveScope killPoints;
    std::filesystem::path temp = target;
    // The temporary file sits in the target's own directory because rename replaces a file in one
    // step only within a single file system.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot open", temp);
    std::size_t done = 0;
    // A write may take fewer bytes than offered, so the loop goes on from where it stopped: if 6
    // of 10 bytes were taken, the next call offers the last 4 from offset 6.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written; the same range is offered
            // again.
            if (errno == EINTR) continue;
            // close may overwrite errno, which ThrowErrno still needs for the message.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            ThrowErrno("cannot write", temp);
        }
        done += static_cast<std::size_t>(n);
        engine::KillSwitch::SavePoint("file-write");
    }
    // The data must be on disk before the rename. Otherwise a power loss could leave the target's
    // name pointing at contents that were never written.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        ThrowErrno("cannot flush", temp);
    }
    if (::close(fd) != 0) ThrowErrno("cannot close", temp);
    const std::string name = target.filename().string();
    if (engine::KillSwitch::Tracing())
        engine::KillSwitch::Trace(
            fmt::format("file {} {}\n", name,
                        engine::KillSwitch::Hash(0, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})));
    engine::KillSwitch::SavePoint("file-before-rename");
    if (::rename(temp.c_str(), target.c_str()) != 0) ThrowErrno("cannot rename over", target);
    engine::KillSwitch::SavePoint("file-renamed");
    // Flushes the directory entry, so that the rename itself outlasts a power loss.
    FsyncPath(target.parent_path(), O_RDONLY | O_DIRECTORY);
    engine::KillSwitch::Trace(fmt::format("replaced {}\n", name));
}

}  // namespace

// ---- values

int XPlayerPrefsSaveModel::GetInt(const std::string& key, int def) const {
    // Each type has its own pool, so a key stored as a float is not found here and gives def. find
    // is used rather than operator[], which would insert an empty record.
    auto it = pools_.intPool.find(key);
    return it == pools_.intPool.end() ? def : it->second.Value;
}
std::string XPlayerPrefsSaveModel::GetString(const std::string& key, const std::string& def) const {
    auto it = pools_.strPool.find(key);
    return it == pools_.strPool.end() ? def : it->second.Value;
}
bool XPlayerPrefsSaveModel::GetBool(const std::string& key, bool def) const {
    auto it = pools_.boolPool.find(key);
    return it == pools_.boolPool.end() ? def : it->second.Value;
}
float XPlayerPrefsSaveModel::GetFloat(const std::string& key, float def) const {
    auto it = pools_.floatPool.find(key);
    return it == pools_.floatPool.end() ? def : it->second.Value;
}
engine::Vector2 XPlayerPrefsSaveModel::GetVector2(const std::string& key, engine::Vector2 def) const {
    auto it = pools_.vector2Pool.find(key);
    return it == pools_.vector2Pool.end() ? def : it->second.ToVector2();
}
engine::Vector3 XPlayerPrefsSaveModel::GetVector3(const std::string& key, engine::Vector3 def) const {
    auto it = pools_.vector3Pool.find(key);
    return it == pools_.vector3Pool.end() ? def : it->second.ToVector3();
}

namespace {
// Updates the value inside an existing record or adds a new one. The same key in another type's
// pool is left alone, so one key can hold an int and a string at once.
template <class R, class V>
void SetScalar(XPrefsPool<R>& pool, const std::string& key, V value) {
    // A known key keeps the spelling it was first stored with.
    if (auto it = pool.find(key); it != pool.end()) {
        it->second.Value = value;
        return;
    }
    pool.emplace(key, R{key, value});
}
}  // namespace

void XPlayerPrefsSaveModel::SetInt(const std::string& key, int value) {
    // Set without comparing old and new values. Save sorts out the difference: equal contents give
    // an equal checksum and no write.
    isChanged = true;
    SetScalar(pools_.intPool, key, static_cast<std::int32_t>(value));
}
void XPlayerPrefsSaveModel::SetString(const std::string& key, const std::string& value) {
    isChanged = true;
    SetScalar(pools_.strPool, key, value);
}
void XPlayerPrefsSaveModel::SetBool(const std::string& key, bool value) {
    isChanged = true;
    SetScalar(pools_.boolPool, key, value);
}
void XPlayerPrefsSaveModel::SetFloat(const std::string& key, float value) {
    isChanged = true;
    SetScalar(pools_.floatPool, key, value);
}
void XPlayerPrefsSaveModel::SetVector2(const std::string& key, engine::Vector2 value) {
    isChanged = true;
    // Replaces the whole record, including the key text inside it, where SetScalar changes the
    // value alone.
    pools_.vector2Pool[key] = UVector2{key, value.x, value.y};
}
void XPlayerPrefsSaveModel::SetVector3(const std::string& key, engine::Vector3 value) {
    isChanged = true;
    pools_.vector3Pool[key] = UVector3{key, value.x, value.y, value.z};
}

// True when at least one pool holds the key, whatever its type; a getter of a different type may
// still return its default.
bool XPlayerPrefsSaveModel::HasKey(const std::string& key) const {
    return pools_.boolPool.contains(key) || pools_.strPool.contains(key) || pools_.intPool.contains(key) ||
           pools_.floatPool.contains(key) || pools_.vector2Pool.contains(key) || pools_.vector3Pool.contains(key);
}

// Erases the key from all six pools, since it may be stored under several types.
void XPlayerPrefsSaveModel::RemoveKey(const std::string& key) {
    pools_.strPool.erase(key);
    pools_.floatPool.erase(key);
    pools_.intPool.erase(key);
    pools_.boolPool.erase(key);
    pools_.vector2Pool.erase(key);
    pools_.vector3Pool.erase(key);
    isChanged = true;
}

void XPlayerPrefsSaveModel::DeleteAll() {
    pools_ = {};
    isChanged = true;
}

// ---- the chunk

std::string XPlayerPrefsSaveModel::Serialize() const {
    return SerializePools(pools_, isLoaded);
}

std::string XPlayerPrefsSaveModel::EncodeBase64(std::span<const std::uint8_t> bytes) {
    return engine::crypto::Base64Encode(bytes);
}

std::optional<std::vector<std::uint8_t>> XPlayerPrefsSaveModel::DecodeBase64(std::string_view text) {
    return engine::crypto::Base64Decode(text);
}

// ---- save and load

void XPlayerPrefsSaveModel::Save(const std::filesystem::path& path, const std::string& fileName,
                                 const std::function<void()>& onComplete) {
    // A call made while a save is running, for instance from code that the save itself invokes,
    // returns at once, as does one with nothing changed.
    if (!isChanged || inFSWrite) return;
    isChanged = false;
    savePath = path;
    saveName = fileName;
    inFSWrite = true;
    try {
        const std::string body = Serialize();
        const std::int32_t crc =
            Crc(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        // The checksum covers the serialized body and is compared with that of the last successful
        // write. Setting a value and then setting it back therefore writes nothing, yet onComplete
        // still runs.
        if (crc != lastCrc) {
            chunkdata = BuildChunk(body);
            std::filesystem::create_directories(path);
            // The preferences copy is written and flushed before the file is touched. If the file
            // write then fails, the old file is still whole and the copy already holds the new
            // chunk.
            engine::PlayerPrefs::SetString(fileName + BK_SUFFIX, EncodeBase64(chunkdata));
            engine::PlayerPrefs::Save();
            WriteWhole(path / fileName, chunkdata);
            // Reached only after both writes succeeded. Updating it earlier would make a retry
            // after a failure look unchanged and skip the write.
            lastCrc = crc;
        }
        inFSWrite = false;
        if (onComplete) onComplete();
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        // Marks the contents as unsaved again, so the next Save tries once more. onComplete runs
        // inside the try, so an exception from it ends here too.
        isChanged = true;
        inFSWrite = false;
    }
}

void XPlayerPrefsSaveModel::LoadFromData(const std::filesystem::path& path, const std::string& fileName) {
    // Lets the first Save after loading pass its guard even if no value has been set.
    isChanged = true;
    const std::filesystem::path file = path / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    try {
        const std::uintmax_t size = std::filesystem::file_size(file);
        // Checked before the buffer is allocated. The throw is caught below, so an oversized file
        // leads to the backup like any other unreadable one.
        if (size > kMaxFileBytes) throw std::runtime_error("save file of " + std::to_string(size) + " bytes refused");
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + file.string());
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The file may yield fewer bytes than its size promised; cutting the buffer to what was
        // read keeps zero padding out of the parsed chunk.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        std::string why;
        auto pools = ParseChunk(bytes, &why);
        if (!pools) {
            // This is the model's own flag, which Serialize passes on with the pools. It is
            // separate from the facade's isLoaded, which says whether loading has been done.
            isLoaded = true;
            engine::Log::Warn("[XPlayerPrefs] {} does not read ({}); loading its backup", file.string(), why);
            LoadFromBackup(fileName);
            return;
        }
        // The pools are replaced only after the whole chunk has parsed, so a damaged file never
        // leaves them half filled.
        pools_ = std::move(*pools);
    } catch (const std::exception& e) {
        // An unreadable file is damaged as much as a wrong checksum: the backup still holds the last save.
        engine::Log::Error("{}", e.what());
        isLoaded = true;
        LoadFromBackup(fileName);
    }
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& fileName) {
    isChanged = true;
    const std::string text = engine::PlayerPrefs::GetString(fileName + BK_SUFFIX, kNoBackup);
    if (text.empty()) return;
    try {
        auto bytes = DecodeBase64(text);
        // Anything shorter than a header cannot be a chunk. The kNoBackup default ends here too,
        // so a store that never had a backup starts empty with a warning.
        if (!bytes || bytes->size() < kHeaderSize) {
            isLoaded = true;
            engine::Log::Warn("[XPlayerPrefs] no usable backup; the store starts empty");
            return;
        }
        std::string why;
        auto pools = ParseChunk(*bytes, &why);
        if (!pools) {
            isLoaded = true;
            engine::Log::Warn("[XPlayerPrefs] the backup does not read ({}); the store starts empty", why);
            return;
        }
        pools_ = std::move(*pools);
    } catch (const std::exception&) {
    }
}

// ---- the facade

namespace {
struct FacadeState {
    bool isLoaded = false;
    std::shared_ptr<XPlayerPrefsSaveModel> saveModel;
};
FacadeState& Facade() {
    return RunState<FacadeState>();
}

// Gives the one model, creating and loading it on first use. Every facade call goes through here,
// so no call depends on Init having run before it.
XPlayerPrefsSaveModel& PreCheckSaveData() {
    FacadeState& s = Facade();
    if (!s.isLoaded) {
        SingletonMono<XPlayerPrefsAppListener>::Instance()->HookListener();
        s.saveModel = std::make_shared<XPlayerPrefsSaveModel>();
        s.saveModel->LoadFromData(XPlayerPrefs::GetSaveDirectory(), XPlayerPrefs::SaveFileName);
        // Set last: if an earlier step throws, the next call starts again with a new model.
        s.isLoaded = true;
    }
    return *s.saveModel;
}

// Turns an exception from the setter into a logged false. Loading happens outside the try, so an
// exception from there reaches the caller. True means the value is in memory, not that it is on
// disk.
template <class F>
bool TrySet(F&& set) {
    XPlayerPrefsSaveModel& model = PreCheckSaveData();
    try {
        set(model);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        return false;
    }
}
}  // namespace

XPlayerPrefsSaveModel& XPlayerPrefs::Model() {
    return PreCheckSaveData();
}

void XPlayerPrefs::Init() {
    PreCheckSaveData();
}

std::string XPlayerPrefs::GetSaveDirectory() {
    return engine::JavaBridge::Current().GetFilesDir();
}

std::string XPlayerPrefs::GetSavePath() {
    return (std::filesystem::path(GetSaveDirectory()) / SaveFileName).string();
}

bool XPlayerPrefs::TrySetInt(const std::string& key, int value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetInt(key, value); });
}
bool XPlayerPrefs::TrySetFloat(const std::string& key, float value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetFloat(key, value); });
}
bool XPlayerPrefs::TrySetBool(const std::string& key, bool value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetBool(key, value); });
}
bool XPlayerPrefs::TrySetString(const std::string& key, const std::string& value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetString(key, value); });
}
bool XPlayerPrefs::TrySetVector2(const std::string& key, engine::Vector2 value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetVector2(key, value); });
}
bool XPlayerPrefs::TrySetVector3(const std::string& key, engine::Vector3 value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetVector3(key, value); });
}

int XPlayerPrefs::GetInt(const std::string& key, int def) {
    return PreCheckSaveData().GetInt(key, def);
}
float XPlayerPrefs::GetFloat(const std::string& key, float def) {
    return PreCheckSaveData().GetFloat(key, def);
}
bool XPlayerPrefs::GetBool(const std::string& key, bool def) {
    return PreCheckSaveData().GetBool(key, def);
}
std::string XPlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return PreCheckSaveData().GetString(key, def);
}
engine::Vector2 XPlayerPrefs::GetVector2(const std::string& key, engine::Vector2 def) {
    return PreCheckSaveData().GetVector2(key, def);
}
engine::Vector3 XPlayerPrefs::GetVector3(const std::string& key, engine::Vector3 def) {
    return PreCheckSaveData().GetVector3(key, def);
}
bool XPlayerPrefs::HasKey(const std::string& key) {
    return PreCheckSaveData().HasKey(key);
}
// Changes memory only; the key stays in the file until the next Save, whereas DeleteAll saves at
// once.
void XPlayerPrefs::DeleteKey(const std::string& key) {
    PreCheckSaveData().RemoveKey(key);
}
void XPlayerPrefs::DeleteAll() {
    PreCheckSaveData().DeleteAll();
    Save();
}
void XPlayerPrefs::Save() {
    XPlayerPrefsSaveModel& model = PreCheckSaveData();
    // The message is logged also when the checksum showed nothing to write, but not when the save
    // failed or was skipped at its guard.
    model.Save(GetSaveDirectory(), SaveFileName, [] { engine::Log::Info("XPlayerPref Data saved."); });
}

// ---- the listener

void XPlayerPrefsAppListener::Init() {
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::NormalSave() {
    XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::Start() {
    // The object has to outlive scene changes to go on receiving the quit, pause and focus calls
    // below.
    engine::DontDestroyOnLoad(gameObject());
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::OnApplicationQuit() {
    XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::OnApplicationPause(bool paused) {
    // Writes nothing itself; it records the state that OnApplicationFocus looks at.
    isPause = paused;
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool focused) {
    isFocus = focused;
    // Saves only when focus is lost while the pause flag is already set, so losing focus without a
    // pause causes no write.
    if (!focused && isPause) XPlayerPrefs::Save();
}

}  // namespace gg
