// The navigation backend on Recast (building), Detour (queries) and Detour's tile cache (carving
// obstacles). Each build makes one tiled navigation mesh whose tiles are kept as tile-cache
// layers, so that an obstacle re-builds only the tiles it covers.
//
// Areas: our area n is Recast's area n + 1 (Recast's 0 means "not walkable"), and a polygon's
// flags are 1 << n, so that a Detour filter with our area mask as its include flags picks the
// areas of the mask. "Not Walkable" (1) is rasterised as Recast's null area.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/navigation_backend.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

// The table index of "Not Walkable". It is the one area that does not follow the n + 1 rule.
constexpr int kNotWalkable = 1;
// Bounds both the polygon path and its corners, which live on the stack in FindPath. A longer
// polygon path is cut here; its last polygon is then not the goal's, so the result counts as
// partial.
constexpr int kMaxPathPolygons = 2048;
// Floors above one another in a tile become separate layers. This number sizes the tile cache and
// also caps the loop in BuildTile, so the two must stay in step.
constexpr int kMaxLayersPerTile = 8;
// The limit of each tile cache; an obstacle it refuses gets no entry in that data's map.
constexpr int kMaxObstacles = 1024;
// The size of the search's node pool. When it runs out, Detour returns the way to the best node
// found, which FindPath reports as partial.
constexpr int kQueryNodes = 8192;
// Path searches weigh the distance still to go above the cost so far (costs are divided by this):
// a path may cost up to 10% more than the cheapest, and among the many near-equal routes over open
// ground the search follows the one heading for the target instead of widening over all of them.
// On a 200 m island this cuts a query from about 65 to 16 us (bench/engine_bench.cc).
constexpr float kPathSearchWeight = 1.1f;

// Area 0 becomes 1 and area 3 becomes 4, while area 1 becomes 0. Code that reads a polygon's area
// back subtracts 1, so any change here must be matched in AreaFlags, Nearest and Triangulate.
unsigned char RecastArea(int area) {
    return area == kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Tile layers are kept as they are: the memory they take is small beside the time that
// compressing them would cost on every obstacle change.
class Uncompressed final : public dtTileCacheCompressor {
public:
    // Detour sizes its output buffer by this answer; a plain copy needs exactly the input's size.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }

    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        // The sizes are checked before the copy because the buffer belongs to the caller and
        // memcpy would run past its end.
        if (compressedSize > maxBufferSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Polygon flags from areas, as the tile cache builds each tile.
class AreaFlags final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Undoes the shift of RecastArea: a stored 4 is area 3 and gets flag 8. A stored 0
            // gives -1 and no flag, and Detour's filter passes no polygon without one. Without
            // this step no polygon could be found by any query.
            const int area = polyAreas[i] - 1;
            polyFlags[i] = area >= 0 && area < 16 ? static_cast<unsigned short>(1u << area) : 0;
        }
    }
};

// Recast and Detour create these objects with their own allocators, so each deleter calls the
// matching free function; a plain delete would not pair with it.
struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};

struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct TileCacheDeleter {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};

struct CompactDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};

struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// One build: a navigation mesh, its query and its tile cache.
struct Data {
    // Mesh, query and cache stay null when the source had no triangles, so each user of a Data
    // tests for null first.
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtTileCache, TileCacheDeleter> cache;
    // The cache holds plain pointers to the allocator, the compressor and the flags. They are
    // owned here so that they keep their addresses while the cache is in use.
    std::unique_ptr<dtTileCacheAlloc> allocator;
    std::unique_ptr<Uncompressed> compressor;
    std::unique_ptr<AreaFlags> flags;
    // Our obstacle handles to the tile cache's.
    std::map<int, dtObstacleRef> obstacles;
};

// Mask 9, for example, includes polygons flagged 1 or 8, areas 0 and 3. Without costs Detour's
// default of 1 per metre stays, which suits queries that only look for a place or slide along the
// surface.
dtQueryFilter Filter(int areaMask, const NavigationAreaCosts* costs) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    if (costs != nullptr) {
        // The index is shifted like the stored areas. A cost of 3 is handed over as about 2.73.
        for (int area = 0; area < 32 && area + 1 < DT_MAX_AREAS; ++area) {
            filter.setAreaCost(area + 1,
                               (*costs)[static_cast<std::size_t>(area)] / kPathSearchWeight);
        }
    }
    return filter;
}

