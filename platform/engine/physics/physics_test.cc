/*
 * Exercises the physics queries and the behaviour of rigidbodies on real scenes. The query tests
 * share a row of colliders along x built by the fixture's constructor, so distances can be read
 * off the layout: a unit box at 2 has its near face at 1.5. They change the scene and query at
 * once, without a step, which relies on queries syncing first. The rigidbody tests instead advance
 * time in steps of 0.02 s and compare the resulting poses and velocities.
 */
#include "platform/engine/physics/physics.h"

#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/math_test_support.h"
#include "platform/engine/mesh.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/mesh_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::ExpectNear;

class PhysicsQueryTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // A row of unit boxes along x at 2, 4 and 6 ("Near", "Middle", "Far"), a trigger box "Zone"
    // at 8 and a sphere "Ball" at 10 on layer 8.
    PhysicsQueryTest() {
        Box("Near", {2, 0, 0});
        Box("Middle", {4, 0, 0});
        Box("Far", {6, 0, 0});
        Box("Zone", {8, 0, 0})->SetIsTrigger(true);
        auto ball = SceneObject::Create("Ball");
        ball->SetLayer(8);
        ball->Transform().SetPosition({10, 0, 0});
        ball->AddComponent<SphereCollider>();
    }

    static Ref<BoxCollider> Box(const std::string& name, const Vector3& position) {
        auto object = SceneObject::Create(name);
        object->Transform().SetPosition(position);
        return object->AddComponent<BoxCollider>();
    }

    // Keeps the order of the hits, so the tests check the sorting as well.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.collider->SceneObject()->Name());
        }
        return names;
    }

    // Overlap results come by ascending instance id, which here is the order of creation.
    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        for (const auto& collider : colliders) {
            names.push_back(collider->SceneObject()->Name());
        }
        return names;
    }

    // Looks among the root objects and gives an empty reference when none has the name.
    static Ref<SceneObject> Find(const std::string& name) {
        for (const auto& root : SceneManager::GetActiveScene().GetRootSceneObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return {};
    }
};

TEST_F(PhysicsQueryTest, RaysHitTheNearestLiveColliderOnTheirLayers) {
    const auto hit = Physics::Raycast({0, 0, 0}, Vector3::Right());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->SceneObject()->Name(), "Near");
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
    ExpectNear(hit->point, {1.5f, 0, 0}, "point");
    ExpectNear(hit->normal, Vector3::Left(), "normal");

    // By default Zone, a trigger, is passed over; the next call asks for triggers explicitly.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, Vector3::Right())),
                ElementsAre("Near", "Middle", "Far", "Ball"));
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, Vector3::Right(), Mathf::Infinity,
                                          Physics::kAllLayers, QueryTriggerInteraction::Collide)),
                ElementsAre("Near", "Middle", "Far", "Zone", "Ball"));
    // The front faces are at 1.5, 3.5 and 5.5, so a reach of 5 stops before Far.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, Vector3::Right(), 5.0f)),
                ElementsAre("Near", "Middle"));
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, Vector3::Right(), Mathf::Infinity, 1 << 8)),
                ElementsAre("Ball"));
    // Stays in force for the rest of the test, which is why the buffer below also receives Zone.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_THAT(Names(Physics::RaycastAll({7, 0, 0}, Vector3::Right())),
                ElementsAre("Zone", "Ball"));

    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(Physics::Raycast({2, 0, 0}, Vector3::Right())->collider->SceneObject()->Name(),
              "Middle");

    // Disabled colliders and inactive objects are not there.
    Find("Near")->GetComponent<BoxCollider>()->SetEnabled(false);
    Find("Middle")->SetActive(false);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vector3::Right())->collider->SceneObject()->Name(),
              "Far");

    // Far, Zone and Ball lie ahead, but the result is cut to the two places in the buffer.
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::Right(), buffer), 2);
    EXPECT_EQ(buffer[1].collider->SceneObject()->Name(), "Zone");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Up()).has_value());
}

TEST_F(PhysicsQueryTest, QueriesSeeTheCurrentPoses) {
    // Moved out of the ray's line; no step runs before the query.
    Find("Near")->Transform().SetPosition({2, 5, 0});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vector3::Right())->collider->SceneObject()->Name(),
              "Middle");
    Find("Middle")->GetComponent<BoxCollider>()->SetSize({1, 1, 1});
    // Four long around x 4, the box now begins at 2.
    Find("Middle")->Transform().SetLocalScale({4, 1, 1});
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 0, 0}, Vector3::Right())->distance, 2.0f);
}

