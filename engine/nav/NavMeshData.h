#pragma once
// NavMeshData: one built navigation mesh (Recast build, Detour queries) over the world's x/y plane.
//
// Recast works in x/z with y up; the 2D world maps (x, y) to Recast (x, z) and back, so every position in this API is a
// world Vector2. Build input is a flat list of world-space shapes: the union of the walkable shapes is the floor, the
// obstacle shapes are carved out of it, and the agent radius is then kept from every edge (the floor's outline and the
// obstacles alike), so corners keep about `agentRadius` (within a cell) from what they go around.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// What a surface builds with. Lengths in world units.
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;
    /// Only a build parameter in the 2D plane (nothing stands above the floor).
    float agentHeight = 1.0f;
    /// Cell size of the voxel grid: about a third of the radius keeps corners within a few cm of the radius.
    float cellSize = 0.1f;
    /// Islands of walkable area smaller than this (square world units) are dropped.
    float minRegionArea = 0.64f;
    /// Regions smaller than this (square world units) are merged into larger neighbours.
    float mergeRegionArea = 4.0f;
    /// Polygon edges along the outline are split beyond this length.
    float maxEdgeLength = 12.0f;
};

/// One collected source in world space: a polygon (any simple outline, at least 3 points) or a circle.
struct NavMeshBuildShape {
    enum class Kind { Polygon, Circle };
    bool walkable = true;  // false: an obstacle carved out of the walkable area
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // polygon outline, either winding
    Vector2 center;               // circle
    float radius = 0;             // circle
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Builds a mesh; null (with a logged reason) when there is no walkable area left or the input is unusable.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildShape>& shapes);
    /// A mesh from Detour data a build produced (copied); null, with a logged reason, for data that is not whole.
    static std::unique_ptr<NavMeshData> FromDetourData(const NavMeshBuildSettings& settings, const unsigned char* data,
                                                       std::size_t size);
    /// The Detour data of this mesh, as FromDetourData takes it.
    std::vector<unsigned char> DetourData() const;

    struct Nearest {
        std::uint64_t poly = 0;
        Vector2 point;
        float distance = 0;  // in the plane, from the query point
    };
    /// The nearest point of the mesh within `maxDistance` (any distance when negative).
    std::optional<Nearest> FindNearest(Vector2 p, float maxDistance = -1) const;

    struct Route {
        NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
        std::vector<Vector2> corners;  // from the start's nearest mesh point to the end (or the closest reachable)
    };
    /// A path between two points already on the mesh (see FindNearest).
    Route FindRoute(const Nearest& from, const Nearest& to) const;

    /// Where a walker that wants to go straight from `from` to `to` ends up on the mesh: it stops at the mesh's edge
    /// and slides along it. A start off the mesh (no floor, or under an obstacle built on top of it) first moves to
    /// its nearest mesh point, so a walker is never held outside the mesh. Null only without a mesh. Meant for short
    /// steps (a frame's move): the search covers a small neighbourhood of the start.
    std::optional<Vector2> MoveAlongSurface(Vector2 from, Vector2 to) const;

    int polyCount() const { return polyCount_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    /// The area the grid covered, in world units.
    Rect bounds() const { return bounds_; }
    /// The mesh polygons' outlines in world space (for debug drawing and tests).
    std::vector<std::vector<Vector2>> Polygons() const;

private:
    NavMeshData() = default;
    // Takes the data (freed on failure too).
    static std::unique_ptr<NavMeshData> Load(const NavMeshBuildSettings& settings, unsigned char* navData,
                                             int navDataSize);
    NavMeshBuildSettings settings_;
    Rect bounds_;
    int polyCount_ = 0;
    dtNavMesh* nav_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace engine
