/*
 * Reads skeleton descriptions from JSON into plain data and hands them out as shared assets by
 * name. Parsing is forgiving: bad entries are skipped or given fallbacks, and Normalize then makes
 * sure of the rules the live skeleton relies on. Get looks first among assets registered from
 * code, then among those already loaded, and only then reads a file, remembering failures as well
 * as successes. ClearRegistry forgets all three groups.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

int SkeletonData::FindBoneIndex(std::string_view bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSkinIndex(std::string_view skin) const {
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] == skin) return static_cast<int>(i);
    return -1;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

// Afterwards there is at least one bone, each parent index is below its child's, each slot has an
// existing bone, and "default" stands once, at the front of the skins. Running it again changes
// nothing, so FromJson data may be passed to Register.
void SkeletonData::Normalize() {
    if (bones.empty()) bones.push_back(BoneData{"root"});
    // A bone at index 2 may have parent 0 or 1; a parent of 2 or more is cut to -1, which also
    // rules out cycles.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].parent >= static_cast<int>(i)) bones[i].parent = -1;
    for (auto& s : slots)
        if (s.bone < 0 || s.bone >= static_cast<int>(bones.size())) s.bone = 0;
    std::erase(skins, std::string("default"));
    skins.insert(skins.begin(), "default");
}

namespace {

// A missing key gives the fallback silently, while a value of the wrong type gives it with a
// warning.
float Number(const nlohmann::json& obj, const char* key, float fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) {
        Log::Warn("skeleton '{}': '{}' of {} is not a number", where, key, obj.value("name", std::string("?")));
        return fallback;
    }
    const double v = it->get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

std::string Text(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

SkeletonData SkeletonData::FromJson(std::string_view name, std::string_view json) {
    SkeletonData data;
    data.name = std::string(name);
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("skeleton '{}': not a JSON object", name);
        data.Normalize();
        return data;
    }
    // Applies to bone positions only: with 0.01 an x of 250 becomes 2.5, while rotations and bone
    // scales stay as written.
    const float scale = Number(root, "scale", 1.0f, name);
    data.look = Text(root, "look");
    if (auto it = root.find("bones"); it != root.end() && it->is_array()) {
        for (const auto& b : *it) {
            if (!b.is_object() || Text(b, "name").empty()) {
                Log::Warn("skeleton '{}': a bone without a name is skipped", name);
                continue;
            }
            BoneData bone;
            bone.name = Text(b, "name");
            if (data.FindBoneIndex(bone.name) >= 0) {
                Log::Warn("skeleton '{}': bone '{}' appears twice; the second is skipped", name, bone.name);
                continue;
            }
            if (const std::string parent = Text(b, "parent"); !parent.empty()) {
                // Searches only the bones read so far, and this one is not yet among them, so
                // naming itself or a later bone gives -1. The bone is still kept, without a
                // parent.
                bone.parent = data.FindBoneIndex(parent);
                if (bone.parent < 0)
                    Log::Error("skeleton '{}': bone '{}' has unknown parent '{}' (a parent must come first)", name,
                               bone.name, parent);
            }
            bone.x = Number(b, "x", 0, name) * scale;
            bone.y = Number(b, "y", 0, name) * scale;
            bone.rotation = Number(b, "rotation", 0, name);
            bone.scaleX = Number(b, "scaleX", 1, name);
            bone.scaleY = Number(b, "scaleY", 1, name);
            data.bones.push_back(std::move(bone));
        }
    }
    // Done before the slots are read, although Normalize would do it too, so that a slot can find
    // "root" by name in a file without bones.
    if (data.bones.empty()) data.bones.push_back(BoneData{"root"});
    if (auto it = root.find("slots"); it != root.end() && it->is_array()) {
        for (const auto& s : *it) {
            if (!s.is_object() || Text(s, "name").empty()) continue;
            SlotData slot;
            slot.name = Text(s, "name");
            const std::string bone = Text(s, "bone");
            slot.bone = bone.empty() ? 0 : data.FindBoneIndex(bone);
            if (slot.bone < 0) {
                Log::Warn("skeleton '{}': slot '{}' names unknown bone '{}'", name, slot.name, bone);
                slot.bone = 0;
            }
            slot.attachmentName = Text(s, "attachment");
            data.slots.push_back(std::move(slot));
        }
    }
    if (auto it = root.find("skins"); it != root.end() && it->is_array()) {
        // The file's list replaces the preset one. Given "b", "default", "b", the loop keeps "b",
        // "default" and Normalize turns that into "default", "b".
        data.skins.clear();
        for (const auto& s : *it)
            if (s.is_string() && !s.get<std::string>().empty() && data.FindSkinIndex(s.get<std::string>()) < 0)
                data.skins.push_back(s.get<std::string>());
    }
    if (auto it = root.find("animations"); it != root.end() && it->is_object()) {
        // The JSON object is kept sorted by key, so animations come out in name order, not file
        // order.
        for (const auto& [key, value] : it->items()) {
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
                Log::Warn("skeleton '{}': animation '{}' needs a duration of 0 seconds or more", name, key);
                continue;
            }
            data.animations.push_back({key, static_cast<float>(value.get<double>())});
        }
    }
    data.Normalize();
    return data;
}

namespace {
// Registered assets are keyed by bare name; the loaded and missing groups use the longer key with
// the assets root.
struct AssetRegistry {
    std::map<std::string, std::shared_ptr<SkeletonDataAsset>, std::less<>> registered;
    std::map<std::string, std::shared_ptr<SkeletonDataAsset>, std::less<>> loaded;  // by assets root + name
    std::set<std::string, std::less<>> missing;
};
AssetRegistry& Assets() {
    static AssetRegistry r;
    return r;
}
}  // namespace

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Get(std::string_view name) {
    AssetRegistry& r = Assets();
    // Checked first, so data registered from code hides a file of the same name, even one already
    // loaded.
    if (auto it = r.registered.find(name); it != r.registered.end()) return it->second;
    const std::string path = "Skeletons/" + std::string(name);
    // Including the root means that after a change of assets root the same name is looked up
    // afresh.
    const std::string key = Resources::Root().string() + "|" + path;
    if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second;
    // A name that failed once returns null without touching the disk or logging again, so a file
    // added later is found only after ClearRegistry.
    if (r.missing.count(key)) return nullptr;
    if (!Resources::IsValidPath(path) || !Resources::Exists(path)) {
        Log::Error("SkeletonDataAsset: no skeleton data '{}'", name);
        r.missing.insert(key);
        return nullptr;
    }
    auto text = Resources::LoadText(path);
    if (!text) {
        r.missing.insert(key);
        return nullptr;
    }
    // Text that is not a JSON object still gives an asset, with a single root bone; null is
    // returned only when the text cannot be had.
    auto data = std::make_shared<const SkeletonData>(SkeletonData::FromJson(name, *text));
    auto asset = std::make_shared<SkeletonDataAsset>(std::string(name), std::move(data));
    r.loaded.emplace(key, asset);
    return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Register(SkeletonData data) {
    data.Normalize();
    // Copied out before data is moved from, because the name is needed again as the registry key.
    std::string name = data.name;
    auto asset = std::make_shared<SkeletonDataAsset>(name, std::make_shared<const SkeletonData>(std::move(data)));
    Assets().registered[name] = asset;
    return asset;
}

// Assets still held elsewhere live on through their shared pointers, but the next Get for a file
// reads it again and makes a separate asset.
void SkeletonDataAsset::ClearRegistry() {
    Assets().registered.clear();
    Assets().loaded.clear();
    Assets().missing.clear();
}

}  // namespace engine
