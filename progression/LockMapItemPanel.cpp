/*
 * Puts an entry's name and detail keys into the two text components, and changes neither text
 * unless both key lists reach the index.
 */
#include "progression/LockMapItemPanel.h"

#include "data/MultilingualConfig.h"
#include "engine/platform/Log.h"

namespace gg {

void LockMapItemPanel::OpenPanel(int index) {
    const auto i = static_cast<std::size_t>(index);
    // The sign test is needed as well: a negative index cast to `size_t` is meaningless as a
    // position.
    if (index < 0 || i >= languageIdList.size() || i >= languageDetailsList.size()) {
        engine::Log::Warn("LockMapItemPanel: no texts for map entry {}", index);
        return;
    }
    if (MultilingualConfig* text = multilingualConfig_MapName.Get())
        text->ChangeKey(languageIdList[i], "LanguageTable");
    if (MultilingualConfig* text = multilingualConfig_Details.Get())
        text->ChangeKey(languageDetailsList[i], "LanguageTable");
}

}  // namespace gg
