#pragma once
// Sorting layers: a short ordered table of names. Renderers draw layer by layer in table order, then by their
// sorting order inside a layer. A layer's ID stays the same for the life of the process, even when the table is
// reordered; its value is its position relative to "Default" (layers before "Default" have negative values).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    /// The layers of a fresh process, back to front: the ones the game draws on, "Instance" (items and money) above
    /// the characters that carry them.
    static std::vector<std::string> DefaultLayers();

    /// Replaces the table, back to front. "Default" is always present: it is put first when `names` lacks it.
    /// Empty names and repeats are dropped with a logged warning.
    static void SetLayers(const std::vector<std::string>& names);
    static void ResetToDefaults() { SetLayers(DefaultLayers()); }
    static const std::vector<std::string>& layers();

    /// The drawing value of a layer; an unknown name answers 0 (the value of "Default").
    static int GetLayerValueFromName(std::string_view name);
    static int GetLayerValueFromID(int id);
    /// 0 ("Default") for an unknown name.
    static int NameToID(std::string_view name);
    /// "" for an unknown ID.
    static std::string IDToName(int id);
    static bool IsValid(int id);

    /// For renderers' setters: the ID of `name`, or 0 with a warning naming `who` when it does not exist.
    static int CheckedID(std::string_view name, std::string_view who);
    /// `id` when it exists, else 0 with a warning naming `who`.
    static int CheckedID(int id, std::string_view who);
};

}  // namespace engine
