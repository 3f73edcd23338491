/*
 * Picks the template that serves each advert kind, keeps it as a component of this object and
 * remembers it in the slot of that kind. Each getter reads its platform number from the
 * configuration and leaves the choice to Pick; Init fills the empty slots through the getters and
 * initialises what they hold. The configuration is loaded on first use and shared through
 * RunState. Java messages are handed to the Android template when the object has one.
 */
#include "sdk/QuorbitAdMgr.h"

#include "core/RunState.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "sdk/JsonHelper.h"
#include "sdk/QBADSDK.h"
#include "sdk/QuorbitAdPCStub.h"

namespace gg {

namespace {
// Two facts are kept apart: loaded with an empty config means the load was tried and gave nothing,
// so it is not tried again until ForgetConfig.
struct ConfigState {
    bool loaded = false;
    std::optional<ScriptableQBADConfig> config;
};
ConfigState& Config() {
    return RunState<ConfigState>();
}
// The size test keeps b[i] in range, and the casts matter because tolower is undefined for
// negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// A missing or malformed resource leaves AdConfigureIDs as it was; a good one replaces the whole
// table. The ids come only from here, as GG_JSON_FIELDS does not list that member.
void ScriptableQBADConfig::LoadConfigureJson() {
    const auto text = engine::Resources::LoadText("AndroidConfig/QBADLocalData");
    if (!text) return;
    if (auto ids = JsonHelper::JsonDeserialize<std::map<std::string, std::string>>(*text))
        AdConfigureIDs = std::move(*ids);
    else
        engine::Log::Error("[ScriptableQBADConfig] AndroidConfig/QBADLocalData is not a table of texts");
}

std::optional<std::string> ScriptableQBADConfig::GetAdConfigureID(const std::string& key) const {
    // A plain scan, because the map's own lookup is case-sensitive. If keys differ only in case,
    // the first in map order wins: "QBAD.appid" comes before "qbad.appid".
    for (const auto& [k, v] : AdConfigureIDs)
        if (SameIgnoringCase(k, key)) return v;
    return std::nullopt;
}

const ScriptableQBADConfig* QuorbitAdMgr::GetConfig() {
    ConfigState& s = Config();
    if (!s.loaded) {
        s.loaded = true;
        if (auto text = engine::Resources::LoadText("QBAdConfigData")) {
            // Parsed into a local first, so a failed parse leaves the shared state without a
            // half-filled configuration.
            ScriptableQBADConfig config;
            if (engine::FromJsonText(JsonHelper::TrimBom(*text), config)) {
                config.LoadConfigureJson();
                s.config = std::move(config);
            }
        }
    }
    // The pointer leads into the shared state, so it must not be kept across ForgetConfig.
    return s.config ? &*s.config : nullptr;
}

void QuorbitAdMgr::ForgetConfig() {
    Config() = {};
}

template <class T>
T* QuorbitAdMgr::GetAdComponent() {
    if (T* found = gameObject()->GetComponent<T>()) return found;
    return gameObject()->AddComponent<T>();
}

QuorbitAdTemplate* QuorbitAdMgr::Pick(int androidPlatform, engine::Ref<QuorbitAdTemplate>& slot) {
    QuorbitAdTemplate* chosen = nullptr;
    // Only Android has the Java advert bridge; every other platform answers through the stand-in.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        chosen = GetAdComponent<QuorbitAdPCStub>();
    } else if (const ScriptableQBADConfig* config = GetConfig(); !config) {
        engine::Log::Warn("Ad config ScriptableQBADConfig not found");
        chosen = GetAdComponent<QuorbitAdPCStub>();
    } else if (androidPlatform == static_cast<int>(AdSdkPlatform::QBADSDK)) {
        chosen = GetAdComponent<QuorbitQBADSDKAndroid>();
    } else {
        chosen = GetAdComponent<QuorbitAdPCStub>();
    }
    slot = chosen;
    return chosen;
}

QuorbitAdTemplate* QuorbitAdMgr::GetBannerPlugin() {
    // The configuration is read only on Android. Elsewhere Pick ignores the number, and on Android
    // without a configuration it warns before looking at it.
    const ScriptableQBADConfig* c =
        engine::Application::platform() == engine::RuntimePlatform::Android ? GetConfig() : nullptr;
    return Pick(c ? c->AndroidBannerPlatform : 0, bannerAdTemplateTemplate);
}

QuorbitAdTemplate* QuorbitAdMgr::GetInstPlugin() {
    const ScriptableQBADConfig* c =
        engine::Application::platform() == engine::RuntimePlatform::Android ? GetConfig() : nullptr;
    return Pick(c ? c->AndroidInstPlatform : 0, instAdTemplateTemplate);
}

QuorbitAdTemplate* QuorbitAdMgr::GetRewardPlugin() {
    const ScriptableQBADConfig* c =
        engine::Application::platform() == engine::RuntimePlatform::Android ? GetConfig() : nullptr;
    return Pick(c ? c->AndroidVideoPlatform : 0, rewardAdTemplate);
}

void QuorbitAdMgr::Init() {
    if (isInit_) return;
    isInit_ = true;
    gameObject()->SetName("QuorbitAdMgr");
    // Pairs each slot with the getter that fills it. A template already chosen by an earlier
    // getter call is kept, and one shared by several kinds gets Init once per slot, so Init has to
    // bear repeated calls.
    for (auto [slot, fetch] : {std::pair{&bannerAdTemplateTemplate, &QuorbitAdMgr::GetBannerPlugin},
                               std::pair{&instAdTemplateTemplate, &QuorbitAdMgr::GetInstPlugin},
                               std::pair{&rewardAdTemplate, &QuorbitAdMgr::GetRewardPlugin}}) {
        QuorbitAdTemplate* t = slot->Get();
        if (!t) t = (this->*fetch)();
        t->Init();
    }
}

bool QuorbitAdMgr::OnJavaMessage(const std::string& method, const std::string& arg) {
    // The component exists only if Pick has chosen the Android bridge for at least one kind.
    if (auto* android = gameObject()->GetComponent<QuorbitQBADSDKAndroid>()) return android->OnJavaMessage(method, arg);
    engine::Log::Warn("[QuorbitAdMgr] message {} for no Android template ignored", method);
    return false;
}

}  // namespace gg