class RecastNavigation final : public NavigationBackend {
public:
    // Builds into a separate Data and files it under a handle at the end, so an exception from
    // BuildData leaves the existing data and handles as they were. An empty source still gets a
    // handle, to a Data without a mesh.
    int Build(const NavigationSource& source, const NavigationBuildSettings& settings) override {
        auto data = std::make_unique<Data>();
        if (!source.triangles.empty()) {
            BuildData(*data, source, settings);
        }
        // Obstacles outlive builds: those already present must be cut out of the new mesh as well,
        // and Settle finishes that before a query can see it.
        for (const auto& [handle, obstacle] : _obstacles) {
            AddObstacleTo(*data, handle, obstacle);
        }
        Settle(*data);
        _data[++_nextHandle] = std::move(data);
        return _nextHandle;
    }

    // The obstacles stay listed in _obstacles, so a later build carves them again.
    void Remove(int data) override { _data.erase(data); }

    std::optional<Location> Nearest(const Vector3& point, const Vector3& extents,
                                    int areaMask) override {
        std::optional<Location> best;
        float bestDistance = std::numeric_limits<float>::infinity();
        const dtQueryFilter filter = Filter(areaMask, nullptr);
        for (auto& [handle, data] : _data) {
            if (data->query == nullptr) {
                continue;
            }
            dtPolyRef ref = 0;
            float nearest[3];
            const float center[3] = {point.x, point.y, point.z};
            const float half[3] = {extents.x, extents.y, extents.z};
            // Finding nothing in the box is a success with reference 0 in Detour, and the nearest
            // point is then not written, so both checks are needed.
            if (dtStatusFailed(data->query->findNearestPoly(center, half, &filter, &ref, nearest))
                || ref == 0) {
                continue;
            }
            const Vector3 found{nearest[0], nearest[1], nearest[2]};
            const float distance = (found - point).SqrMagnitude();
            // Each data offers its own nearest point and the closest wins; on a tie the lower
            // handle stays.
            if (distance < bestDistance) {
                unsigned char area = 0;
                data->mesh->getPolyArea(ref, &area);
                bestDistance = distance;
                best = Location{found, area - 1};
            }
        }
        return best;
    }

