/*
 * Holds the one bridge in use and implements its desktop version. Callers reach it through
 * Current, which hands out whatever the slot owns: a desktop bridge made at first use, or the one
 * put there by Set or ResetToDesktop. Commands, shares and alerts are logged and appended to lists
 * inside the bridge object, so they live as long as it does. Asset reads pass a check of the
 * name's text, then one of the resolved path, then type and size checks before the bytes are
 * loaded; a failure at any of these stages surfaces as a JavaException.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/crypto/Base64.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Not null after any call here: it starts filled, Set ignores a null bridge and ResetToDesktop
// stores a new one. Current can therefore dereference it unchecked.
std::unique_ptr<JavaBridge>& Slot() {
    static std::unique_ptr<JavaBridge> bridge = std::make_unique<DesktopJavaBridge>();
    return bridge;
}

// The Java decoder skips line breaks and blanks and accepts missing padding; the shared codec is strict, so the text
// is brought to its strict form first.
std::optional<std::string> LenientBase64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size() + 2);
    for (char c : text)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean.push_back(c);
    // A remainder of 2 lacks two signs ("QQ" becomes "QQ=="), a remainder of 3 lacks one ("QUI"
    // becomes "QUI="). A remainder of 1 cannot come from whole bytes, so it goes to the codec
    // unpadded.
    if (clean.size() % 4 == 2 || clean.size() % 4 == 3) clean.append(4 - clean.size() % 4, '=');
    auto bytes = crypto::Base64Decode(clean);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Bytes to text the way Java's UTF-8 decoder does: each malformed sequence becomes U+FFFD.
std::string AsUtf8Text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        // Stays 0 for a byte that cannot start a sequence: a stray continuation byte, 0xC0, 0xC1,
        // or 0xF5 and above.
        std::size_t len = 0;
        // The range allowed for the second byte, narrowed below for four lead bytes; later bytes
        // use the full 0x80 to 0xBF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80)
            len = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            // Below 0xA0 the sequence would be an overlong form of a character that fits in two
            // bytes.
            if (c == 0xE0) lo = 0xA0;
            // Above 0x9F it would encode a surrogate, U+D800 to U+DFFF, which UTF-8 does not
            // allow.
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            // Below 0x90 the sequence would be an overlong form of a character that fits in three
            // bytes.
            if (c == 0xF0) lo = 0x90;
            // Above 0x8F the value would pass U+10FFFF, the last code point.
            if (c == 0xF4) hi = 0x8F;
        }
        // A sequence cut off by the end of the text fails here, and the loop below then reads
        // nothing past the end.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char cc = p[i + k];
            ok = k == 1 ? (cc >= lo && cc <= hi) : (cc >= 0x80 && cc <= 0xBF);
        }
        if (ok) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return out;
}

std::filesystem::path AssetsRoot() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->config().assetsDir : std::filesystem::path("assets");
}

}  // namespace

JavaBridge& JavaBridge::Current() {
    return *Slot();
}

// The previous bridge is destroyed here, so a reference obtained earlier from Current() must not
// be used afterwards.
void JavaBridge::Set(std::unique_ptr<JavaBridge> bridge) {
    if (bridge) Slot() = std::move(bridge);
}

void JavaBridge::ResetToDesktop() {
    Slot() = std::make_unique<DesktopJavaBridge>();
}

bool DesktopJavaBridge::IsConfinedAssetName(const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '/') return false;
    for (char c : fileName)
        if (c == '\\' || c == ':' || c == '\0') return false;
    std::size_t start = 0;
    // Checks each part between slashes as a whole: "a/../b" is refused for its middle part, while
    // "a..b" passes. When the last part is done, start becomes size + 1 and the loop ends.
    while (start <= fileName.size()) {
        std::size_t end = fileName.find('/', start);
        if (end == std::string::npos) end = fileName.size();
        if (std::string_view(fileName).substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string DesktopJavaBridge::AppAssetsFolder() {
    return (AssetsRoot() / "StreamingAssets").string();
}

std::string DesktopJavaBridge::GetFilesDir() {
    const std::filesystem::path dir = Application::persistentDataPath() / "files";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("JavaBridge: cannot create the files directory {}: {}", dir.string(), ec.message());
        throw JavaException("java.io.IOException: cannot create " + dir.string());
    }
    // canonical needs an existing path, so the directory has to be created first.
    const std::filesystem::path canonical = std::filesystem::canonical(dir, ec);
    if (ec) throw JavaException("java.io.IOException: " + ec.message());
    return canonical.string();
}

void DesktopJavaBridge::BroadcastCommand(int code, const std::string& command) {
    Log::Info("JavaBridge broadcastCommand: {} \"{}\"", code, command);
    // Kept in call order on this object; ResetToDesktop makes a new bridge and so starts with an
    // empty list.
    commands_.push_back({code, command});
}

void DesktopJavaBridge::OpenShareDialog(const std::string& text, const std::string& imagePath) {
    Log::Info("JavaBridge openShareDialog: \"{}\" image \"{}\"", text, imagePath);
    shares_.push_back({text, imagePath});
}

std::string DesktopJavaBridge::ReadTextFileFromAssets(const std::string& fileName) {
    if (!IsConfinedAssetName(fileName)) {
        Log::Error("JavaBridge readTextFileFromAssets: refused '{}' (outside the app assets)", fileName);
        throw JavaException("java.io.FileNotFoundException: " + fileName);
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(AppAssetsFolder(), ec);
    const std::filesystem::path file = std::filesystem::weakly_canonical(folder / fileName, ec);
    // A link inside the folder may still lead out of it: compare the resolved paths part by part.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    // The file lies inside when all parts of the folder were matched. With the folder
    // /a/StreamingAssets, the path /a/StreamingAssets2/x differs at the last folder part and is
    // refused, though a plain text prefix test would accept it.
    if (ec || f != folder.end()) {
        Log::Error("JavaBridge readTextFileFromAssets: refused '{}' (resolves outside the app assets)", fileName);
        throw JavaException("java.io.FileNotFoundException: " + fileName);
    }
    // A folder is reported like a missing file, before its size is asked for.
    if (!std::filesystem::is_regular_file(file, ec)) throw JavaException("java.io.FileNotFoundException: " + fileName);
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // A file of exactly kMaxAssetBytes is still read. The size is tested before loading, so a
    // larger one never reaches memory.
    if (ec || size > kMaxAssetBytes) {
        Log::Error("JavaBridge readTextFileFromAssets: '{}' is too large or unreadable", fileName);
        throw JavaException("java.io.IOException: " + fileName);
    }
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw JavaException("java.io.IOException: " + fileName);
    return std::move(*text);
}

std::string DesktopJavaBridge::EncodeBase64(const std::string& value) {
    return crypto::Base64Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::string DesktopJavaBridge::DecodeBase64(const std::string& value) {
    auto bytes = LenientBase64Decode(value);
    if (!bytes) throw JavaException("java.lang.IllegalArgumentException: bad base-64");
    // Decoded bytes that are not valid UTF-8 come back as U+FFFD, so binary data does not survive
    // this call.
    return AsUtf8Text(*bytes);
}

std::string DesktopJavaBridge::GetAppName() {
    return Application::productName();
}

std::string DesktopJavaBridge::GetAppVersion() {
    return Application::version();
}

bool DesktopJavaBridge::IsDebugVersion() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DesktopJavaBridge::ShowAlertDialog(const std::string& title, const std::string& desc) {
    Log::Info("[{}]{}", title, desc);
    alerts_.push_back({title, desc});
}

void DesktopJavaBridge::ExecApplicationQuit() {
    Log::Info("JavaBridge execApplicationQuit");
    // Only raises the quit flag and returns; the caller goes on running.
    Application::Quit();
}

bool DesktopJavaBridge::JoinQQGroup() {
    Log::Info("JavaBridge joinQQGroup: not available on the desktop");
    return false;
}

}  // namespace engine
