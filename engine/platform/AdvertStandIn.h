#pragma once
// How the desktop's advert stand-in answers an advert: at once with success (the default), at once with a failure,
// never, or with success after some frames. Set by the program's `--adverts MODE` or the environment variable
// GG_ADVERTS (MODE: "succeed", "fail", "never" or "late:N"); a setting made here wins over the variable.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AdvertStandIn {
public:
    enum class Mode { Succeed, Fail, Never, Late };
    struct Setting {
        Mode mode = Mode::Succeed;
        int frames = 0;  // Late: frames between the show and the answer
        bool operator==(const Setting&) const = default;
    };

    /// nullopt for a text that names no mode (a late answer needs a whole number of frames, at least 1).
    static std::optional<Setting> Parse(std::string_view text);
    static std::string Describe(const Setting& setting);

    /// The setting made here, else GG_ADVERTS when it parses, else Succeed.
    static Setting Current();
    static void Set(Setting setting) { override_ = setting; }
    /// Back to the environment's setting (the engine does this when it starts).
    static void Reset() { override_.reset(); }

private:
    inline static std::optional<Setting> override_;
};

}  // namespace engine
