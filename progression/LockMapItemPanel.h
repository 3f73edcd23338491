#pragma once
// The short description of a restaurant on the map: its name and a few lines, by entry index. One serves the locked
// entries, another announces a restaurant just unlocked.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gg {

class MultilingualConfig;

class LockMapItemPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image_MapItem;
    engine::Ref<MultilingualConfig> multilingualConfig_MapName;
    engine::Ref<MultilingualConfig> multilingualConfig_Details;
    engine::Ref<engine::Button> btn_Close;
    /// "LanguageTable" keys of each entry's name and details.
    std::vector<std::string> languageIdList;
    std::vector<std::string> languageDetailsList;

    /// Shows entry `index`'s name and details; an index without keys leaves the texts as they are.
    void OpenPanel(int index);
};

}  // namespace gg
