#pragma once
// Internal to the localization package: the live localized strings, refreshed on a locale change.
#include <cstdint>

namespace engine {
class LocalizedString;
namespace detail {
std::uint64_t RegisterString(LocalizedString* s);
void UnregisterString(std::uint64_t serial);
void RefreshLiveStrings();
}  // namespace detail
}  // namespace engine
