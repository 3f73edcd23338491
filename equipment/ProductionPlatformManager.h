#pragma once
// STAND-IN for the production platform: only the short tip line other battle parts show through it. Replace with the
// full class.
#include <string>

#include "core/Singleton.h"
#include "data/MultilingualConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace gg {

class ProductionPlatformManager : public Singleton<ProductionPlatformManager> {
public:
    /// The tip line: its object is shown for `kTipSeconds` with the entry asked for.
    engine::Ref<MultilingualConfig> tipText;
    /// The entry shown last ("" before any).
    std::string lastTipKey;

    static constexpr float kTipSeconds = 1.5f;

    /// Shows entry `key` of `table` for a moment.
    void SetTip(const std::string& key, const std::string& table) {
        lastTipKey = key;
        engine::Log::Info("tip {} of {}", key, table);
        MultilingualConfig* text = tipText.Get();
        if (!text) return;
        text->gameObject()->SetActive(true);
        text->ChangeKey(key, table);
        tipTimer_.Stop();
        tipTimer_ = engine::ActionKit::Delay(kTipSeconds, [this] {
                        if (MultilingualConfig* t = tipText.Get()) t->gameObject()->SetActive(false);
                    }).Start(this);
    }

    /// Through the scene's instance; only logged when there is none.
    static void ShowTip(const std::string& key, const std::string& table) {
        if (ProductionPlatformManager* manager = Instance())
            manager->SetTip(key, table);
        else
            engine::Log::Info("tip {} of {}", key, table);
    }

private:
    engine::ActionController tipTimer_;
};

}  // namespace gg
