// Real navigation meshes built with Recast and queried with Detour.

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/navigation_test_support.h"
#include "platform/engine/scene_object.h"

namespace Engine {
namespace {

using Testing::kWalkable;
using Testing::kWater;

// Adds up the straight segments between neighbouring corners; an empty path or a single corner
// gives 0, as the loop starts at the second corner.
float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

// A ground 40 m square (top at 0), a wall 3 m high along z from -20 to 10 at x 0, and a pool of
// water at x 5 to 15, z -15 to -5.
class RecastNavigationTest : public ::testing::Test, public Testing::NavigationTest {
protected:
    // The boxes must stand before BuildNavMesh at the end. The pool's top at 0.05 lies just above
    // the ground's at 0, so water is the upper surface there. The last argument 3 is an area
    // index, as the triangulation reports it, whereas queries take masks such as kWater.
    RecastNavigationTest() {
        Box("Ground", {-20, -1, -20}, {20, 0, 20});
        Box("Wall", {-0.3f, 0, -20}, {0.3f, 3, 10});
        Box("Pool", {5, -1, -15}, {15, 0.05f, -5}, 3);
        _surface->SetOverrideTileSize(true);
        _surface->SetTileSize(32);
        _surface->BuildNavMesh();
    }
};

TEST_F(RecastNavigationTest, PathsGoRoundWallsAndSamplesKeepToTheirAreas) {
    NavMeshPath path;
    // The wall starts at the ground's edge at z -20, so the only way across x 0 is past its other
    // end at z 10.
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, -10}, {10, 0, -18}, kWalkable, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_GT(std::max_element(corners.begin(), corners.end(),
                               [](const Vector3& a, const Vector3& b) { return a.z < b.z; })
                  ->z,
              10.0f);
    // The direct line is about 21.5 m; by way of (0, 10) it is about 22.4 + 29.7 = 52 m, so 40
    // tells the detour from a path through the wall.
    EXPECT_GT(Length(corners), 40.0f);
    Testing::ExpectNear(corners.back(), {10, 0, -18}, "ends at the target", 0.2f);

    auto water = NavMesh::SamplePosition({10, 1, -10}, 2, kWater);
    ASSERT_TRUE(water.has_value());
    EXPECT_EQ(water->mask, kWater);
    EXPECT_NEAR(water->position.y, 0.05f, 0.1f);
    // Walkers find the pool's shore, not its water.
    auto shore = NavMesh::SamplePosition({10, 0, -10}, 6, kWalkable);
    ASSERT_TRUE(shore.has_value());
    // The query point is the pool's centre, 5 m from each edge: the radius of 6 reaches the shore,
    // and 4.5 leaves half a metre for the mesh's coarseness.
    EXPECT_GT(shore->distance, 4.5f);
    // Nothing on top of the wall, which is narrower than an agent.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 3, -5}, 0.5f, NavMesh::AllAreas).has_value());
}

TEST_F(RecastNavigationTest, TheTriangulationCoversTheGroundAndThePoolWithTheirAreas) {
    const NavMeshTriangulation triangulation = NavMesh::CalculateTriangulation();
    // Each triangle has three indices and one area; the loop below relies on this when it reads
    // indices[t * 3 + corner].
    ASSERT_EQ(triangulation.indices.size(), triangulation.areas.size() * 3);
    EXPECT_NE(std::find(triangulation.areas.begin(), triangulation.areas.end(), 0),
              triangulation.areas.end());
    for (std::size_t t = 0; t < triangulation.areas.size(); ++t) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto index = static_cast<std::size_t>(triangulation.indices[t * 3 + corner]);
            ASSERT_LT(index, triangulation.vertices.size());
            if (triangulation.areas[t] == 3) {  // water lies in the pool
                EXPECT_GE(triangulation.vertices[index].x, 4.5f);
                EXPECT_LE(triangulation.vertices[index].z, -4.5f);
            }
        }
    }
    // Without this check the loop above would also pass on a mesh with no water triangles.
    EXPECT_NE(std::find(triangulation.areas.begin(), triangulation.areas.end(), 3),
              triangulation.areas.end());
}

TEST_F(RecastNavigationTest, CarvingObstaclesCloseTheWayUntilRemoved) {
    NavMeshPath path;
    // At z 15 the line runs clear of the wall's end, so the path has just its start and its end.
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 15}, {10, 0, 15}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Corners().size(), 2u);

    auto gate = SceneObject::Create("Gate");
    gate->Transform().SetPosition({0, 1, 15});
    auto obstacle = gate->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    // Centred on z 15, a length of 12 spans z 9 to 21, overlapping the wall's end at 10 and the
    // ground's edge at 20, which leaves no gap.
    obstacle->SetSize({2, 2, 12});
    obstacle->SetCarveOnlyStationary(false);
    obstacle->SetCarving(true);
    StepFrame(0.1f);
    ASSERT_TRUE(obstacle->IsCarving());
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 15}, {10, 0, 15}, NavMesh::AllAreas, path));
    // A blocked target still gives a usable path: the call succeeds, but the corners end on the
    // near side of the wall.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.Corners().back().x, 0.0f);

    // No frame is stepped before the next query, so disabling alone has to reopen the way.
    obstacle->SetEnabled(false);
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 15}, {10, 0, 15}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
}

TEST_F(RecastNavigationTest, AnAgentWalksRoundTheWallAndMovesStopAtIt) {
    auto walker = SceneObject::Create("Walker");
    walker->Transform().SetPosition({-10, 0, -10});
    auto agent = walker->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({10, 0, -18}));
    // 400 steps of 0.05 s are 20 s of game time for a walk of some 52 m.
    StepFrames(400, 0.05f);
    Testing::ExpectNear(walker->Transform().Position(), {10, 0, -18}, "arrived", 0.2f);

    agent->Warp({-5, 0, -10});
    // Unhindered, this move would end at x 5, beyond the wall. The limit of -0.7 keeps the agent
    // at least 0.4 m off the wall's face at -0.3.
    agent->Move({10, 0, 0});
    EXPECT_LT(walker->Transform().Position().x, -0.7f);
}

}  // namespace
}  // namespace Engine
