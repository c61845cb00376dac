#pragma once

// What the navigation components and Engine::NavMesh need from a navigation-mesh library: build
// walkable data from triangles with areas, find the nearest walkable point, find paths, move
// along the surface, carve obstacles out. Two implementations share this interface: Recast and
// Detour for the game (recast_navigation.cc, the default) and a planar one for unit tests
// (planar_navigation.h), so that only a few tests build real meshes.
//
// Areas are indices 0 to 31 (NavMesh's area table); an area mask has bit n for area n.
// Positions are in world space.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/vector3.h"

namespace Engine {

enum class NavMeshPathStatus;

// Triangles to build from, each with its area.
struct NavigationSource {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<int> areas;      // one area per triangle
};

struct NavigationBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;  // the highest step an agent walks up
    float agentSlope = 45.0f;  // the steepest walkable slope, degrees
    float voxelSize = 0.5f / 3;
    int tileSize = 256;  // in voxels
};

// The cost of walking one metre on each area.
using NavigationAreaCosts = std::array<float, 32>;

class NavigationBackend {
public:
    virtual ~NavigationBackend() = default;

    // Builds walkable data from the source and returns its handle.
    virtual int Build(const NavigationSource& source, const NavigationBuildSettings& settings) = 0;
    virtual void Remove(int data) = 0;

    // The walkable point nearest to `point` within the box of half size `extents`, with its area.
    struct Location {
        Vector3 position;
        int area = 0;
    };

    virtual std::optional<Location> Nearest(const Vector3& point, const Vector3& extents,
                                            int areaMask) = 0;

    // The corners of the cheapest path between the surface points nearest to `from` and `to`
    // (within 1 m across and 2 m up or down; the path is invalid when either has none). A
    // partial path ends at the reachable point nearest to `to`.
    virtual NavMeshPathStatus FindPath(const Vector3& from, const Vector3& to, int areaMask,
                                       const NavigationAreaCosts& costs,
                                       std::vector<Vector3>& corners) = 0;

    // Where a walk on the surface from `from` (on it) towards `to` ends: at `to`'s place on the
    // surface, or where an edge stops it.
    virtual Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to, int areaMask) = 0;

    // The walkable surface of every data as triangles (appended to `triangulation`), each with
    // its area.
    virtual void Triangulate(NavigationSource& triangulation) = 0;

    // An axis-aligned box cut out of every data's walkable surface until removed.
    virtual int AddObstacle(const Vector3& center, const Vector3& halfExtents) = 0;
    virtual void RemoveObstacle(int obstacle) = 0;
};

// The Recast and Detour implementation.
std::unique_ptr<NavigationBackend> MakeRecastNavigation();

// Replaces the implementation behind the navigation components and NavMesh; data built with the
// old one is dropped (surfaces report no data). Tests install the planar one.
void UseNavigationBackend(std::unique_ptr<NavigationBackend> backend);

}  // namespace Engine
