#pragma once
// Analytics: the stand-in for the attribution and analytics SDK. It sends nothing anywhere: every event and ad revenue
// is logged at info level and kept in order for tests (cleared when an engine starts).
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

struct AnalyticsAdRevenue {
    std::string source;  // the ad network, e.g. "TradPlus"
    double revenue = 0;
    std::string currency;  // e.g. "USD"
};

class Analytics {
public:
    /// A custom event; an empty name is refused with a warning.
    static void TrackEvent(std::string_view name, const std::map<std::string, std::string>& parameters = {});
    /// A revenue report; a revenue that is not a finite number is recorded as 0, with a warning.
    static void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency);

    static const std::vector<AnalyticsEvent>& events();
    static const std::vector<AnalyticsAdRevenue>& adRevenues();
    /// How many events of that name were tracked.
    static int Count(std::string_view name);
    static void Clear();
};

}  // namespace engine
