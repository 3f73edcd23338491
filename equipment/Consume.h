#pragma once
// One cost line of the production platform: an icon and "held/needed", green when enough is held and red
// otherwise, and the flags the platform reads to allow making or enhancing. A fresh line has every flag false.
//
// A price line counts what the player holds of its own goods id (money, a material, a blueprint or fragments), so a
// recipe's material is shown and checked as the material, not as money.
#include <string>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gg {

class Consume : public engine::Behaviour {
public:
    /// The enhancement row of level L is 2301 + L.
    static constexpr int kFirstStrengthenRow = 2301;

    int typeId = 0;
    engine::Ref<engine::Image> iconGoods;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconEquipment;
    engine::Ref<engine::Image> iconEquipmentFragment;
    /// The amount needed; on a blueprint line, the recipe's money amount.
    int count = 0;
    engine::Ref<engine::Text> text_Amount;
    bool isCanMake = false;
    bool isCanEnhancement = false;
    bool isBluePrint = false;
    bool isBluePrintFragment = false;
    bool isMoney = false;
    bool isMaterial = false;

    /// A price line of goods `id`: held is the player's holding of `id`; covered sets `isCanMake`, short keeps it.
    void SetConsume(int id, const std::string& iconSprite, int amount);
    /// The blueprint of a recipe: held 1 when its entry exists; `count` takes the recipe's last money amount.
    void SetBluePrintConsume(const EquipmentBlueprint& blueprint, const Equipment& equipment);
    /// The fragments of the next enhancement from `enhancementLevel`.
    void SetBluePrintFragmentConsume(const EquipmentBlueprint& blueprint, const Equipment& equipment,
                                     int enhancementLevel);
    /// The money of the next enhancement: quality coefficient × the row's coins, truncated.
    void SetMoneyConsume(int enhancementLevel, int qualityID);
    /// The material of the next enhancement ("goods id|count" of the row).
    void SetMaterialConsume(int enhancementLevel);

private:
    void ShowLine();
    void ShowGoodsIcon(const std::string& sprite);
    void WriteAmount(const std::string& held, const std::string& needed, bool covered);
};

}  // namespace gg
