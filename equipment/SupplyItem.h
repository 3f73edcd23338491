#pragma once
// One result cell of the supply draws. It shows a result that was already granted at the draw; what the grant did
// (a blueprint turned into fragments, say) comes with the result.
#include <memory>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace gg {

class MultilingualConfig;

/// One drawn result and what granting it did.
struct SupplyResult {
    int goodsId = 0;
    int amount = 0;
    bool isFragment = false;
    std::shared_ptr<Equipment> equipment;
    /// The player held the blueprint before this result was granted.
    bool held = false;
    /// Quality 2104 to 2106.
    bool high = false;
    /// A held blueprint of equipment not yet made, granted as `fragments` fragments instead.
    bool turnedIntoFragments = false;
    int fragments = 0;

    /// The full-screen show comes first: a high blueprint the player did not hold.
    bool special() const { return high && !isFragment && !held; }
};

class SupplyItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> cellGrade;
    engine::Ref<engine::Image> iconDraw;
    engine::Ref<engine::Image> iconEquipment;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> effect_Normal;
    engine::Ref<engine::GameObject> effect_Senior;
    engine::Ref<engine::GameObject> effect_NormalChange;
    engine::Ref<engine::GameObject> effect_SeniorChange;
    /// Shown when a blueprint was turned into fragments (the result view's notice).
    engine::Ref<engine::GameObject> tip;

    void SetSupply(const SupplyResult& result, engine::Vector3 iconEquipmentScale,
                   engine::Vector3 iconEquipmentFragmentScale);
    void SetSpecialShow(const SupplyResult& result);

private:
    void Flash(const engine::Ref<engine::GameObject>& effect);
    void ShowMarks(const SupplyResult& result, bool fragmentMark, engine::Vector3 scale, float angle);
};

}  // namespace gg
