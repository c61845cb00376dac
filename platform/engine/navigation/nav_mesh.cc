/*
 * Answers navigation queries by passing them to a replaceable backend and adding the rules around
 * it: area names, costs, distance limits and result masks. The backend, the area costs and a
 * generation number live in one process-wide state. The backend is made on first use unless one
 * was installed before, and replacing it or resetting the process changes the generation, so
 * handles from the old one can be told apart.
 */
#include "platform/engine/navigation/nav_mesh.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/navigation/nav_mesh_modifier.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/navigation_world.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

// The position in this array is the area number, so reordering the names would change what stored
// numbers and masks mean.
constexpr std::array<std::string_view, 5> kAreaNames = {"Walkable", "Not Walkable", "Jump", "Water",
                                                        "EnemyGround"};

struct State {
    std::unique_ptr<NavigationBackend> backend;
    NavigationAreaCosts costs;
    int generation;

    // Each area starts at cost 1, the lowest that SetAreaCost accepts.
    State() : generation(NextGeneration()) { costs.fill(1.0f); }

    // Never repeated, not even across resets, so that no stale handle passes for a new one.
    static int NextGeneration() {
        // Kept outside the members, since a reset replaces the whole State and would start a
        // member counter again.
        static int next = 0;
        return ++next;
    }
};

State& GetState() {
    static State state;
    return state;
}

// Drops the backend and the changed costs and takes a new generation; the next query makes a
// default backend.
RUNTIME_PROCESS_RESET(Engine, [] { GetState() = State(); });

void CheckArea(int area) {
    // 32 areas are allowed, one per bit of an int mask, though only the first five have names.
    if (area < 0 || area >= 32) {
        throw Runtime::ArgumentOutOfRangeException("area");
    }
}

}  // namespace

namespace Navigation {

NavigationBackend& Backend() {
    State& state = GetState();
    if (state.backend == nullptr) {
        state.backend = MakeRecastNavigation();
    }
    return *state.backend;
}

int Generation() {
    return GetState().generation;
}

const NavigationAreaCosts& AreaCosts() {
    return GetState().costs;
}

}  // namespace Navigation

void UseNavigationBackend(std::unique_ptr<NavigationBackend> backend) {
    State& state = GetState();
    // Passing null is allowed: the next call to Backend() then makes the default one. The area
    // costs stay as they were.
    state.backend = std::move(backend);
    state.generation = State::NextGeneration();
}

void NavMesh::RegisterComponentTypes() {
    ComponentTypes::Register<NavMeshSurface>();
    ComponentTypes::Register<NavMeshModifier>();
    ComponentTypes::Register<NavMeshAgent>();
    ComponentTypes::Register<NavMeshObstacle>();
}

int NavMesh::GetAreaFromName(std::string_view name) {
    for (std::size_t area = 0; area < kAreaNames.size(); ++area) {
        if (kAreaNames[area] == name) {
            return static_cast<int>(area);
        }
    }
    return -1;
}

std::string_view NavMesh::AreaName(int area) {
    return area >= 0 && area < static_cast<int>(kAreaNames.size())
               ? kAreaNames[static_cast<std::size_t>(area)]
               : std::string_view();
}

float NavMesh::GetAreaCost(int area) {
    CheckArea(area);
    return GetState().costs[static_cast<std::size_t>(area)];
}

void NavMesh::SetAreaCost(int area, float cost) {
    CheckArea(area);
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(cost >= 1.0f)) {
        throw Runtime::ArgumentOutOfRangeException("cost");
    }
    GetState().costs[static_cast<std::size_t>(area)] = cost;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& sourcePosition, float maxDistance,
                                                  int areaMask) {
    // The negated test turns away NaN as well as negative distances.
    if (!(maxDistance >= 0)) {
        return std::nullopt;
    }
    auto location = Navigation::Backend().Nearest(
        sourcePosition, {maxDistance, maxDistance, maxDistance}, areaMask);
    if (!location) {
        return std::nullopt;
    }
    const float distance = Vector3::Distance(location->position, sourcePosition);
    // The backend is given a reach for each axis, so a point 0.8 off on two axes could come back
    // for a maxDistance of 1 although it is 1.13 away. The straight-line distance decides.
    if (distance > maxDistance) {
        return std::nullopt;
    }
    // The hit carries a mask, not an area number: area 3 gives 8.
    return NavMeshHit{location->position, distance, 1 << location->area};
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    NavigationSource triangles;
    Navigation::Backend().Triangulate(triangles);
    return {std::move(triangles.vertices), std::move(triangles.triangles),
            std::move(triangles.areas)};
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                            NavMeshPath& path) {
    // The backend places both ends on the surface (within 1 m across and 2 m up or down).
    path._status = Navigation::Backend().FindPath(source, target, areaMask, Navigation::AreaCosts(),
                                                  path._corners);
    if (path._status == NavMeshPathStatus::PathInvalid) {
        // The backend writes straight into the caller's path, so corners left from a failed search
        // are removed here.
        path._corners.clear();
    }
    return path._status != NavMeshPathStatus::PathInvalid;
}

}  // namespace Engine
