/*
 * Answers navigation queries straight from the stored source triangles, without building a mesh.
 * Build filters the triangles by area and slope and stores them under a handle; Nearest scans them
 * all, leaving out points inside obstacles. Paths and moves both go through Walk, which advances
 * in short strides and asks Nearest, through Ground, for footing at each one. Obstacles are
 * therefore looked up at query time, and adding or removing one needs no rebuild.
 */
#include "platform/engine/navigation/planar_navigation.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh.h"

namespace Engine {

namespace {

// Steps of a straight walk, in metres.
constexpr float kStride = 0.05f;

struct Triangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;
    int area;
};

struct Obstacle {
    Vector3 center;
    Vector3 halfExtents;
};

// The nearest point of the triangle to `p` in the ground plane, at the triangle's height there;
// none when `p` is not above or below the triangle.
std::optional<Vector3> Under(const Triangle& t, const Vector3& p) {
    // Barycentric weights in the xz plane; d is twice the signed area, and its sign cancels in the
    // divisions, so either winding works. With a (0, 0, 0), b (0, 0, 2), c (2, 2, 0) and p at x
    // 0.5, z 0.5, d is -4 and the weights are 0.5, 0.25 and 0.25, giving height 0.5. Upright
    // triangles have no area here and are left to the edge search.
    const float d = (t.b.z - t.c.z) * (t.a.x - t.c.x) + (t.c.x - t.b.x) * (t.a.z - t.c.z);
    if (std::fabs(d) < 1e-12f) {
        return std::nullopt;
    }
    const float u = ((t.b.z - t.c.z) * (p.x - t.c.x) + (t.c.x - t.b.x) * (p.z - t.c.z)) / d;
    const float v = ((t.c.z - t.a.z) * (p.x - t.c.x) + (t.a.x - t.c.x) * (p.z - t.c.z)) / d;
    const float w = 1 - u - v;
    // Slightly below zero, so that rounding does not lose a point on an edge shared by two
    // triangles.
    constexpr float kEdge = -1e-5f;
    if (u < kEdge || v < kEdge || w < kEdge) {
        return std::nullopt;
    }
    return Vector3{p.x, u * t.a.y + v * t.b.y + w * t.c.y, p.z};
}

// The nearest point of the segment (a, b) to p.
Vector3 OnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length = ab.SqrMagnitude();
    // Clamping keeps the point between the ends; a segment of no length yields a.
    const float t = length > 0 ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / length) : 0.0f;
    return a + ab * t;
}

Vector3 NearestOnTriangle(const Triangle& t, const Vector3& p) {
    // A point over or under the triangle is projected straight down or up, even on a slope. Only
    // points beside it are measured against the three edges.
    if (auto under = Under(t, p)) {
        return *under;
    }
    Vector3 best = OnSegment(p, t.a, t.b);
    for (const Vector3& candidate : {OnSegment(p, t.b, t.c), OnSegment(p, t.c, t.a)}) {
        if ((candidate - p).SqrMagnitude() < (best - p).SqrMagnitude()) {
            best = candidate;
        }
    }
    return best;
}

class PlanarNavigation final : public NavigationBackend {
public:
    int Build(const NavigationSource& source, const NavigationBuildSettings& settings) override {
        std::vector<Triangle> walkable;
        // The slope limit as the least upward part of a unit normal: 45 degrees gives about 0.707.
        // Downward faces have a negative y and fail too.
        const float minUp = std::cos(settings.agentSlope * Mathf::Deg2Rad);
        for (std::size_t i = 0; i + 2 < source.triangles.size(); i += 3) {
            const int area = source.areas[i / 3];
            if (area == 1) {  // "Not Walkable"
                continue;
            }
            Triangle t{source.vertices[static_cast<std::size_t>(source.triangles[i])],
                       source.vertices[static_cast<std::size_t>(source.triangles[i + 1])],
                       source.vertices[static_cast<std::size_t>(source.triangles[i + 2])], area};
            // The front of (a, b, c) is the side of (b - a) x (c - a): clockwise seen from it.
            const Vector3 normal = Vector3::Cross(t.b - t.a, t.c - t.a).Normalized();
            if (normal.y >= minUp) {
                walkable.push_back(t);
            }
        }
        _data[++_nextHandle] = std::move(walkable);
        // One climb serves all data, so the latest build decides it.
        _climb = settings.agentClimb;
        return _nextHandle;
    }

    void Remove(int data) override { _data.erase(data); }

