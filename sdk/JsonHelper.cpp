/*
 * Strips byte-order marks from text and hands out a user id that is made once and then read back
 * from the player preferences.
 */
#include "sdk/JsonHelper.h"

#include <random>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr const char* kUserIdKey = "player-uuid";

std::string NewGuidHex() {
    std::random_device device;
    // The seed joins two draws of the device, the first shifted into the upper half, because one
    // draw is an unsigned int and the generator takes 64 bits.
    std::mt19937_64 gen((static_cast<std::uint64_t>(device()) << 32) ^ device());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) out.push_back(kHex[gen() % 16]);
    return out;
}
}  // namespace

// Loops at both ends, so repeated marks go too; a text made only of marks comes back empty.
std::string JsonHelper::TrimBom(std::string_view text) {
    while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    while (text.ends_with(kBom)) text.remove_suffix(kBom.size());
    return std::string(text);
}

std::string JsonHelper::GetRandomUserId() {
    std::string id = engine::PlayerPrefs::GetString(kUserIdKey, "");
    if (!id.empty()) {
        // A lasting identifier of the player stays out of release logs.
        engine::Log::Debug("player id: {}", id);
        return id;
    }
    const char* prefix = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? "ios"
                         : engine::Application::platform() == engine::RuntimePlatform::Android    ? "android"
                                                                                                  : "player";
    id = prefix + NewGuidHex();
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    // Saved at once, so that a later start finds this id instead of making another.
    engine::PlayerPrefs::Save();
    return id;
}

}  // namespace gg
