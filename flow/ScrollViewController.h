#pragma once
// ScrollViewController: turns the skin list into a carousel. While the list moves it tells the skin panel which
// skin is in front and eases the list onto that skin's place; dragging it to either end picks the first or the last
// skin during the drag.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/SkinManager.h"

namespace gg {

class ScrollViewController : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
public:
    engine::Vector2 startPos{};
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<SkinManager> skinManager;

    static constexpr float kSnapSeconds = 0.05f;

    void Awake() override;
    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void OnScrollValueChanged(engine::Vector2 position);
    void OnScrollValueBeginChanged(engine::Vector2 position);

private:
    void Select(int index);
    engine::EventToken changed_ = 0;
    engine::EventToken beginChanged_ = 0;
    engine::Tween snapTween_;
    engine::Vector2 snapTarget_{};
};

}  // namespace gg
