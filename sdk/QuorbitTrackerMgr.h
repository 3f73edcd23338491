#pragma once
// Event tracking: game code records named events through one fan-out that forwards each call to its addons. The one
// addon passes events and advert revenue to the analytics stand-in (engine::Analytics: log and memory, no network).
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/SingletonMono.h"

namespace gg {

enum class AdType { Banner, Interstitial, Reward };

class TrackerAddon {
public:
    virtual ~TrackerAddon() = default;
    virtual void Init() {}
    virtual std::string GetChannelID() { return "sorvelia"; }
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordAdEvent(AdType /*adType*/, bool /*isSuccess*/) {}
    virtual void OnRecordEvent(const std::string& /*eventName*/) {}
    virtual void SubscribeImpressionFromAdInfo(const std::map<std::string, std::any>& /*adInfo*/) {}
};

class TrackerBroadcast : public TrackerAddon {
public:
    /// Appends a new T unless an addon of exactly that type is there.
    template <class T>
    void RegisterAddon() {
        for (const auto& addon : addons) {
            const TrackerAddon& existing = *addon;
            if (typeid(existing) == typeid(T)) return;
        }
        addons.push_back(std::make_unique<T>());
    }
    void Init() override;
    std::string GetChannelID() override;
    void RecordUser() override;
    void RecordServer(const std::string& serverName) override;
    void OnRecordAdEvent(AdType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& eventName) override;
    void SubscribeImpressionFromAdInfo(const std::map<std::string, std::any>& adInfo) override;

    std::vector<std::unique_ptr<TrackerAddon>> addons;
};

class AttributionTrackerAddon : public TrackerAddon {
public:
    std::string GetChannelID() override;
    void OnRecordEvent(const std::string& eventName) override;
    /// Reads adInfo["ecpm"] (text or number) as the price of a thousand impressions and reports one impression's.
    void SubscribeImpressionFromAdInfo(const std::map<std::string, std::any>& adInfo) override;

    /// The number in an "ecpm" text, thousands separators and blanks allowed; 0 when it is not a finite number.
    static double ParseEcpm(const std::string& text);
};

class QuorbitTrackerMgr : public SingletonMono<QuorbitTrackerMgr> {
public:
    /// Once: names its object and initialises the fan-out.
    void Init();
    TrackerBroadcast& GetPlugin();
    std::string GetChannelID();
    bool isInit() const { return isInit_; }

private:
    bool isInit_ = false;
    std::shared_ptr<TrackerBroadcast> m_AddonBroadcast;
};

}  // namespace gg
