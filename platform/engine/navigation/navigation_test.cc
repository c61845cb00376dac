/*
 * Checks the area table, sampling, triangulation, surfaces, agents and obstacles against the
 * planar backend, whose results can be worked out by hand. The fixture installs that backend,
 * places boxes under one surface and builds it, so its tests start with ground and water in place.
 * Tests advance time with StepFrame or StepFrames, so an expected position follows from frames,
 * seconds and speed. Steps within a test build on the state the earlier ones left, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/navigation_test_support.h"
#include "platform/engine/navigation/planar_navigation.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

using Testing::kWalkable;
using Testing::kWater;

// A walkable ground from x 0 to 20 (z -5 to 5, top at 0) and a water strip beyond, to x 30.
class PlanarNavigationTest : public ::testing::Test, public Testing::NavigationTest {
protected:
    // The backend is installed before the build because replacing it drops data built earlier. The
    // boxes must exist before BuildNavMesh runs. The water's top lies 0.5 below the ground's, less
    // than the default climb of 0.75 in NavigationBuildSettings, so a walk can cross at x 20.
    PlanarNavigationTest() {
        UseNavigationBackend(MakePlanarNavigation());
        Box("Ground", {0, -1, -5}, {20, 0, 5});
        Box("Sea", {20, -1.5f, -5}, {30, -0.5f, 5}, 3);
        _surface->BuildNavMesh();
    }

    // The position is set before the component is added, so the agent finds its object already in
    // place.
    Ref<NavMeshAgent> Agent(const Vector3& position) {
        auto object = SceneObject::Create("Agent");
        object->Transform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }
};

TEST(NavMeshAreasTest, TheAreaTable) {
    const char* names[] = {"Walkable", "Not Walkable", "Jump", "Water", "EnemyGround"};
    for (int area = 0; area < 5; ++area) {
        EXPECT_EQ(NavMesh::GetAreaFromName(names[area]), area);
        EXPECT_EQ(NavMesh::AreaName(area), names[area]);
    }
    // An unknown name gives -1, which is no valid index and must not be shifted into a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 1.0f);
    // Costs below 1 are refused, and 32 is one past the last area index.
    EXPECT_THROW(NavMesh::SetAreaCost(3, 0.5f), Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW((void)NavMesh::GetAreaCost(32), Runtime::ArgumentOutOfRangeException);
}

TEST_F(PlanarNavigationTest, SamplingFindsTheNearestPointOnTheMasksAreas) {
    struct Case {
        const char* name;
        Vector3 from;
        float maxDistance;
        int mask;
        bool found;
        Vector3 at;
    };

    // The expected points follow from the boxes. For "water only" the nearest water to x 18 is its
    // edge at x 20, half a metre down, so the distance is the root of 4.25, about 2.06.
    const Case cases[] = {
        {"above the ground", {5, 3, 0}, 5, NavMesh::AllAreas, true, {5, 0, 0}},
        {"beside the ground", {5, 0, 7}, 5, NavMesh::AllAreas, true, {5, 0, 5}},
        {"too far", {5, 6, 0}, 5, NavMesh::AllAreas, false, {}},
        {"water only", {18, 0, 0}, 5, kWater, true, {20, -0.5f, 0}},
        {"walkable only", {25, -0.5f, 0}, 10, kWalkable, true, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        auto hit = NavMesh::SamplePosition(c.from, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.found) << c.name;
        if (hit) {
            ExpectNear(hit->position, c.at, c.name);
            EXPECT_FLOAT_EQ(hit->distance, Vector3::Distance(c.at, c.from)) << c.name;
        }
    }
    // The hit carries a mask, not an index: area 3 is reported as 1 << 3.
    EXPECT_EQ(NavMesh::SamplePosition({25, 0, 0}, 2, NavMesh::AllAreas)->mask, kWater);
}

TEST_F(PlanarNavigationTest, TheTriangulationListsTheWalkableTrianglesWithTheirAreas) {
    const NavMeshTriangulation triangulation = NavMesh::CalculateTriangulation();
    ASSERT_FALSE(triangulation.areas.empty());
    ASSERT_EQ(triangulation.indices.size(), triangulation.areas.size() * 3);
    for (std::size_t t = 0; t < triangulation.areas.size(); ++t) {
        const int area = triangulation.areas[t];
        ASSERT_TRUE(area == 0 || area == 3) << area;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // at() makes an index outside the vertex list fail the test instead of reading past
            // its end. The height then proves the area: ground tops lie at 0, water at -0.5.
            const Vector3& vertex = triangulation.vertices.at(
                static_cast<std::size_t>(triangulation.indices[t * 3 + corner]));
            EXPECT_FLOAT_EQ(vertex.y, area == 0 ? 0.0f : -0.5f);
        }
    }
}

TEST_F(PlanarNavigationTest, SurfacesRemoveHideAndRebuildTheirData) {
    EXPECT_TRUE(_surface->HasData());
    _surface->SetEnabled(false);
    // A disabled surface keeps its data but takes it out of the queries, so enabling it again
    // needs no rebuild.
    EXPECT_TRUE(_surface->HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({5, 1, 0}, 2, NavMesh::AllAreas).has_value());
    _surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({5, 1, 0}, 2, NavMesh::AllAreas).has_value());

    // A rebuild sees the boxes as they are now.
    Box("Hill", {0, 0, -5}, {2, 2, 5});
    _surface->BuildNavMesh();
    // From y 3 with a reach of 2, the hill's top at 2 is in range and the old ground at 0 is not,
    // so a stale build would find nothing here.
    EXPECT_FLOAT_EQ(NavMesh::SamplePosition({1, 3, 0}, 2, NavMesh::AllAreas)->position.y, 2.0f);
    _surface->RemoveData();
    EXPECT_FALSE(_surface->HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({5, 1, 0}, 2, NavMesh::AllAreas).has_value());
}

TEST_F(PlanarNavigationTest, AnAgentWalksItsPathAndStopsAtItsEnd) {
    auto agent = Agent({1, 0, 0});
    StepFrame(0.1f);
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({11, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 10.0f);
    agent->SetSpeed(2);
    // At 100 a single 0.1 s frame is enough to gain 10, far above the speed of 2, so the distances
    // below can ignore the ramp-up.
    agent->SetAcceleration(100);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(agent->Transform().Position().x, 1 + 2.0f * 1.0f, 0.1f);
    ExpectNear(agent->Transform().Forward(), Vector3::Right(), "facing its way");
    // About 8 m are left and 60 frames at speed 2 cover 12, so the agent has time to arrive and
    // drop its path.
    StepFrames(60, 0.1f);
    ExpectNear(agent->Transform().Position(), {11, 0, 0}, "arrived");
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);

    // Stopped, it holds still; the stopping distance ends the walk early.
    agent->SetDestination({5, 0, 0});
    agent->SetIsStopped(true);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(agent->Transform().Position().x, 11.0f, 0.2f);
    agent->SetIsStopped(false);
    agent->SetStoppingDistance(2);
    StepFrames(60, 0.1f);
    // The walk from 11 to 5 ends the stopping distance of 2 short of its goal, at 7.
    EXPECT_NEAR(agent->Transform().Position().x, 7.0f, 0.2f);

    // Across the water a walker of walkable areas finds no destination; a swimmer does.
    agent->SetStoppingDistance(0);
    agent->SetAreaMask(kWalkable);
    // Walkable ground ends at x 20, 5 m from this destination.
    EXPECT_FALSE(agent->SetDestination({25, -0.5f, 0}));
    agent->SetAreaMask(kWalkable | kWater);
    ASSERT_TRUE(agent->SetDestination({25, -0.5f, 0}));
    // From 7 to 25 is 18 m, or 9 s at speed 2, so 100 frames leave a second to spare.
    StepFrames(100, 0.1f);
    ExpectNear(agent->Transform().Position(), {25, -0.5f, 0}, "swam there");
}

TEST_F(PlanarNavigationTest, WarpsMovesAndTheEnableSwitch) {
    auto agent = Agent({1, 0, 0});
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_TRUE(agent->Warp({4, 0.5f, 0}));
    ExpectNear(agent->Transform().Position(), {4, 0, 0}, "warped onto the surface");

    // The move asks for 10 m, but the ground ends at z 5.
    agent->Move({0, 0, 10});
    ExpectNear(agent->Transform().Position(), {4, 0, 5}, "stopped at the edge");

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({10, 0, 0}));
    // The height of 0.2 is off the surface on purpose: it shows whether a disabled agent still
    // snaps its object down.
    agent->Transform().SetPosition({8, 0.2f, 0});
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(agent->Transform().Position().y, 0.2f);  // a disabled agent moves nothing
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    // The agent takes its object's new place when enabled, not the one it held before, and puts it
    // on the surface at height 0.
    ExpectNear(agent->NextPosition(), {8, 0, 0}, "placed where its object is");
}

TEST_F(PlanarNavigationTest, ObstaclesCarveOnceStationary) {
    auto rock = SceneObject::Create("Rock");
    rock->Transform().SetPosition({10, 0, 0});
    auto obstacle = rock->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize({2, 2, 20});
    obstacle->SetCarving(true);
    // Not carving after 0.4 s but carving after 0.6 s: the rest time an obstacle needs lies
    // between the two.
    StepFrames(4, 0.1f);
    EXPECT_FALSE(obstacle->IsCarving());
    StepFrames(2, 0.1f);
    ASSERT_TRUE(obstacle->IsCarving());
    // The box covers x 9 to 11, so the nearest free ground is 1 m away, outside the reach of 0.5.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 0}, 0.5f, NavMesh::AllAreas).has_value());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path));
    // The box is 20 deep and the ground only 10, so there is no way round and the path ends before
    // x 9.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);

    // Moved, it stops carving until it rests again.
    rock->Transform().SetPosition({10, 0, 1});
    StepFrame(0.1f);
    EXPECT_FALSE(obstacle->IsCarving());
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 0}, 0.5f, NavMesh::AllAreas).has_value());
    obstacle->SetEnabled(false);
    // A full second is longer than the rest time seen above, so only the disabled state can keep
    // it from carving.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(obstacle->IsCarving());
}

}  // namespace
}  // namespace Engine