TEST_F(PhysicsQueryTest, SweepsAndOverlaps) {
    // The sphere's centre passes 0.3 above the box's top, so contact comes sqrt(0.25 - 0.09) = 0.4
    // before the edge at 1.5.
    const auto hit = Physics::SphereCast({0, 0.8f, 0}, 0.5f, Vector3::Right());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->SceneObject()->Name(), "Near");
    // It touches the box's top edge (x 1.5, y 0.5) when its centre is 0.4 short of it.
    EXPECT_NEAR(hit->distance, 1.1f, 0.02f);
    // A sphere that overlaps a collider where it starts does not hit it.
    EXPECT_EQ(
        Physics::SphereCast({2, 0, 0}, 0.5f, Vector3::Right())->collider->SceneObject()->Name(),
        "Middle");

    // Spans x 2.4 to 3.6, reaching 0.1 into the box on either side.
    EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 0.6f)), ElementsAre("Near", "Middle"));
    // Spans x 5.5 to 10.5; Zone lies inside it but is a trigger, skipped unless asked for.
    EXPECT_THAT(Names(Physics::OverlapSphere({8, 0, 0}, 2.5f)), ElementsAre("Far", "Ball"));
    EXPECT_THAT(Names(Physics::OverlapSphere({8, 0, 0}, 2.5f, Physics::kAllLayers,
                                             QueryTriggerInteraction::Collide)),
                ElementsAre("Far", "Zone", "Ball"));
    // Spans x 3.4 to 6.6, while the boxes fill 3.5 to 4.5 and 5.5 to 6.5.
    EXPECT_THAT(Names(Physics::OverlapBox({5, 0, 0}, {1.6f, 0.1f, 0.1f})),
                ElementsAre("Middle", "Far"));
    // Turned about y, the long side lies along z and the box covers just x 4.9 to 5.1, in the gap
    // between Middle and Far.
    EXPECT_THAT(
        Names(Physics::OverlapBox({5, 0, 0}, {1.6f, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0))),
        ElementsAre());
}

TEST_F(PhysicsQueryTest, ClosestPointsAndBoundsFollowTheShapesPose) {
    auto box = Find("Near")->GetComponent<BoxCollider>();
    // The offset turns with the object: one up becomes one left, so the box is centred at x 1 and
    // ends at 1.5.
    box->SetCenter({0, 1, 0});
    box->Transform().SetRotation(Quaternion::Euler(0, 0, 90));  // the box's up now points left
    ExpectNear(box->ClosestPoint({10, 0, 0}), {1.5f, 0, 0}, "outside");
    // A point inside is its own closest point.
    ExpectNear(box->ClosestPoint({1, 0.2f, 0}), {1, 0.2f, 0}, "inside");
    ExpectNear(box->Bounds().center, {1, 0, 0}, "bounds centre");
    ExpectNear(box->Bounds().Size(), {1, 1, 1}, "bounds size");

    auto capsule = Find("Far")->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);  // 2 long along x, radius 0.5
    // Around Far's x of 6 the capsule's ends are at 5 and 7.
    ExpectNear(capsule->ClosestPoint({6, 3, 0}), {6, 0.5f, 0}, "capsule side");
    ExpectNear(capsule->ClosestPoint({9, 0, 0}), {7, 0, 0}, "capsule end");
    ExpectNear(capsule->Bounds().Size(), {2, 1, 1}, "capsule bounds");

    auto ball = Find("Ball")->GetComponent<SphereCollider>();
    // The radius grows with the y scale to 0.5 * 3 = 1.5.
    ball->Transform().SetLocalScale({1, 3, 1});
    ExpectNear(ball->ClosestPoint({10, 5, 0}), {10, 1.5f, 0}, "scaled sphere");
    ball->SetEnabled(false);
    EXPECT_EQ(ball->Bounds().Size(), Vector3::Zero());
}

TEST_F(PhysicsQueryTest, MeshCollidersAreSurfacesHitFromTheFront) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});  // clockwise from above: the front faces up
    auto floor = SceneObject::Create("Floor");
    floor->Transform().SetPosition({0, -2, 0});
    floor->AddComponent<MeshCollider>()->SetSharedMesh(Ref<Mesh>(mesh));

    const auto hit = Physics::Raycast({1, 3, 1}, Vector3::Down());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->SceneObject()->Name(), "Floor");
    EXPECT_FLOAT_EQ(hit->distance, 5.0f);
    ExpectNear(hit->normal, Vector3::Up(), "normal");
    // From below, the surface is 1 away and within reach, but it shows its back.
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, Vector3::Up(), 2.0f).has_value());
    ExpectNear(floor->GetComponent<MeshCollider>()->ClosestPoint({8, 0, 0}), {5, -2, 0}, "edge");

    auto broken = std::make_shared<Mesh>();
    broken->SetVertices({{0, 0, 0}});
    // Index 1 is out of range with a single vertex.
    broken->SetTriangles({0, 0, 1});
    EXPECT_THROW(floor->GetComponent<MeshCollider>()->SetSharedMesh(Ref<Mesh>(broken)),
                 Runtime::InvalidDataException);
}

