/*
 * Fans tracking calls out to the addons that one broadcast object owns, in the order they were
 * registered. QuorbitTrackerMgr builds that broadcast on first use, so GetPlugin and GetChannelID
 * work before Init too.
 */
#include "sdk/QuorbitTrackerMgr.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "sdk/AndroidUtils.h"

namespace gg {

void TrackerBroadcast::Init() {
    for (auto& a : addons) a->Init();
}
std::string TrackerBroadcast::GetChannelID() {
    // The first registered addon alone decides. The qualified base call skips virtual dispatch; an
    // unqualified one would recurse into this override.
    return addons.empty() ? TrackerAddon::GetChannelID() : addons.front()->GetChannelID();
}
void TrackerBroadcast::RecordUser() {
    for (auto& a : addons) a->RecordUser();
}
void TrackerBroadcast::RecordServer(const std::string& serverName) {
    for (auto& a : addons) a->RecordServer(serverName);
}
void TrackerBroadcast::OnRecordAdEvent(AdType adType, bool isSuccess) {
    for (auto& a : addons) a->OnRecordAdEvent(adType, isSuccess);
}
void TrackerBroadcast::OnRecordEvent(const std::string& eventName) {
    for (auto& a : addons) a->OnRecordEvent(eventName);
}
void TrackerBroadcast::SubscribeImpressionFromAdInfo(const std::map<std::string, std::any>& adInfo) {
    for (auto& a : addons) a->SubscribeImpressionFromAdInfo(adInfo);
}

std::string AttributionTrackerAddon::GetChannelID() {
    return AndroidUtils::GetGameConf().AnalyticsChannelID;
}

void AttributionTrackerAddon::OnRecordEvent(const std::string& eventName) {
    engine::Analytics::TrackEvent(eventName);
}

double AttributionTrackerAddon::ParseEcpm(const std::string& text) {
    std::string digits;
    // "1,234.5" becomes "1234.5". The cast matters because std::isspace is undefined for negative
    // char values.
    for (char c : text)
        if (c != ',' && !std::isspace(static_cast<unsigned char>(c))) digits.push_back(c);
    if (digits.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // strtod has to consume the whole text, so "12abc" gives 0 instead of 12.
    if (end != digits.c_str() + digits.size()) return 0;
    // "NaN" and "Infinity" parse, but no revenue is worth them.
    return std::isfinite(value) ? value : 0;
}

void AttributionTrackerAddon::SubscribeImpressionFromAdInfo(const std::map<std::string, std::any>& adInfo) {
    double ecpm = 0;
    if (auto it = adInfo.find("ecpm"); it != adInfo.end()) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // match is exact: an int or a float stays at 0.
        if (const auto* s = std::any_cast<std::string>(&it->second))
            ecpm = ParseEcpm(*s);
        else if (const auto* d = std::any_cast<double>(&it->second))
            ecpm = std::isfinite(*d) ? *d : 0;
    }
    // An "ecpm" of 2.5 is reported as 0.0025 for this impression. A missing or unreadable price is
    // still reported, as 0.
    const double revenue = ecpm != 0 ? ecpm / 1000 : 0;
    engine::Analytics::TrackAdRevenue("TradPlus", revenue, "USD");
}

void QuorbitTrackerMgr::Init() {
    if (isInit_) return;
    isInit_ = true;
    gameObject()->SetName("QuorbitTrackerMgr");
    GetPlugin().Init();
}

TrackerBroadcast& QuorbitTrackerMgr::GetPlugin() {
    // Registration happens only with the creation, so later calls return the same broadcast with
    // its addons untouched.
    if (!m_AddonBroadcast) {
        m_AddonBroadcast = std::make_shared<TrackerBroadcast>();
        m_AddonBroadcast->RegisterAddon<AttributionTrackerAddon>();
    }
    return *m_AddonBroadcast;
}

std::string QuorbitTrackerMgr::GetChannelID() {
    return GetPlugin().GetChannelID();
}

}  // namespace gg
