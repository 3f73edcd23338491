/*
 * Cuts fixed markers out of object names by plain text search, wherever in the name they stand.
 */
#include "data/RemoveCloneString.h"

#include "data/AppConfig.h"

namespace gg::DataCollection {

namespace {
void RemoveAll(std::string& text, std::string_view what) {
    // An empty marker would be found at the same place forever.
    if (what.empty()) return;
    // Erasing pulls the rest of the text down to pos, so the search resumes there and not past it.
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
        text.erase(pos, what.size());
}
}  // namespace

std::string RemoveCloneString::RemoveWithName(std::string_view removeName) {
    std::string text(removeName);
    RemoveAll(text, "(Clone)");
    return text;
}

std::string RemoveCloneString::RemoveWithNameAndMapName(std::string_view removeName) {
    return RemoveWithNameAndMapName(removeName, AppConfig::ActiveMapName());
}

std::string RemoveCloneString::RemoveWithNameAndMapName(std::string_view removeName, std::string_view mapName) {
    std::string text(removeName);
    // With map name "Town", "Map_Town_Table(Clone)" becomes "Table(Clone)" here and "Table" after
    // the next line.
    RemoveAll(text, "Map_" + std::string(mapName) + "_");
    RemoveAll(text, "(Clone)");
    return text;
}

}  // namespace gg::DataCollection