    // Runs in two stages: Detour first searches for a chain of polygons from start to goal, then a
    // line is pulled tight through that chain to get the corners. Corners are cleared first, so an
    // invalid path leaves them empty.
    NavMeshPathStatus FindPath(const Vector3& from, const Vector3& to, int areaMask,
                               const NavigationAreaCosts& costs,
                               std::vector<Vector3>& corners) override {
        corners.clear();
        const dtQueryFilter filter = Filter(areaMask, &costs);
        Data* data = nullptr;
        dtPolyRef start = 0;
        float startPoint[3];
        if (!Locate(from, filter, data, start, startPoint)) {
            return NavMeshPathStatus::PathInvalid;
        }
        // The end is looked for on the same data: paths never cross from one mesh to another.
        dtPolyRef end = 0;
        float endPoint[3];
        const float target[3] = {to.x, to.y, to.z};
        // The same box as in Locate, so start and goal are looked for with equal tolerance.
        const float half[3] = {1, 2, 1};
        if (dtStatusFailed(data->query->findNearestPoly(target, half, &filter, &end, endPoint))
            || end == 0) {
            return NavMeshPathStatus::PathInvalid;
        }
        dtPolyRef path[kMaxPathPolygons];
        int count = 0;
        const dtStatus status = data->query->findPath(start, end, startPoint, endPoint, &filter,
                                                      path, &count, kMaxPathPolygons);
        if (dtStatusFailed(status) || count == 0) {
            return NavMeshPathStatus::PathInvalid;
        }
        // Both signs are needed: a path cut at the buffer's size ends on another polygon, and a
        // search that could not reach the goal sets the partial flag.
        const bool complete = path[count - 1] == end && !dtStatusDetail(status, DT_PARTIAL_RESULT);
        float last[3];
        std::memcpy(last, endPoint, sizeof(last));
        // The goal lies outside the chain of a partial path, so the line must aim at a point on
        // the chain's last polygon instead.
        if (!complete) {
            // The reachable point nearest to the target, on the path's last polygon.
            data->query->closestPointOnPoly(path[count - 1], endPoint, last, nullptr);
        }
        float straight[kMaxPathPolygons * 3];
        int straightCount = 0;
        // The result includes the start point and the final point, not just the turns between
        // them. The three null arguments are optional outputs that are not used here.
        data->query->findStraightPath(startPoint, last, path, count, straight, nullptr, nullptr,
                                      &straightCount, kMaxPathPolygons);
        for (int i = 0; i < straightCount; ++i) {
            corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
        }
        return complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    }

    Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to, int areaMask) override {
        const dtQueryFilter filter = Filter(areaMask, nullptr);
        Data* data = nullptr;
        dtPolyRef start = 0;
        float startPoint[3];
        // Looked for a centimetre ahead, so that a walk from a point where polygons meet (a
        // path's corner) starts in the polygon it heads into.
        const Vector3 ahead = Vector3::MoveTowards(from, to, 0.01f);
        // With no surface near, the walk does not happen and the caller gets its own start back.
        if (!Locate(ahead, filter, data, start, startPoint)) {
            return from;
        }
        const float end[3] = {to.x, to.y, to.z};
        float result[3];
        dtPolyRef visited[16];
        int visitedCount = 0;
        data->query->moveAlongSurface(start, startPoint, end, &filter, result, visited,
                                      &visitedCount, 16);
        // Detour slides in the plane and does not fit the result's height to the surface, so the
        // height is read from the last polygon visited. If that fails, the value from the slide
        // stays.
        float height = result[1];
        if (visitedCount > 0) {
            data->query->getPolyHeight(visited[visitedCount - 1], result, &height);
        }
        const Vector3 reached{result[0], height, result[2]};
        // A walk never ends farther away than it was long; where polygons meet in one point
        // Detour can slide off, and the walk is then refused.
        const Vector3 flatStep{to.x - from.x, 0, to.z - from.z};
        // Heights are left out of both lengths, so going up a slope does not count as extra
        // distance. A step of 0.1 m may end up to 0.12 m away; beyond that the start is returned.
        const Vector3 flatReach{reached.x - from.x, 0, reached.z - from.z};
        return flatReach.Magnitude() <= flatStep.Magnitude() + 0.02f ? reached : from;
    }

    void Triangulate(NavigationSource& triangulation) override {
        for (const auto& [handle, data] : _data) {
            if (data->mesh == nullptr) {
                continue;
            }
            // The const reference matters: Detour makes only the const overload of getTile public.
            const dtNavMesh& mesh = *data->mesh;
            for (int i = 0; i < mesh.getMaxTiles(); ++i) {
                const dtMeshTile* tile = mesh.getTile(i);
                // The mesh has a fixed number of tile slots, and an unused one has no header.
                if (tile == nullptr || tile->header == nullptr) {
                    continue;
                }
                for (int p = 0; p < tile->header->polyCount; ++p) {
                    const dtPoly& poly = tile->polys[p];
                    // Such a polygon is a link between two points and has no surface.
                    if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                        continue;
                    }
                    // Each convex polygon as a fan of triangles from its first corner.
                    const int first = static_cast<int>(triangulation.vertices.size());
                    for (int v = 0; v < poly.vertCount; ++v) {
                        const float* corner = &tile->verts[poly.verts[v] * 3];
                        triangulation.vertices.push_back({corner[0], corner[1], corner[2]});
                    }
                    // A polygon with five corners gives (0, 1, 2), (0, 2, 3) and (0, 3, 4), each
                    // offset by first; n corners make n - 2 triangles, each with its own area
                    // entry.
                    for (int v = 2; v < poly.vertCount; ++v) {
                        triangulation.triangles.insert(triangulation.triangles.end(),
                                                       {first, first + v - 1, first + v});
                        triangulation.areas.push_back(poly.getArea() - 1);
                    }
                }
            }
        }
    }

    // The box is noted in _obstacles for later builds and cut from the present data at once.
    // Settling before the return means that the next query already sees the hole.
    int AddObstacle(const Vector3& center, const Vector3& halfExtents) override {
        const int handle = ++_nextHandle;
        _obstacles[handle] = {center, halfExtents};
        for (auto& [id, data] : _data) {
            AddObstacleTo(*data, handle, _obstacles[handle]);
            Settle(*data);
        }
        return handle;
    }

    void RemoveObstacle(int obstacle) override {
        // Dropped from the common list first, so that no later build carves it again.
        _obstacles.erase(obstacle);
        for (auto& [id, data] : _data) {
            auto it = data->obstacles.find(obstacle);
            // A data has no entry when it has no mesh or its cache refused the obstacle; then
            // there is nothing to restore.
            if (it != data->obstacles.end()) {
                data->cache->removeObstacle(it->second);
                data->obstacles.erase(it);
                // removeObstacle only queues a request. The surface comes back when Settle has
                // rebuilt the tiles.
                Settle(*data);
            }
        }
    }

