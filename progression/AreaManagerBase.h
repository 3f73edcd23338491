#pragma once
// AreaManagerBase: what the three maps' area controllers share. A map grows in stages 0 to 9: applying a stage shows
// the areas up to it, hides every temporary decoration, shows the stage's own decorations and publishes how many
// random-prop areas are open. Stages are absolute: applying one never depends on the one before. Each map's table
// says what a stage shows; indices a scene's lists do not have are skipped.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

struct AreaStage {
    /// Indices into `temporaryAppearance`, shown in this order.
    std::vector<int> temporaryAppearances;
    int openRandomPointIndex = 1;
    /// The hospital's `special` object is shown.
    bool special = false;
};

inline constexpr int kAreaStageCount = 10;
using AreaStageTable = std::array<AreaStage, kAreaStageCount>;

class AreaManagerBase : public engine::Behaviour {
public:
    /// The areas in opening order.
    std::vector<engine::Ref<engine::GameObject>> areaList;
    /// Scene objects visible only at the stages that name them.
    std::vector<engine::Ref<engine::GameObject>> temporaryAppearance;
    int activeIndex = 0;
    /// How many random-prop areas are open (read by the props spawner).
    int openRandomPointIndex = 0;

    void Start() override;
    /// The R key re-applies the current stage (a debug aid).
    void Update() override;

    /// Makes `areaIndex` the current stage and applies it; a stage outside 0 to 9 changes nothing.
    void CreateArea(int areaIndex);
    /// Applies stage `index`; outside 0 to 9 nothing changes, not even `openRandomPointIndex`.
    void SwitchArea(int index);
    /// Area i is shown when i <= index and hidden otherwise.
    virtual void SetAreaActive(int index);
    /// Hides every temporary decoration.
    virtual void SetTemporaryAppearanceClose();

    const AreaStageTable& stages() const { return *stages_; }

protected:
    explicit AreaManagerBase(const AreaStageTable& stages) : stages_(&stages) {}
    /// Shows temporary decoration `index` when the list has it.
    void ShowTemporaryAppearance(int index);
    /// The map's extra object for stages whose row says `special`.
    virtual void ShowSpecial() {}

private:
    const AreaStageTable* stages_;
    // A stage restored before this controller's first frame must not be reset to stage 0 by that frame.
    bool stageSet_ = false;
};

/// `list[index]` when the index is inside the list and the object still exists, else null.
engine::GameObject* AreaObjectAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index);

}  // namespace gg
