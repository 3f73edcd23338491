#pragma once
// TipEvent: a pop-up tip showing a translated entry; its own animation ends by destroying it.
#include <string>

#include "data/MultilingualConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"

namespace gg {

class TipEvent : public engine::Behaviour {
public:
    engine::Ref<MultilingualConfig> multilingualConfig;

    void SetTip(const std::string& tipKey, const std::string& tableName) {
        gameObject()->SetActive(true);
        if (MultilingualConfig* text = multilingualConfig.Get()) text->ChangeKey(tipKey, tableName);
    }
    void DestroySelf() { engine::Destroy(gameObject()); }
};

}  // namespace gg