    std::optional<Location> Nearest(const Vector3& point, const Vector3& extents,
                                    int areaMask) override {
        std::optional<Location> best;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& [handle, triangles] : _data) {
            for (const Triangle& t : triangles) {
                if ((areaMask & (1 << t.area)) == 0) {
                    continue;
                }
                const Vector3 candidate = NearestOnTriangle(t, point);
                const Vector3 offset = candidate - point;
                // The reach is a box tested per axis, not a sphere. A triangle whose nearest point
                // is inside an obstacle is passed over whole; no other point on it is tried.
                if (std::fabs(offset.x) > extents.x || std::fabs(offset.y) > extents.y
                    || std::fabs(offset.z) > extents.z || Blocked(candidate)) {
                    continue;
                }
                const float distance = offset.SqrMagnitude();
                // On a tie the first one found stays: the lowest handle, then the earliest
                // triangle.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = Location{candidate, t.area};
                }
            }
        }
        return best;
    }

    NavMeshPathStatus FindPath(const Vector3& from, const Vector3& to, int areaMask,
                               const NavigationAreaCosts&, std::vector<Vector3>& corners) override {
        corners.clear();
        const Vector3 near{1, 2, 1};
        const auto start = Nearest(from, near, areaMask);
        const auto goal = Nearest(to, near, areaMask);
        if (!start || !goal) {
            return NavMeshPathStatus::PathInvalid;
        }
        const Vector3 end = Walk(start->position, goal->position, areaMask);
        corners.push_back(start->position);
        corners.push_back(end);
        // Arriving within one stride counts as complete. Both outcomes give exactly two corners,
        // which coincide when the walk cannot leave its start; an invalid path gives none.
        return Vector3::Distance(end, goal->position) <= kStride ? NavMeshPathStatus::PathComplete
                                                                 : NavMeshPathStatus::PathPartial;
    }

    Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to, int areaMask) override {
        return Walk(from, to, areaMask);
    }

    void Triangulate(NavigationSource& triangulation) override {
        for (const auto& [handle, triangles] : _data) {
            for (const Triangle& t : triangles) {
                // Vertices are not shared between triangles. Indices start at the current size
                // because the caller's lists may already hold entries.
                const int first = static_cast<int>(triangulation.vertices.size());
                triangulation.vertices.insert(triangulation.vertices.end(), {t.a, t.b, t.c});
                triangulation.triangles.insert(triangulation.triangles.end(),
                                               {first, first + 1, first + 2});
                triangulation.areas.push_back(t.area);
            }
        }
    }

    int AddObstacle(const Vector3& center, const Vector3& halfExtents) override {
        // Builds and obstacles draw from the same counter, so no handle stands for both.
        _obstacles[++_nextHandle] = {center, halfExtents};
        return _nextHandle;
    }

    void RemoveObstacle(int obstacle) override { _obstacles.erase(obstacle); }

private:
    bool Blocked(const Vector3& point) const {
        for (const auto& [handle, obstacle] : _obstacles) {
            const Vector3 local = point - obstacle.center;
            if (std::fabs(local.x) <= obstacle.halfExtents.x
                && std::fabs(local.y) <= obstacle.halfExtents.y
                && std::fabs(local.z) <= obstacle.halfExtents.z) {
                return true;
            }
        }
        return false;
    }

    // The ground under a point, within a step up or down.
    std::optional<Vector3> Ground(const Vector3& point, int areaMask) {
        // The tiny sideways reach accepts only ground directly at the point, while the climb
        // bounds how far it may lie above or below.
        auto location = Nearest(point, {1e-3f, _climb, 1e-3f}, areaMask);
        return location ? std::optional(location->position) : std::nullopt;
    }

    // The straight walk from `from` towards `to`, as far as the ground carries.
    Vector3 Walk(const Vector3& from, const Vector3& to, int areaMask) {
        Vector3 reached = from;
        const Vector3 flat{to.x - from.x, 0, to.z - from.z};
        // At least one step, so that a walk without horizontal length still checks its ground, and
        // the division below never meets zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(flat.Magnitude() / kStride)));
        for (int step = 1; step <= steps; ++step) {
            const Vector3 next = Vector3::Lerp(from, to, static_cast<float>(step) / steps);
            // The height comes from the last footing, not from the straight line, so the walk
            // follows slopes and steps. From the ground at 0 to the water at -0.5 is within a
            // climb of 0.75; a drop of 1 would end the walk.
            auto ground = Ground({next.x, reached.y, next.z}, areaMask);
            if (!ground) {
                break;
            }
            reached = *ground;
        }
        return reached;
    }

    std::map<int, std::vector<Triangle>> _data;
    std::map<int, Obstacle> _obstacles;
    int _nextHandle = 0;
    float _climb = 0.75f;
};

}  // namespace

std::unique_ptr<NavigationBackend> MakePlanarNavigation() {
    return std::make_unique<PlanarNavigation>();
}

}  // namespace Engine
