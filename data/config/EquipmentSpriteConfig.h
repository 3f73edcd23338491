#pragma once
// The equipment icons, set in the scene as sprite names. Lookups answer a sprite name, or "" (no sprite) when the
// index is outside its list or the quality is unknown.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentSpriteConfig : public Singleton<EquipmentSpriteConfig> {
public:
    using SpriteList = std::vector<std::string>;

    SpriteList equipmentQualityBigSprites;    // by quality index: Quality - 2101
    SpriteList equipmentQualitySmallSprites;  // by quality index
    SpriteList equipmentGradeSpriteList;      // by grade index: Quality % 2100 - 1
    SpriteList Grade_1_equipmentSprites;      // by IconID, per grade
    SpriteList Grade_2_equipmentSprites;
    SpriteList Grade_3_equipmentSprites;
    SpriteList Grade_4_equipmentSprites;
    SpriteList Grade_5_equipmentSprites;
    SpriteList Grade_6_equipmentSprites;
    SpriteList equipmentAttributeBigSprites;    // by AttributeName.IconID
    SpriteList equipmentAttributeSmallSprites;  // by AttributeName.IconID
    SpriteList bluePrintQualitySprites;         // by grade index
    SpriteList bluePrintTypeSprites;            // 0 fragment, 1 blueprint

    /// Element `IconID` of the icon list of the equipment's grade (Quality % 2100, 1 to 6).
    std::string GetEquipmentSprite(const Equipment& equipment) const;
    std::string GetEquipmentQualityBigSprite(const Equipment& equipment) const;
    std::string GetEquipmentQualitySmallSprite(const Equipment& equipment) const;
    std::string GetEquipmentAttributeBigSprite(int id) const { return At(equipmentAttributeBigSprites, id); }
    std::string GetBluePrintQualitySprite(int id) const { return At(bluePrintQualitySprites, id); }
    std::string GetBluePrintTypeSprite(int id) const { return At(bluePrintTypeSprites, id); }
    std::string GetEquipmentGradeSprite(int id) const { return At(equipmentGradeSpriteList, id); }

private:
    static std::string At(const SpriteList& list, int index);
    std::string QualitySprite(const SpriteList& list, const Equipment& equipment) const;
};

}  // namespace gg
