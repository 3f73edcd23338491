#pragma once
// Places the two supply machines for the screen's shape: a tablet, a long phone or an ordinary one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace gg {

class SupplyPanel : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> supplySenior;
    engine::Ref<engine::RectTransform> supplyNormal;
    /// Vertical positions: x the senior machine's, y the normal machine's.
    engine::Vector2 ipadSize{0, 0};
    engine::Vector2 normalSize{0, 0};
    engine::Vector2 longSize{0, 0};

    void Awake() override { Layout(); }
    /// The size value for a screen of `width` × `height` pixels.
    engine::Vector2 SizeFor(int width, int height) const;
    void Layout();
};

}  // namespace gg
