/*
 * Keeps two in-memory lists, one of events and one of ad revenues, in a single function-local
 * record. The two track calls check their input, log it and append it; the read calls look at the
 * same lists, which grow until Clear empties both.
 */
#include "engine/platform/Analytics.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct Record {
    std::vector<AnalyticsEvent> events;
    std::vector<AnalyticsAdRevenue> revenues;
};
Record& R() {
    static Record r;
    return r;
}
}  // namespace

void Analytics::TrackEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    if (name.empty()) {
        Log::Warn("Analytics: an event without a name is not tracked");
        return;
    }
    std::string params;
    // The map iterates in key order, so the text does not depend on insertion order: b=2 and a=1
    // print as "a=1, b=2".
    for (const auto& [k, v] : parameters) params += (params.empty() ? "" : ", ") + k + "=" + v;
    Log::Info("Analytics event \"{}\"{}", name, params.empty() ? "" : " {" + params + "}");
    R().events.push_back({std::string(name), parameters});
}

void Analytics::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency) {
    if (!std::isfinite(revenue)) {
        Log::Warn("Analytics: ad revenue from {} is not a number; recorded as 0", source);
        revenue = 0;
    }
    Log::Info("Analytics ad revenue {} {} from {}", revenue, currency, source);
    R().revenues.push_back({std::string(source), revenue, std::string(currency)});
}

// This is the live list, not a copy: a later TrackEvent may move its elements, and Clear removes
// them.
const std::vector<AnalyticsEvent>& Analytics::events() {
    return R().events;
}
const std::vector<AnalyticsAdRevenue>& Analytics::adRevenues() {
    return R().revenues;
}

int Analytics::Count(std::string_view name) {
    int n = 0;
    for (const auto& e : R().events) n += e.name == name;
    return n;
}

void Analytics::Clear() {
    R().events.clear();
    R().revenues.clear();
}

}  // namespace engine
