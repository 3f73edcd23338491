/*
 * Keeps one process-wide table of sorting layers, built from the default list on first use and
 * replaced in order by SetLayers. Names and IDs resolve through it to a layer's position relative
 * to "Default", which is the value to sort by. IDs outlive the list: a dropped layer's ID counts
 * as unknown until its name is listed again.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <map>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Table {
    std::vector<std::string> order;
    // IDs are handed out once per name and never reused, so a stored ID survives a reorder of the table.
    std::map<std::string, int, std::less<>> ids{{"Default", 0}};
    int nextId = 1;
};

Table MakeDefaultTable();

Table& Get() {
    static Table t = MakeDefaultTable();
    return t;
}

void Apply(Table& t, const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const auto& n : names) {
        if (n.empty()) {
            Log::Warn("SortingLayer.SetLayers: an empty layer name is ignored");
            continue;
        }
        if (std::find(order.begin(), order.end(), n) != order.end()) {
            Log::Warn("SortingLayer.SetLayers: layer \"{}\" is listed twice; the first place is kept", n);
            continue;
        }
        order.push_back(n);
    }
    // "Default" must be in the order, since layer values are measured from its index; a list
    // without it gets it in front.
    if (std::find(order.begin(), order.end(), "Default") == order.end()) order.insert(order.begin(), "Default");
    // Only new names take an ID: after the default list used 1 to 7, the next new name gets 8.
    for (const auto& n : order)
        if (!t.ids.count(n)) t.ids.emplace(n, t.nextId++);
    t.order = std::move(order);
}

Table MakeDefaultTable() {
    Table t;
    Apply(t, SortingLayer::DefaultLayers());
    return t;
}

int IndexOf(const Table& t, std::string_view name) {
    for (std::size_t i = 0; i < t.order.size(); ++i)
        if (t.order[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<std::string> SortingLayer::DefaultLayers() {
    return {"Default", "Background", "Floor", "Furniture", "Characters", "Instance", "Effects", "UI"};
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Apply(Get(), names);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Get().order;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const Table& t = Get();
    int i = IndexOf(t, name);
    // With the order Back, Default, UI the values are -1, 0 and 1; an unknown name also gives 0.
    return i < 0 ? 0 : i - IndexOf(t, "Default");
}

int SortingLayer::GetLayerValueFromID(int id) {
    return GetLayerValueFromName(IDToName(id));
}

int SortingLayer::NameToID(std::string_view name) {
    const Table& t = Get();
    if (IndexOf(t, name) < 0) return 0;
    // The find cannot miss, because Apply gives every name in the order an ID.
    return t.ids.find(name)->second;
}

std::string SortingLayer::IDToName(int id) {
    const Table& t = Get();
    for (const auto& [name, value] : t.ids)
        if (value == id && IndexOf(t, name) >= 0) return name;
    return "";
}

bool SortingLayer::IsValid(int id) {
    return !IDToName(id).empty();
}

int SortingLayer::CheckedID(std::string_view name, std::string_view who) {
    // Tested first because NameToID returns 0 for both "Default" and an unknown name.
    if (IndexOf(Get(), name) >= 0) return NameToID(name);
    Log::Warn("{}: sorting layer \"{}\" does not exist; \"Default\" is used", who, name);
    return 0;
}

int SortingLayer::CheckedID(int id, std::string_view who) {
    if (IsValid(id)) return id;
    Log::Warn("{}: sorting layer ID {} does not exist; \"Default\" is used", who, id);
    return 0;
}

}  // namespace engine