private:
    struct ObstacleBox {
        Vector3 center;
        Vector3 halfExtents;
    };

    // The data and polygon under a point, searching a small box around it.
    bool Locate(const Vector3& point, const dtQueryFilter& filter, Data*& found, dtPolyRef& ref,
                float* nearest) {
        float bestDistance = std::numeric_limits<float>::infinity();
        const float center[3] = {point.x, point.y, point.z};
        const float half[3] = {1, 2, 1};
        for (auto& [handle, data] : _data) {
            if (data->query == nullptr) {
                continue;
            }
            dtPolyRef candidate = 0;
            float point3[3];
            if (dtStatusFailed(
                    data->query->findNearestPoly(center, half, &filter, &candidate, point3))
                || candidate == 0) {
                continue;
            }
            const float distance = dtVdistSqr(center, point3);
            if (distance < bestDistance) {
                bestDistance = distance;
                found = data.get();
                ref = candidate;
                std::memcpy(nearest, point3, sizeof(float) * 3);
            }
        }
        // The result rests on found being null on entry, as both callers set it. The reference and
        // the nearest point are written only when something was found.
        return found != nullptr;
    }

    static void AddObstacleTo(Data& data, int handle, const ObstacleBox& box) {
        if (data.cache == nullptr) {
            return;
        }
        // Detour wants corners: centre (10, 0, 0) with half size (1, 1, 10) becomes (9, -1, -10)
        // to (11, 1, 10).
        const Vector3 min = box.center - box.halfExtents;
        const Vector3 max = box.center + box.halfExtents;
        const float bmin[3] = {min.x, min.y, min.z};
        const float bmax[3] = {max.x, max.y, max.z};
        dtObstacleRef ref = 0;
        // This only queues the request, so callers must run Settle afterwards. The reference is
        // kept on success alone, since RemoveObstacle hands it back to the cache.
        if (dtStatusSucceed(data.cache->addBoxObstacle(bmin, bmax, &ref))) {
            data.obstacles[handle] = ref;
        }
    }

    // Runs the tile cache until every obstacle request has rebuilt its tiles.
    static void Settle(Data& data) {
        if (data.cache == nullptr) {
            return;
        }
        bool upToDate = false;
        // One update rebuilds at most one tile, so an obstacle touching four tiles takes four
        // rounds. The round limit keeps the loop finite if the cache never reports that it is up
        // to date.
        for (int round = 0; round < 1000 && !upToDate; ++round) {
            data.cache->update(0, data.mesh.get(), &upToDate);
        }
    }

    // Works in a fixed order: bounds and flat arrays, the voxel settings, the tile cache, the mesh
    // and its query, then the tiles one by one. The cache and mesh must be ready before the first
    // tile, because tiles are added to both.
    static void BuildData(Data& data, const NavigationSource& source,
                          const NavigationBuildSettings& settings) {
        // The source bounds.
        float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::max()};
        // The bounds start inside out, so the first vertex sets both ends.
        float bmax[3] = {-bmin[0], -bmin[1], -bmin[2]};
        std::vector<float> vertices;
        vertices.reserve(source.vertices.size() * 3);
        for (const Vector3& v : source.vertices) {
            const float p[3] = {v.x, v.y, v.z};
            dtVmin(bmin, p);
            dtVmax(bmax, p);
            vertices.insert(vertices.end(), {v.x, v.y, v.z});
        }
        std::vector<unsigned char> areas;
        areas.reserve(source.areas.size());
        for (int area : source.areas) {
            areas.push_back(RecastArea(area));
        }
        const int vertexCount = static_cast<int>(source.vertices.size());
        const int triangleCount = static_cast<int>(source.triangles.size() / 3);

        rcConfig config{};
        config.cs = settings.voxelSize;
        // Cells are half as high as they are wide; with the default voxel size that is about 0.167
        // across and 0.083 up.
        config.ch = settings.voxelSize / 2;
        config.walkableSlopeAngle = settings.agentSlope;
        // Height and radius are rounded up and climb down, so the grid never gives an agent less
        // room or a higher step than asked for. The defaults come to 24 cells of height, 9 of
        // climb and 3 of radius.
        config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
        config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
        config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
        config.maxEdgeLen = static_cast<int>(12 / config.cs);
        config.maxSimplificationError = 1.3f;
        config.minRegionArea = 8 * 8;
        config.mergeRegionArea = 20 * 20;
        config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        config.tileSize = settings.tileSize;
        // Each tile is rasterised with a margin of its neighbours' ground. Without it the erosion
        // by the agent's radius would treat every tile edge as a wall and leave gaps at the seams.
        // The default radius gives 6 cells, so the grid is 256 + 12 = 268 wide.
        config.borderSize = config.walkableRadius + 3;
        config.width = config.tileSize + config.borderSize * 2;
        config.height = config.tileSize + config.borderSize * 2;
        config.detailSampleDist = config.cs * 6;
        config.detailSampleMaxError = config.ch;

        int gridWidth = 0;
        int gridHeight = 0;
        rcCalcGridSize(bmin, bmax, config.cs, &gridWidth, &gridHeight);
        // Division rounding up: 300 cells with tiles of 256 need two tiles.
        const int tileWidth = (gridWidth + config.tileSize - 1) / config.tileSize;
        const int tileHeight = (gridHeight + config.tileSize - 1) / config.tileSize;
        const float tileSpan = static_cast<float>(config.tileSize) * config.cs;

        dtTileCacheParams cacheParams{};
        dtVcopy(cacheParams.orig, bmin);
        cacheParams.cs = config.cs;
        cacheParams.ch = config.ch;
        cacheParams.width = config.tileSize;
        cacheParams.height = config.tileSize;
        // The cache takes these three in metres, unlike the cell counts in config.
        cacheParams.walkableHeight = settings.agentHeight;
        cacheParams.walkableRadius = settings.agentRadius;
        cacheParams.walkableClimb = settings.agentClimb;
        cacheParams.maxSimplificationError = config.maxSimplificationError;
        // A grid of 2 by 2 tiles reserves room for 32 layers.
        cacheParams.maxTiles = tileWidth * tileHeight * kMaxLayersPerTile;
        cacheParams.maxObstacles = kMaxObstacles;

        data.allocator = std::make_unique<dtTileCacheAlloc>();
        data.compressor = std::make_unique<Uncompressed>();
        data.flags = std::make_unique<AreaFlags>();
        data.cache.reset(dtAllocTileCache());
        if (dtStatusFailed(data.cache->init(&cacheParams, data.allocator.get(),
                                            data.compressor.get(), data.flags.get()))) {
            throw Runtime::InvalidOperationException("The navigation tile cache could not start.");
        }

        dtNavMeshParams meshParams{};
        // Origin and tile span equal those of the cache, so that tile (tx, ty) is the same place
        // in both.
        dtVcopy(meshParams.orig, bmin);
        meshParams.tileWidth = tileSpan;
        meshParams.tileHeight = tileSpan;
        // A 32-bit polygon reference is shared by tile index, polygon index and a salt, for which
        // Detour demands at least 10 bits; that leaves 22 for the other two. For 32 tiles, 5 bits
        // go to tiles and 17 to polygons, up to 131072 in each. At the cap of 14 bits a tile can
        // hold 256 polygons.
        const int tileBits =
            std::min(static_cast<int>(std::ceil(std::log2(std::max(1, cacheParams.maxTiles)))), 14);
        meshParams.maxTiles = 1 << tileBits;
        meshParams.maxPolys = 1 << (22 - tileBits);
        data.mesh.reset(dtAllocNavMesh());
        if (dtStatusFailed(data.mesh->init(&meshParams))) {
            throw Runtime::InvalidOperationException("The navigation mesh could not start.");
        }
        data.query.reset(dtAllocNavMeshQuery());
        // The query attaches to the mesh, so the mesh must have been initialised before.
        data.query->init(data.mesh.get(), kQueryNodes);

        // False turns off Recast's log and timers.
        rcContext context(false);
        for (int ty = 0; ty < tileHeight; ++ty) {
            for (int tx = 0; tx < tileWidth; ++tx) {
                rcConfig tile = config;
                // The tile's own square widened by the border on all four sides. With the defaults
                // a tile spans about 42.7 m and the border 1 m, so neighbouring tiles overlap by 2
                // m.
                tile.bmin[0] = bmin[0] + static_cast<float>(tx) * tileSpan
                               - static_cast<float>(config.borderSize) * config.cs;
                tile.bmin[1] = bmin[1];
                tile.bmin[2] = bmin[2] + static_cast<float>(ty) * tileSpan
                               - static_cast<float>(config.borderSize) * config.cs;
                tile.bmax[0] = bmin[0] + static_cast<float>(tx + 1) * tileSpan
                               + static_cast<float>(config.borderSize) * config.cs;
                tile.bmax[1] = bmax[1];
                tile.bmax[2] = bmin[2] + static_cast<float>(ty + 1) * tileSpan
                               + static_cast<float>(config.borderSize) * config.cs;
                BuildTile(data, context, tile, tx, ty, vertices.data(), vertexCount,
                          source.triangles.data(), areas, triangleCount);
                // Turns the layers that BuildTile has just added into mesh tiles, so it must come
                // after it. A square without layers adds nothing.
                data.cache->buildNavMeshTilesAt(tx, ty, data.mesh.get());
            }
        }
    }

    // Takes the triangles through Recast's stages, from voxels to open space to flat layers, and
    // stores the layers in the cache. If a stage fails, the function returns and the square stays
    // without a surface; the other tiles are not affected.
    static void BuildTile(Data& data, rcContext& context, const rcConfig& config, int tx, int ty,
                          const float* vertices, int vertexCount, const int* triangles,
                          const std::vector<unsigned char>& sourceAreas, int triangleCount) {
        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                 config.bmax, config.cs, config.ch)) {
            return;
        }
        // A copy for each tile, because the next call overwrites the area of triangles that are
        // too steep, and the source list is shared by all tiles. Triangles within the slope keep
        // their areas.
        std::vector<unsigned char> areas = sourceAreas;
        rcClearUnwalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                                   triangles, triangleCount, areas.data());
        rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(),
                             triangleCount, *solid, config.walkableClimb);
        // The order matters. The first filter makes low bumps within the climb walkable, the
        // second then removes spans beside a drop, and the third removes those without headroom.
        // Run later, the first could bring back spans the ledge filter had removed.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
        std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
        // The compact field describes the open space above the floors. Erosion then takes a strip
        // of the agent's radius off each edge, so that queries can treat the agent as a point.
        if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                       *solid, *compact)
            || !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
            return;
        }
        std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(
            rcAllocHeightfieldLayerSet());
        // A cache layer is a flat grid with one height per cell, so floors that overlap must be
        // split into several. The border is cut off here, having served its purpose.
        if (!rcBuildHeightfieldLayers(&context, *compact, config.borderSize, config.walkableHeight,
                                      *layers)) {
            return;
        }
        for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = ty;
            // Layers of one square share tx and ty; this index tells them apart, and the cache
            // refuses a second layer at the same place.
            header.tlayer = i;
            dtVcopy(header.bmin, layer.bmin);
            dtVcopy(header.bmax, layer.bmax);
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* tileData = nullptr;
            int tileSize = 0;
            if (dtStatusFailed(dtBuildTileCacheLayer(data.compressor.get(), &header, layer.heights,
                                                     layer.areas, layer.cons, &tileData,
                                                     &tileSize))) {
                // A layer that cannot be packed is left out alone; the square's other layers are
                // still added.
                continue;
            }
            if (dtStatusFailed(data.cache->addTile(tileData, tileSize, DT_COMPRESSEDTILE_FREE_DATA,
                                                   nullptr))) {
                // With the free-data flag the cache owns the buffer once addTile succeeds. After a
                // failure it is still ours and would leak without this call.
                dtFree(tileData);
            }
        }
    }

    std::map<int, std::unique_ptr<Data>> _data;
    // The full list of obstacles, from which Build carves new data; each Data holds only the
    // references of its own cache.
    std::map<int, ObstacleBox> _obstacles;
    // Counts up before use for builds and obstacles alike, so handles start at 1 and none is given
    // out twice.
    int _nextHandle = 0;
};

}  // namespace

std::unique_ptr<NavigationBackend> MakeRecastNavigation() {
    return std::make_unique<RecastNavigation>();
}

}  // namespace Engine
