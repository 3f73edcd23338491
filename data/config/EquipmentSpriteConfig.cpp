/*
 * Turns an equipment's quality and icon index into sprite names taken from the lists of the config
 * object. Each equipment lookup checks the quality first, logging an error and answering an empty
 * string if it is unknown. It then reads its list through At, which answers an empty string for a
 * bad index without logging.
 */
#include "data/config/EquipmentSpriteConfig.h"

#include "engine/platform/Log.h"

namespace gg {

namespace {
constexpr int kFirstQuality = 2101;
constexpr int kLastQuality = 2106;
constexpr int kGradeBase = 2100;

void LogNoPicture() {
    engine::Log::Error("没有找到该装备的图片");
}
}  // namespace

std::string EquipmentSpriteConfig::At(const SpriteList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

std::string EquipmentSpriteConfig::GetEquipmentSprite(const Equipment& equipment) const {
    const SpriteList* grades[] = {&Grade_1_equipmentSprites, &Grade_2_equipmentSprites, &Grade_3_equipmentSprites,
                                  &Grade_4_equipmentSprites, &Grade_5_equipmentSprites, &Grade_6_equipmentSprites};
    // Quality 2103 leaves 3 and so picks grades[2]; 2100 leaves 0 and is refused below.
    const int grade = equipment.Quality % kGradeBase;
    if (grade < 1 || grade > 6) {
        LogNoPicture();
        return {};
    }
    return At(*grades[grade - 1], equipment.IconID);
}

std::string EquipmentSpriteConfig::QualitySprite(const SpriteList& list, const Equipment& equipment) const {
    if (equipment.Quality < kFirstQuality || equipment.Quality > kLastQuality) {
        LogNoPicture();
        return {};
    }
    // Quality 2101 gives index 0 and 2106 gives 5; a list shorter than that yields an empty string
    // from At.
    return At(list, equipment.Quality - kFirstQuality);
}

std::string EquipmentSpriteConfig::GetEquipmentQualityBigSprite(const Equipment& equipment) const {
    return QualitySprite(equipmentQualityBigSprites, equipment);
}

std::string EquipmentSpriteConfig::GetEquipmentQualitySmallSprite(const Equipment& equipment) const {
    return QualitySprite(equipmentQualitySmallSprites, equipment);
}

}  // namespace gg