class RigidbodyTest : public ::testing::Test, public Testing::SceneTest {
protected:
    static Ref<Rigidbody> Ball(const Vector3& position) {
        auto object = SceneObject::Create("Ball");
        object->Transform().SetPosition(position);
        object->AddComponent<SphereCollider>();
        return object->AddComponent<Rigidbody>();
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame(0.02f);
        }
    }
};

TEST_F(RigidbodyTest, GravityMovesOnlyMovingBodiesThatUseIt) {
    auto falling = Ball({0, 0, 0});
    auto floating = Ball({10, 0, 0});
    floating->SetUseGravity(false);
    auto kinematic = Ball({20, 0, 0});
    kinematic->SetIsKinematic(true);
    Steps(50);  // one second
    // Stepwise integration overshoots the exact half g t squared: 50 steps of 0.02 s give 9.81 *
    // 0.0004 * 1275 = 5.0 rather than 4.905, hence the wide tolerance.
    EXPECT_NEAR(falling->Transform().Position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling->Velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(floating->Transform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(kinematic->Transform().Position().y, 0.0f);

    Physics::SetGravity({0, 0, 0});
    falling->SetVelocity({1, 0, 0});
    const Vector3 start = falling->Transform().Position();
    // With no gravity the speed of 1 is kept, and 50 steps of 0.02 s make one unit.
    Steps(50);
    ExpectNear(falling->Transform().Position(), start + Vector3{1, 0, 0}, "coasting");
}

TEST_F(RigidbodyTest, ForcesAndVelocitiesByMode) {
    Physics::SetGravity({0, 0, 0});

    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;
    };

    const Case cases[] = {
        {ForceMode::Impulse, 2, 5},  // 10 / 2
        {ForceMode::VelocityChange, 2, 10},
        {ForceMode::Force, 2, 0.1f},         // 10 / 2 over one step of 0.02 s
        {ForceMode::Acceleration, 2, 0.2f},  // 10 over one step
    };
    for (const Case& c : cases) {
        Restart();
        Physics::SetGravity({0, 0, 0});
        auto body = Ball({0, 0, 0});
        body->SetMass(c.mass);
        // Lets the body enter the simulation with its mass; World::AddForce does nothing while the
        // body has no Bullet object.
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
    auto spinning = Ball({5, 0, 0});
    // Set before the body's first step, it must survive until the body is built in Bullet.
    spinning->SetAngularVelocity({0, 2, 0});
    Steps(1);
    EXPECT_NEAR(spinning->AngularVelocity().y, 2.0f, 1e-3f);
    // Bullet takes a mass of zero to mean an immovable body.
    EXPECT_THROW(spinning->SetMass(0), Runtime::ArgumentOutOfRangeException);
}

TEST_F(RigidbodyTest, SleepTeleportAndTheAttachedBody) {
    auto body = Ball({0, 0, 0});
    Steps(1);
    // Sleeping also stops the body, so after waking it falls from rest.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    const float asleepAt = body->Transform().Position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(body->Transform().Position().y, asleepAt);
    body->WakeUp();
    // One step from rest drops it by 9.81 * 0.0004, about 0.004.
    Steps(1);
    EXPECT_LT(body->Transform().Position().y, asleepAt);

    // Moved by its transform, a moving body goes on from there.
    body->Transform().SetPosition({50, 0, 0});
    // The step must keep the new x and not write the old pose back.
    Steps(1);
    EXPECT_NEAR(body->Transform().Position().x, 50.0f, 1e-4f);

    auto child = SceneObject::Create("Child");
    child->Transform().SetParent(&body->Transform(), false);
    auto childCollider = child->AddComponent<BoxCollider>();
    // The attachment follows the hierarchy at once, without a step in between.
    EXPECT_EQ(childCollider->AttachedRigidbody(), body);
    child->Transform().SetParent(nullptr);
    EXPECT_FALSE(childCollider->AttachedRigidbody().IsSet());
}

TEST_F(RigidbodyTest, RaysTellTheCollidersOfOneBodyApart) {
    auto body = Ball({0, 0, 0});
    body->SetUseGravity(false);
    auto arm = SceneObject::Create("Arm");
    arm->Transform().SetParent(&body->Transform(), false);
    arm->Transform().SetLocalPosition({3, 0, 0});
    arm->AddComponent<BoxCollider>();
    // Both colliders now form one compound in Bullet, so the right name depends on finding the
    // child that was hit.
    Steps(1);
    EXPECT_EQ(Physics::Raycast({10, 0, 0}, Vector3::Left())->collider->SceneObject()->Name(),
              "Arm");
    EXPECT_EQ(Physics::Raycast({0, 10, 0}, Vector3::Down())->collider->SceneObject()->Name(),
              "Ball");
    EXPECT_EQ(Physics::Raycast({10, 0, 0}, Vector3::Left())->rigidbody, body);
}

}  // namespace
}  // namespace Engine
