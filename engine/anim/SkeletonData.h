#pragma once
// Skeleton data: the setup pose of a character's bones, its slots, skins and animation names with their durations.
// There is no mesh or timeline here: characters draw as placeholder sprites, and bones hold still in their setup pose,
// which is what bone followers and gameplay need.
//
// A data asset is registered in code or read from the text asset "Skeletons/<name>"
// (assets/Resources/Skeletons/<name>.json):
//   { "scale": 1,                                   optional, multiplies bone positions
//     "bones": [ {"name": "root"},
//                {"name": "bone10", "parent": "root", "x": 0.3, "y": 0.5, "rotation": 0, "scaleX": 1, "scaleY": 1} ],
//     "slots": [ {"name": "body", "bone": "root", "attachment": "body"} ],
//     "skins": ["default", "red"],
//     "animations": {"idle": 1.0, "attack": 0.5},      seconds
//     "look": "PlayerSkin03" }                        optional placeholder sprite (below)
// Positions are world units in skeleton space, rotation degrees counter-clockwise. A parent must come before its
// children. Reading is defensive: a bad entry is logged and skipped, a bone with an unknown parent hangs from the
// skeleton's origin, and the skin "default" always exists.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName;  // the setup attachment; empty: none
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::string> skins{"default"};
    std::vector<SkeletonAnimationData> animations;
    /// The placeholder sprite a character built from this data draws as; a renderer that builds from it sets it on
    /// its object's sprite, so swapping the data asset changes the look. Empty: the object keeps its own sprite.
    std::string look;

    int FindBoneIndex(std::string_view bone) const;
    int FindSlotIndex(std::string_view slot) const;
    int FindSkinIndex(std::string_view skin) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;

    /// Parses the JSON form above; never throws (errors are logged and the rest is kept).
    static SkeletonData FromJson(std::string_view name, std::string_view json);
    /// Makes the invariants hold: at least one bone, parents before children, "default" first among skins.
    void Normalize();
};

/// What components reference: a named, shared, immutable skeleton data.
class SkeletonDataAsset {
public:
    SkeletonDataAsset(std::string name, std::shared_ptr<const SkeletonData> data)
        : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    std::shared_ptr<const SkeletonData> GetSkeletonData() const { return data_; }

    /// A registered asset, else the text asset "Skeletons/<name>" (loaded once); null and logged once when neither
    /// exists.
    static std::shared_ptr<SkeletonDataAsset> Get(std::string_view name);
    static std::shared_ptr<SkeletonDataAsset> Register(SkeletonData data);
    static void ClearRegistry();

private:
    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine
