#pragma once
// Keeps the keys of one record group in one transaction of PlayerPrefs.
namespace engine {

/// While a group lives, PlayerPrefs::Save only notes that it was asked (and answers true); the end of the outermost
/// group then saves once. Steps of a larger save that each save on their own so become part of it.
class PlayerPrefsGroup {
public:
    PlayerPrefsGroup();
    ~PlayerPrefsGroup();
    PlayerPrefsGroup(const PlayerPrefsGroup&) = delete;
    PlayerPrefsGroup& operator=(const PlayerPrefsGroup&) = delete;
};

}  // namespace engine
