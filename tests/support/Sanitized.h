#pragma once
// GG_SANITIZED is defined in a build under AddressSanitizer, where the longest replays would run far too long.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GG_SANITIZED 1
#endif
#endif
