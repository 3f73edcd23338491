#pragma once
// NavMeshSurface: builds a navigation mesh from the scene's navigation sources (NavMeshWalkable floors and
// NavMeshObstacle2D footprints). Builds are synchronous and explicit: nothing is built until BuildNavMesh or
// UpdateNavMesh is called. While the surface is enabled its mesh serves every query and agent of its agent type;
// without one, agents walk straight lines.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

enum class CollectObjects {
    All,       // every enabled source in the loaded scenes
    Children,  // the sources on this object and below it
};

class NavMeshSurface : public Behaviour {
public:
    int agentTypeID = 0;
    CollectObjects collectObjects = CollectObjects::All;
    NavMeshBuildSettings settings;

    /// Builds from the current sources and replaces the mesh. On failure (no walkable area left, unusable
    /// settings) the surface is left with no mesh, the reason is logged, and false is returned.
    bool BuildNavMesh();
    /// Brings the mesh up to date with the current sources: a whole, synchronous rebuild, skipped when nothing
    /// changed since the last build (the result would be the same mesh). True when the surface then has a mesh.
    bool UpdateNavMesh();
    /// Drops the mesh; agents of this type then walk straight lines until the next build.
    void RemoveData();
    /// True when no build ran since creation or RemoveData, or the sources or settings differ from those of the last
    /// build. A build that failed is not dirty until its input changes, so a rebuild-when-dirty loop does not spin.
    bool IsDirty() const;

    /// The built mesh, or null.
    const NavMeshData* navMeshData() const { return data_.get(); }
    bool hasNavMeshData() const { return data_ != nullptr; }

    /// The sources this surface builds from, in world space.
    std::vector<NavMeshBuildShape> CollectSources() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t SourceHash(const std::vector<NavMeshBuildShape>& shapes) const;
    void DataChanged() const;

    // Shared and immutable, so a cloned surface serves the same mesh until it builds its own.
    std::shared_ptr<const NavMeshData> data_;
    std::uint64_t builtHash_ = 0;
    bool built_ = false;  // a build ran since creation or the last RemoveData
};

}  // namespace engine
