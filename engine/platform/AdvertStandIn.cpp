/*
 * Turns a short mode text into a setting and back, and picks the setting in force. With no
 * override held, Current reads and parses the environment anew at each call, so nothing is cached
 * between calls.
 */
#include "engine/platform/AdvertStandIn.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

std::optional<AdvertStandIn::Setting> AdvertStandIn::Parse(std::string_view text) {
    if (text == "succeed") return Setting{Mode::Succeed, 0};
    if (text == "fail") return Setting{Mode::Fail, 0};
    if (text == "never") return Setting{Mode::Never, 0};
    constexpr std::string_view kLate = "late:";
    if (text.starts_with(kLate)) {
        const std::string_view digits = text.substr(kLate.size());
        int frames = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
        // The end check refuses trailing text: "late:5x" yields 5 but stops at the x. A number too
        // large for int sets ec, and "late:0" fails the lower bound, so each of these ends as
        // nullopt.
        if (ec == std::errc{} && end == digits.data() + digits.size() && frames >= 1)
            return Setting{Mode::Late, frames};
    }
    return std::nullopt;
}

std::string AdvertStandIn::Describe(const Setting& setting) {
    switch (setting.mode) {
        case Mode::Succeed:
            return "succeed";
        case Mode::Fail:
            return "fail";
        case Mode::Never:
            return "never";
        case Mode::Late:
            return "late:" + std::to_string(setting.frames);
    }
    return "succeed";
}

AdvertStandIn::Setting AdvertStandIn::Current() {
    if (override_) return *override_;
    if (const char* env = std::getenv("GG_ADVERTS"); env && *env) {
        if (auto parsed = Parse(env)) return *parsed;
        Log::Warn("GG_ADVERTS={} names no advert mode; adverts succeed", env);
    }
    return {};
}

}  // namespace engine
