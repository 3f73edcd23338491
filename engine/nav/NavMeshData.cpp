/*
 * Turns flat 2D shapes into a Recast and Detour navigation mesh and answers nearest-point, route
 * and sliding-move queries on it. Build rasterises a flat floor or copies the cached one, nulls
 * the cells outside the walkable shapes, carves the obstacles and erodes by the agent radius.
 * Regions, contours, polygons and height detail then follow in that order, since each needs
 * earlier output. Build and FromDetourData both finish in Load, which hands the byte block to
 * Detour and opens the query. FindNearest supplies the polygon references FindRoute needs, and
 * MoveAlongSurface calls it itself.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Recast's height axis: the floor lies at y = 0 and path points come back at about one cell height above it.
constexpr float kCellHeightRatio = 0.5f;  // ch = cs * ratio
// World units. Build turns it into whole cells for Recast, floor(0.2 / 0.05) = 4 at cell size 0.1,
// while Detour gets it unconverted.
constexpr float kAgentClimb = 0.2f;
constexpr float kMaxSimplificationError = 1.3f;  // cells
// Detour's own limit (DT_VERTS_PER_POLYGON) is also 6, and dtCreateNavMeshData refuses a larger
// value.
constexpr int kMaxVertsPerPoly = 6;
// A grid beyond this many cells (about 200 x 200 world units at cs 0.1) would take hundreds of MB to build.
constexpr long long kMaxGridCells = 4'000'000;
// When a search uses up this pool, findPath can end short of the goal, and FindRoute then reports
// a partial route.
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 512;
// Polygons a single surface move may cross; a frame's step crosses one or two.
constexpr int kMaxMovePolys = 16;

// Forwards Recast's build messages to the engine log.
class BuildContext : public rcContext {
public:
    // rcContext(true) switches on logging and timers together, so the timers are switched off
    // again and the messages stay.
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Progress messages match neither branch and are dropped. The text is taken by the given
    // length, with a negative one clamped to 0.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        std::string text(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR)
            Log::Error("navigation build: {}", text);
        else if (category == RC_LOG_WARNING)
            Log::Warn("navigation build: {}", text);
    }
};

// Recast objects must go back through their own rcFree function, which also releases the arrays
// inside them. With these deleters an early return in Build frees whatever has been made so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Build drops shapes that fail here, so the helpers below may assume finite coordinates, a
// positive radius and at least 3 outline points.
bool ShapeUsable(const NavMeshBuildShape& s) {
    if (s.kind == NavMeshBuildShape::Kind::Circle) return Finite(s.center) && std::isfinite(s.radius) && s.radius > 0;
    if (s.points.size() < 3) return false;
    return std::all_of(s.points.begin(), s.points.end(), Finite);
}

// Even-odd rule, so concave outlines work as well as convex ones.
bool InsidePolygon(const std::vector<Vector2>& pts, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2& a = pts[i];
        const Vector2& b = pts[j];
        // The first test holds only for edges that cross the point's height, so b.y - a.y cannot
        // be 0 in the division. For the square (0,0) to (2,2) and p = (1,1), the edge at x = 2
        // lies to the right and flips the flag, the edge at x = 0 does not, and the point counts
        // as inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideShape(const NavMeshBuildShape& s, Vector2 p) {
    if (s.kind == NavMeshBuildShape::Kind::Circle) return (p - s.center).sqrMagnitude() < s.radius * s.radius;
    return InsidePolygon(s.points, p);
}

void ShapeBounds(const NavMeshBuildShape& s, Vector2& lo, Vector2& hi) {
    if (s.kind == NavMeshBuildShape::Kind::Circle) {
        lo = {s.center.x - s.radius, s.center.y - s.radius};
        hi = {s.center.x + s.radius, s.center.y + s.radius};
        return;
    }
    // Reads the first point unchecked, so the shape must have passed ShapeUsable.
    lo = hi = s.points.front();
    for (const Vector2& p : s.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

// The grid of the flat floor depends only on its size and the agent, and a restaurant's floor keeps them while the
// obstacles on it change: the last one is kept and copied instead of rasterised again.
struct FloorKey {
    // Build fills this struct by position, so the field order must match its initialiser. An input
    // that affects the rasterised floor but is missing here would let a stale grid be reused.
    // Floats are compared exactly; a tiny difference merely costs a new rasterisation.
    int gw = 0, gh = 0;
    float x0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0, cs = 0, ch = 0;
    int walkableHeight = 0, walkableClimb = 0;
    bool operator==(const FloorKey&) const = default;
};

// Holds a single entry, so builds that alternate between two floor sizes rasterise each time.
struct FloorCache {
    FloorKey key;
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf;
};

FloorCache& TheFloorCache() {
    static FloorCache cache;
    return cache;
}

// Allocates with rcAlloc because the heightfield's own free function releases the array with
// rcFree. A null source means an absent array (dist is null until the distance field is built) and
// counts as success; false means that memory ran out. T must be trivially copyable for the memcpy.
template <class T>
bool CopyArray(T*& to, const T* from, std::size_t count) {
    to = nullptr;
    if (!from) return true;
    to = static_cast<T*>(rcAlloc(sizeof(T) * count, RC_ALLOC_PERM));
    if (!to) return false;
    std::memcpy(to, from, sizeof(T) * count);
    return true;
}

// Makes a deep copy, because marking, erosion and region building write into the grid and must
// leave the cached floor untouched. `to` must be freshly allocated, since its array pointers are
// overwritten. If an allocation fails, `to` keeps the arrays copied so far and its owner frees
// them.
bool CopyFloor(const rcCompactHeightfield& from, rcCompactHeightfield& to) {
    to.width = from.width;
    to.height = from.height;
    to.spanCount = from.spanCount;
    to.walkableHeight = from.walkableHeight;
    to.walkableClimb = from.walkableClimb;
    to.borderSize = from.borderSize;
    to.maxDistance = from.maxDistance;
    to.maxRegions = from.maxRegions;
    rcVcopy(to.bmin, from.bmin);
    rcVcopy(to.bmax, from.bmax);
    to.cs = from.cs;
    to.ch = from.ch;
    const auto cells = static_cast<std::size_t>(from.width) * static_cast<std::size_t>(from.height);
    const auto spans = static_cast<std::size_t>(from.spanCount);
    return CopyArray(to.cells, from.cells, cells) && CopyArray(to.spans, from.spans, spans) &&
           CopyArray(to.dist, from.dist, spans) && CopyArray(to.areas, from.areas, spans);
}

const dtQueryFilter& WalkFilter() {
    // A polygon passes when it shares at least one bit with the include mask, so the flag 1 set in
    // Build passes and a flag of 0 does not.
    static const dtQueryFilter filter = [] {
        dtQueryFilter f;
        f.setIncludeFlags(0xffff);
        f.setExcludeFlags(0);
        return f;
    }();
    return filter;
}

}  // namespace

// The query refers to the mesh, so it goes first. Both Detour functions accept null, which lets
// Load drop a half-built object. Freeing the mesh also frees the data block it owns.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(nav_);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& settings,
                                                const std::vector<NavMeshBuildShape>& shapes) {
    const float cs = settings.cellSize;
    // NaN makes every ordered comparison false, so the range tests alone would let it through;
    // hence the separate finite checks. The lower bound on cs also keeps the later divisions away
    // from 0.
    if (!std::isfinite(cs) || cs < 0.005f || !std::isfinite(settings.agentRadius) || settings.agentRadius < 0 ||
        !std::isfinite(settings.agentHeight) || settings.agentHeight <= 0) {
        Log::Error("navigation build: unusable settings (cell size {}, agent radius {}, agent height {})", cs,
                   settings.agentRadius, settings.agentHeight);
        return nullptr;
    }
    const float ch = cs * kCellHeightRatio;
    // Radius 0.3 at cell size 0.1 gives 3 - 0.0001, which rounds up to 3 cells. Without the small
    // slack, a quotient that float rounding left just above 3 would become 4 and push the mesh a
    // cell further from its edges.
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs - 1e-4f));
    if (walkableRadius >= 255) {
        Log::Error("navigation build: agent radius {} is too large for cell size {}", settings.agentRadius, cs);
        return nullptr;
    }

    std::vector<const NavMeshBuildShape*> walkables;
    std::vector<const NavMeshBuildShape*> obstacles;
    for (const NavMeshBuildShape& s : shapes) {
        if (!ShapeUsable(s)) {
            Log::Warn("navigation build: {} source with a degenerate or non-finite shape is ignored",
                      s.walkable ? "a walkable" : "an obstacle");
            continue;
        }
        (s.walkable ? walkables : obstacles).push_back(&s);
    }
    if (walkables.empty()) {
        Log::Warn("navigation build: no walkable area among the sources");
        return nullptr;
    }

    // The grid covers the walkable shapes plus one cell, so the outline comes from the shapes and not the grid edge.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // Only walkable shapes size the grid. An obstacle reaching past it is clipped by Recast's
    // marking functions and has nothing to carve out there.
    for (const NavMeshBuildShape* s : walkables) {
        Vector2 a, b;
        ShapeBounds(*s, a, b);
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    }
    const float bmin[3] = {lo.x - cs, 0.0f, lo.y - cs};
    const float bmax[3] = {hi.x + cs, settings.agentHeight + 1.0f, hi.y + cs};
    int gw = 0, gh = 0;
    // A 10 x 10 floor at cell size 0.1 spans 10.2 units with the margin, which gives 102 x 102 =
    // 10404 cells.
    rcCalcGridSize(bmin, bmax, cs, &gw, &gh);
    // Recast stores polygon mesh vertices as 16-bit cell coordinates, so each side must stay below
    // 0xffff. The product is taken in 64 bits because two sides that pass could still overflow an
    // int.
    if (gw <= 0 || gh <= 0 || gw >= 0xffff || gh >= 0xffff || static_cast<long long>(gw) * gh > kMaxGridCells) {
        Log::Error(
            "navigation build: the walkable area ({} x {} world units) needs a {} x {} grid at cell size {}; "
            "use a larger cell size",
            hi.x - lo.x, hi.y - lo.y, gw, gh, cs);
        return nullptr;
    }

    BuildContext ctx;
    // Recast takes both values in cells and wants a height of at least 3. Height rounds up and
    // climb rounds down, each to the stricter side; an agent of height 1 at ch 0.05 needs 20
    // cells.
    const int walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / ch)));
    const int walkableClimb = static_cast<int>(std::floor(kAgentClimb / ch));

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf) return nullptr;
    const FloorKey key{gw, gh, bmin[0], bmin[2], bmax[0], bmax[1], bmax[2], cs, ch, walkableHeight, walkableClimb};
    FloorCache& floor = TheFloorCache();
    // The pointer is tested as well as the key because it is null until a first grid has been
    // built.
    if (!(floor.chf && floor.key == key)) {
        std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
        if (!hf || !rcCreateHeightfield(&ctx, *hf, gw, gh, bmin, bmax, cs, ch)) return nullptr;

        // One flat floor quad over the whole grid, wound so its normal points up (+y).
        const float x0 = bmin[0], x1 = bmax[0], z0 = bmin[2], z1 = bmax[2];
        const float verts[] = {x0, 0, z0, x0, 0, z1, x1, 0, z1, x1, 0, z0};
        const int tris[] = {0, 1, 2, 0, 2, 3};
        const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
        if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf, walkableClimb)) return nullptr;

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> built(rcAllocCompactHeightfield());
        if (!built || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *built)) return nullptr;
        // The cache changes only once the new grid is complete, so a failed build leaves the
        // former grid with its matching key.
        floor.chf = std::move(built);
        floor.key = key;
    }
    if (!CopyFloor(*floor.chf, *chf)) return nullptr;

    // Cells whose centre lies in no walkable shape are not floor.
    std::vector<unsigned char> covered(static_cast<std::size_t>(gw) * gh, 0);
    for (const NavMeshBuildShape* s : walkables) {
        Vector2 a, b;
        ShapeBounds(*s, a, b);
        // Only cells within the shape's bounds are tested, clamped to the grid. The grid starts
        // one cell before the lowest shape edge, so a shape on that edge begins around column 1.
        const int cx0 = std::max(0, static_cast<int>(std::floor((a.x - bmin[0]) / cs)));
        const int cx1 = std::min(gw - 1, static_cast<int>(std::floor((b.x - bmin[0]) / cs)));
        const int cz0 = std::max(0, static_cast<int>(std::floor((a.y - bmin[2]) / cs)));
        const int cz1 = std::min(gh - 1, static_cast<int>(std::floor((b.y - bmin[2]) / cs)));
        for (int z = cz0; z <= cz1; ++z)
            for (int x = cx0; x <= cx1; ++x) {
                unsigned char& c = covered[static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * gw];
                // Column 3 at cell size 0.1 is tested at its centre, bmin[0] + 0.35. Cells that an
                // earlier shape covered skip the test.
                if (!c && InsideShape(*s, {bmin[0] + (x + 0.5f) * cs, bmin[2] + (z + 0.5f) * cs})) c = 1;
            }
    }
    for (int z = 0; z < gh; ++z)
        for (int x = 0; x < gw; ++x) {
            const std::size_t idx = static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * gw;
            if (covered[idx]) continue;
            const rcCompactCell& cell = chf->cells[idx];
            // A cell's spans lie in one run from index up to index + count, and a cell without
            // spans has count 0 and is left alone.
            for (unsigned int i = cell.index, n = cell.index + cell.count; i < n; ++i) chf->areas[i] = RC_NULL_AREA;
        }

    // Obstacles are carved before the erosion, so the agent radius is also kept from them.
    const float hmin = bmin[1] - 1.0f, hmax = bmax[1] + 1.0f;
    std::vector<float> polyVerts;
    for (const NavMeshBuildShape* s : obstacles) {
        if (s->kind == NavMeshBuildShape::Kind::Circle) {
            const float pos[3] = {s->center.x, hmin, s->center.y};
            rcMarkCylinderArea(&ctx, pos, s->radius, hmax - hmin, RC_NULL_AREA, *chf);
            continue;
        }
        // Recast's polygon test is the even-odd rule over the cell centres, so concave outlines are marked correctly.
        polyVerts.clear();
        for (const Vector2& p : s->points) polyVerts.insert(polyVerts.end(), {p.x, 0.0f, p.y});
        rcMarkConvexPolyArea(&ctx, polyVerts.data(), static_cast<int>(s->points.size()), hmin, hmax, RC_NULL_AREA,
                             *chf);
    }
    // Cells nearer than the radius to a nulled cell become null too, whether that cell lies
    // outside the floor or in an obstacle. A radius of 0 skips the step.
    if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return nullptr;

    // Recast wants these areas as cell counts: at cell size 0.1, 0.64 square units come to about
    // 64 cells and 4 to about 400. Negative settings are raised to 0.
    const int minRegion = std::max(0, static_cast<int>(settings.minRegionArea / (cs * cs)));
    const int mergeRegion = std::max(0, static_cast<int>(settings.mergeRegionArea / (cs * cs)));
    // Region building floods outward from the peaks of the distance field, so the field must exist
    // first. The border size passed to it is 0 because the mesh is one tile without neighbours.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, minRegion, mergeRegion)) return nullptr;

    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    // In cells: 12 units at cell size 0.1 are 120. Recast does not split long edges when this is
    // 0.
    const int maxEdgeLen = std::max(0, static_cast<int>(settings.maxEdgeLength / cs));
    if (!cset || !rcBuildContours(&ctx, *chf, kMaxSimplificationError, maxEdgeLen, *cset, RC_CONTOUR_TESS_WALL_EDGES))
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, kMaxVertsPerPoly, *pmesh)) return nullptr;
    if (pmesh->npolys == 0) {
        Log::Warn("navigation build: nothing is walkable once the obstacles and the agent radius {} are taken away",
                  settings.agentRadius);
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6.0f, ch, *dmesh)) return nullptr;
    // The detail mesh was the last step to read the grid and the contours, so their memory is
    // released before Detour allocates its own block.
    chf.reset();
    cset.reset();

    // Detour's default filter rejects polygons whose flags are 0, which Recast leaves them at.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    // Zero-initialised, so parameters not set here, such as the off-mesh connections and the tile
    // position, stay empty.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Unlike the Recast calls above, Detour takes these three in world units and not in cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cs;
    params.ch = ch;
    // With the tree, box queries such as findNearestPoly need not test each polygon in turn.
    params.buildBvTree = true;

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        Log::Error("navigation build: Detour could not create the mesh data ({} polygons)", pmesh->npolys);
        return nullptr;
    }

    return Load(settings, navData, navDataSize);
}

std::unique_ptr<NavMeshData> NavMeshData::Load(const NavMeshBuildSettings& settings, unsigned char* navData,
                                               int navDataSize) {
    // Reads the header before Detour has looked at the data, so the caller must pass a whole mesh
    // block: Build passes one Detour has just made, FromDetourData one whose size it has checked.
    const auto* header = reinterpret_cast<const dtMeshHeader*>(navData);
    std::unique_ptr<NavMeshData> out(new NavMeshData());
    out->settings_ = settings;
    out->bounds_ =
        Rect{header->bmin[0], header->bmin[2], header->bmax[0] - header->bmin[0], header->bmax[2] - header->bmin[2]};
    out->polyCount_ = header->polyCount;
    out->nav_ = dtAllocNavMesh();
    // A failed init leaves the data with us.
    if (!out->nav_ || dtStatusFailed(out->nav_->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        Log::Error("navigation build: Detour could not load the mesh");
        return nullptr;
    }
    out->query_ = dtAllocNavMeshQuery();
    if (!out->query_ || dtStatusFailed(out->query_->init(out->nav_, kMaxQueryNodes))) {
        // The mesh owns the data by now, so destroying `out` frees it; a dtFree here would free it
        // twice.
        Log::Error("navigation build: Detour could not start a query");
        return nullptr;
    }
    return out;
}

std::unique_ptr<NavMeshData> NavMeshData::FromDetourData(const NavMeshBuildSettings& settings,
                                                         const unsigned char* data, std::size_t size) {
    // Detour trusts the header's counts, so the data must be exactly the layout they describe.
    if (!data || size < sizeof(dtMeshHeader) || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Warn("navigation data of {} bytes is not a mesh", size);
        return nullptr;
    }
    dtMeshHeader header;
    // Copied out because the caller's bytes need not be aligned for a dtMeshHeader.
    std::memcpy(&header, data, sizeof header);
    const long long counts[] = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                                header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                                header.bvNodeCount,     header.offMeshConCount};
    // The cap of 2^24 per count keeps the sum below far inside 64 bits. A count out of range
    // leaves `expected` at -1, which no size matches.
    const bool countsOk =
        std::all_of(std::begin(counts), std::end(counts), [](long long c) { return c >= 0 && c < (1 << 24); });
    // Detour pads each section to a multiple of 4, so 13 becomes 16 while 12 stays 12.
    auto a4 = [](long long n) { return (n + 3) & ~3LL; };
    const long long expected =
        countsOk ? a4(sizeof(dtMeshHeader)) + a4(12LL * header.vertCount) +
                       a4(static_cast<long long>(sizeof(dtPoly)) * header.polyCount) +
                       a4(static_cast<long long>(sizeof(dtLink)) * header.maxLinkCount) +
                       a4(static_cast<long long>(sizeof(dtPolyDetail)) * header.detailMeshCount) +
                       a4(12LL * header.detailVertCount) + a4(4LL * header.detailTriCount) +
                       a4(static_cast<long long>(sizeof(dtBVNode)) * header.bvNodeCount) +
                       a4(static_cast<long long>(sizeof(dtOffMeshConnection)) * header.offMeshConCount)
                 : -1;
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.polyCount <= 0 ||
        expected != static_cast<long long>(size)) {
        Log::Warn("navigation data of {} bytes is not a whole mesh of this version", size);
        return nullptr;
    }
    // Detour writes polygon links into the tile's memory and later releases it with dtFree, so it
    // needs a writable block of its own from dtAlloc.
    auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!copy) return nullptr;
    std::memcpy(copy, data, size);
    return Load(settings, copy, static_cast<int>(size));
}

std::vector<unsigned char> NavMeshData::DetourData() const {
    // The mesh is loaded as a single tile, so tile 0 is all of it. The cast selects the const
    // overload of getTile.
    const dtMeshTile* tile = nav_ ? static_cast<const dtNavMesh*>(nav_)->getTile(0) : nullptr;
    if (!tile || !tile->data) return {};
    return {tile->data, tile->data + tile->dataSize};
}

std::optional<NavMeshData::Nearest> NavMeshData::FindNearest(Vector2 p, float maxDistance) const {
    if (!query_ || !Finite(p)) return std::nullopt;
    const float center[3] = {p.x, 0.0f, p.y};
    const float yExtent = settings_.agentHeight + 1.0f;
    auto query = [&](float extent) -> std::optional<Nearest> {
        const float halfExtents[3] = {extent, yExtent, extent};
        dtPolyRef ref = 0;
        float pt[3] = {0, 0, 0};
        // findNearestPoly can succeed without finding a polygon; a ref of 0 marks that miss.
        if (dtStatusFailed(query_->findNearestPoly(center, halfExtents, &WalkFilter(), &ref, pt)) || ref == 0)
            return std::nullopt;
        Nearest n;
        n.poly = ref;
        n.point = {pt[0], pt[2]};
        n.distance = Vector2::Distance(n.point, p);
        return n;
    };
    if (maxDistance >= 0) {
        auto n = query(maxDistance);
        // The search area is a box, whose corners lie further away than its sides. With
        // maxDistance 1, a point offset by (0.9, 0.9) is inside the box but about 1.27 away, and
        // is refused here.
        if (n && n->distance > maxDistance) return std::nullopt;
        return n;
    }
    // Close by first (cheap), then far enough to reach every polygon of the mesh.
    if (auto n = query(1.0f + 2.0f * settings_.agentRadius)) return n;
    // Measures to the farther edge on each axis. For p.x = 50 and bounds from 0 to 10 this gives
    // 50, and the extra unit carries the box past the far edge.
    const float dx = std::max(std::fabs(p.x - bounds_.xMin()), std::fabs(p.x - bounds_.xMax()));
    const float dy = std::max(std::fabs(p.y - bounds_.yMin()), std::fabs(p.y - bounds_.yMax()));
    return query(std::max(dx, dy) + 1.0f);
}

NavMeshData::Route NavMeshData::FindRoute(const Nearest& from, const Nearest& to) const {
    Route route;
    // 0 is Detour's null reference, which a default Nearest holds. The early returns hand back the
    // default PathInvalid without corners.
    if (!query_ || from.poly == 0 || to.poly == 0) return route;
    const float start[3] = {from.point.x, 0.0f, from.point.y};
    const float end[3] = {to.point.x, 0.0f, to.point.y};
    std::array<dtPolyRef, kMaxPathPolys> polys;  // Detour fills these
    int npolys = 0;
    // findPath works in the query's own node pool, so two routes on the same mesh must not be
    // searched at the same time, although this method is const.
    const dtStatus status = query_->findPath(static_cast<dtPolyRef>(from.poly), static_cast<dtPolyRef>(to.poly), start,
                                             end, &WalkFilter(), polys.data(), &npolys, kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return route;
    // The last polygon is compared as well, because a path cut off at the buffer's end does not
    // carry the partial flag.
    bool partial = (status & DT_PARTIAL_RESULT) != 0 || polys[static_cast<std::size_t>(npolys - 1)] != to.poly;

    std::array<float, kMaxCorners * 3> straight;
    int ncorners = 0;
    // Pulls the chain of polygons tight into corner points. Detour clamps the end to the last
    // polygon, so a partial route stops at the nearest point there and not at the goal.
    const dtStatus sstatus = query_->findStraightPath(start, end, polys.data(), npolys, straight.data(), nullptr,
                                                      nullptr, &ncorners, kMaxCorners);
    if (dtStatusFailed(sstatus) || ncorners == 0) return route;
    if ((sstatus & DT_BUFFER_TOO_SMALL) != 0) partial = true;
    route.corners.reserve(static_cast<std::size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) {
        Vector2 c{straight[static_cast<std::size_t>(i) * 3], straight[static_cast<std::size_t>(i) * 3 + 2]};
        // The limit is squared, so this drops corners within 0.00001 units of the previous one and
        // avoids zero-length segments. A route whose start and end coincide keeps one corner.
        if (!route.corners.empty() && (route.corners.back() - c).sqrMagnitude() < 1e-10f) continue;
        route.corners.push_back(c);
    }
    route.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return route;
}

std::optional<Vector2> NavMeshData::MoveAlongSurface(Vector2 from, Vector2 to) const {
    if (!Finite(to)) return std::nullopt;
    // Success here also proves that query_ is set, so it is used below without a check.
    const std::optional<Nearest> start = FindNearest(from);
    if (!start) return std::nullopt;
    const float startPos[3] = {start->point.x, 0.0f, start->point.y};
    const float endPos[3] = {to.x, 0.0f, to.y};
    float result[3] = {startPos[0], startPos[1], startPos[2]};
    std::array<dtPolyRef, kMaxMovePolys> visited;  // Detour fills these
    int nvisited = 0;
    // Only the end position is used; a visited list cut short at its limit does not change it. On
    // failure the walker gets its snapped start point.
    if (dtStatusFailed(query_->moveAlongSurface(static_cast<dtPolyRef>(start->poly), startPos, endPos, &WalkFilter(),
                                                result, visited.data(), &nvisited, kMaxMovePolys)))
        return start->point;
    return Vector2{result[0], result[2]};
}

std::vector<std::vector<Vector2>> NavMeshData::Polygons() const {
    std::vector<std::vector<Vector2>> out;
    if (!nav_) return out;
    const dtNavMesh& nav = *nav_;
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        // An unused tile slot has no header.
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            std::vector<Vector2> outline;
            for (int v = 0; v < poly.vertCount; ++v) {
                // Vertices are stored as three floats each, and the middle one is the height,
                // which the 2D outline leaves out.
                const float* p = &tile->verts[poly.verts[v] * 3];
                outline.push_back({p[0], p[2]});
            }
            out.push_back(std::move(outline));
        }
    }
    return out;
}

}  // namespace engine
