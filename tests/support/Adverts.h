#pragma once
// The desktop's advert template, which the game's advert layer uses for every kind on this platform.
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "sdk/QuorbitAdMgr.h"
#include "sdk/QuorbitAdPCStub.h"

namespace testsupport {

inline gg::QuorbitAdPCStub* DesktopAdverts() {
    return dynamic_cast<gg::QuorbitAdPCStub*>(gg::QuorbitAdMgr::Instance()->GetInstPlugin());
}
inline int InterstitialsShown() {
    gg::QuorbitAdPCStub* stub = DesktopAdverts();
    return stub ? stub->interstitialShows : 0;
}

/// The names of the events tracked in this launch, in order.
inline std::vector<std::string> TrackedEvents() {
    std::vector<std::string> names;
    for (const auto& e : engine::Analytics::events()) names.push_back(e.name);
    return names;
}

}  // namespace testsupport
