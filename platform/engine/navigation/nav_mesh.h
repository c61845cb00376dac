#pragma once

// The navigation mesh, for game code: the area table, area costs, sampling and path queries over
// the data that the enabled navigation surfaces have built.
//
// The areas are "Walkable" 0, "Not Walkable" 1 (never walkable), "Jump" 2, "Water" 3 and
// "EnemyGround" 4; an area mask has bit n for area n (AllAreas is every bit). Queries are
// answered at once, from the data and the carving obstacles as they are now.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/vector3.h"

namespace Engine {

enum class NavMeshPathStatus {
    PathComplete = 0,
    PathPartial = 1,
    PathInvalid = 2,
};

class NavMeshPath {
public:
    // The points where the path turns, from the start to its end.
    const std::vector<Vector3>& Corners() const { return _corners; }

    NavMeshPathStatus Status() const { return _status; }

    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;

    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

// The walkable surface as triangles: three vertex indices per triangle, one area each.
struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    // The mask of the area the point is on.
    int mask = 0;
};

class NavMesh {
public:
    NavMesh() = delete;

    // Makes the navigation components known to scene and prefab files (component_types.h).
    static void RegisterComponentTypes();

    static constexpr int AllAreas = -1;

    // The area's index, or -1 for a name that is no area.
    static int GetAreaFromName(std::string_view name);
    static std::string_view AreaName(int area);

    // 1 for every area unless set; at least 1 (an argument error otherwise).
    static float GetAreaCost(int area);
    static void SetAreaCost(int area, float cost);

    // The nearest point on the areas of the mask within `maxDistance`, or none.
    [[nodiscard]] static std::optional<NavMeshHit> SamplePosition(const Vector3& sourcePosition,
                                                                  float maxDistance, int areaMask);

    // The path between two points near the surface (within 1 m across and 2 m up or down).
    // Returns false, with an invalid path, when either point is not near it.
    static NavMeshTriangulation CalculateTriangulation();

    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                              NavMeshPath& path);
};

}  // namespace Engine
