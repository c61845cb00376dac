/*
 * Checks the landing motions on real pickups: each test registers a Wood template with one motion,
 * drops a pickup from it through Resource::CreateDrop and advances time in fixed frames, reading
 * scale, position and readiness in between. The curved tests configure the template's behaviour
 * first, and where the flight matters they script the random draws so that the landing is known in
 * advance.
 */
#include "level/objects/resource_behaviour.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/curved_drop_resource_behaviour.h"
#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random_test_support.h"

namespace Game {
namespace {

using Testing::TestMotion;
using Testing::WorldObjectsTest;

class ResourceBehaviourTest : public WorldObjectsTest {
protected:
    // DontDestroy keeps the timeout of ordinary drops out of these tests.
    Engine::Ref<Resource> Drop(ResourceType type, const Engine::Vector3& position) {
        return Resource::CreateDrop(type, position, 1, ResourceBehaviourType::DontDestroy, "drop");
    }

    // A rise to the top at half time and a fall back to the landing height.
    static Engine::AnimationCurve UpAndDown() {
        // The slopes of 2 and -2 are those of straight lines between the keys (1 over 0.5), and
        // the slope at the top is flat.
        return Engine::AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, -2}});
    }
};

TEST_F(ResourceBehaviourTest, ABounceIsReadyAfterPoppingOutAndDoesNotSpin) {
    AddTemplate(ResourceType::Wood, TestMotion::Bounce);
    auto pickup = Drop(ResourceType::Wood, {1, 0, 1});
    const auto& model = *pickup->MainBehaviour()->Mesh();
    // No frame has been stepped yet, so this also shows that the landing routine starts inside the
    // drop itself.
    EXPECT_EQ(model.LocalScale(), Engine::Vector3::Zero());
    ASSERT_EQ(services->vfx.size(), 1u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxFirePoof);

    // The first 0.2 s end at the 1.3 peak. Readiness hangs on the end of the second scale, 0.4 s
    // in.
    StepFrame(0.2f);
    EXPECT_NEAR(model.LocalScale().x, 1.3f, 1e-4f);
    EXPECT_FALSE(pickup->IsReadyToCollect());
    StepFrame(0.2f);
    EXPECT_NEAR(model.LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(pickup->IsReadyToCollect());
    // A spinning pickup would be far from identity after these 0.8 s, since its wanted angle would
    // have grown by 144 degrees.
    StepFrames(4, 0.2f);
    EXPECT_EQ(pickup->Transform().Rotation(), Engine::Quaternion::Identity());
}

TEST_F(ResourceBehaviourTest, ADropDownSinksToItsHeightThenSpins) {
    AddTemplate(ResourceType::Wood, TestMotion::DropDown);
    auto pickup = Drop(ResourceType::Wood, {1, 3, 1});
    // Half of the 0.5 s fall from 3 to 0.5 is done: 3 - 2.5 / 2 = 1.75.
    StepFrame(0.25f);
    EXPECT_NEAR(pickup->Transform().Position().y, 1.75f, 1e-4f);
    EXPECT_FALSE(pickup->IsReadyToCollect());
    StepFrame(0.25f);
    EXPECT_NEAR(pickup->Transform().Position().y, 0.5f, 1e-4f);
    EXPECT_TRUE(pickup->IsReadyToCollect());
    EXPECT_EQ(pickup->Transform().Position().x, 1);
    // Each of these frames adds 45 degrees to the wanted angle, so the bound of 10 leaves ample
    // room for the smoothing.
    StepFrames(2, 0.25f);
    EXPECT_GT(
        Engine::Quaternion::Angle(pickup->Transform().Rotation(), Engine::Quaternion::Identity()),
        10);
}

TEST_F(ResourceBehaviourTest, ACurvedThrowLandsAboveTheMeshAwayFromItsStart) {
    struct Case {
        const char* name;
        bool oneZDirection;
        // The two draws of the direction: height in -1..1, angle in radians.
        float height;
        float angle;
        Engine::Vector3 landing;
    };

    const float quarter = Engine::Mathf::PI / 2;
    // Angle 0 throws along +x and a quarter turn along +z, 2 units away in both cases, whether the
    // height draw is 0 or 0.5. With one z direction set, the +z throw comes down at -z instead.
    const Case cases[] = {
        {"towards +x", false, 0, 0, {2, 2.5f, 0}},
        {"towards +z", false, 0.5f, quarter, {0, 2.5f, 2}},
        {"towards +z, turned back", true, 0.5f, quarter, {0, 2.5f, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own ground and Wood template, so it starts from a restarted world.
        Restart();
        AddNavigationGround({0, 2, 0}, {12, 1, 12});
        auto settings = Engine::ScriptableObject::CreateInstance<CurvedDropSettings>();
        settings->SetHeightCurve(UpAndDown());
        auto pickupTemplate = AddTemplate(ResourceType::Wood, TestMotion::Curved);
        // The template is configured before the drop, because the pickup takes its motion from it.
        auto* curved =
            dynamic_cast<CurvedDropResourceBehaviour*>(pickupTemplate->MainBehaviour().Get());
        curved->SetSettings(Engine::Ref<CurvedDropSettings>(settings));
        curved->SetRandomizeRotation(false);
        curved->SetFallOneZDirection(c.oneZDirection);
        curved->SetCollectDelay(0.5f);
        // Only the two direction draws are scripted; the random rotation is switched off above.
        Engine::Testing::ScriptedRandom::Install()->Floats({c.height, c.angle});

        auto pickup = Drop(ResourceType::Wood, {0, 2, 0});
        // Two frames of 0.25 s reach half of the flight, where the height curve is at its top.
        StepFrames(2, 0.25f);
        // Recast places the mesh within a voxel height of the box top.
        EXPECT_NEAR(pickup->Transform().Position().y, 6, 0.1f);
        StepFrames(2, 0.25f);
        EXPECT_NEAR(pickup->Transform().Position().x, c.landing.x, 1e-3f);
        EXPECT_NEAR(pickup->Transform().Position().y, c.landing.y, 0.1f);
        EXPECT_NEAR(pickup->Transform().Position().z, c.landing.z, 1e-3f);
        // The pickup has landed, but the collect delay of 0.5 s still holds it back; the three
        // frames that follow give it 0.75 s.
        EXPECT_FALSE(pickup->IsReadyToCollect());
        StepFrames(3, 0.25f);
        EXPECT_TRUE(pickup->IsReadyToCollect());
    }
}

TEST_F(ResourceBehaviourTest, ACurvedThrowOfZeroOrLessTimeLandsAtOnce) {
    // Neither value can serve as a duration to divide by, so both are tried.
    for (const float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        Restart();
        auto settings = Engine::ScriptableObject::CreateInstance<CurvedDropSettings>();
        settings->SetTime(time);
        auto pickupTemplate = AddTemplate(ResourceType::Wood, TestMotion::Curved);
        auto* curved =
            dynamic_cast<CurvedDropResourceBehaviour*>(pickupTemplate->MainBehaviour().Get());
        curved->SetSettings(Engine::Ref<CurvedDropSettings>(settings));
        curved->SetRandomizeRotation(false);
        curved->SetCollectDelay(0.5f);
        Engine::Testing::ScriptedRandom::Install()->Floats({0, 0});

        auto pickup = Drop(ResourceType::Wood, {0, 0, 0});
        // The collect delay still applies after the immediate landing, hence a full second of
        // frames. A throw that never ended would leave the pickup not ready.
        StepFrames(4, 0.25f);
        EXPECT_TRUE(pickup->IsReadyToCollect());
    }
}

TEST_F(ResourceBehaviourTest, ACurvedThrowWithoutSettingsIsReadyAtOnceAndReportedOnce) {
    AddTemplate(ResourceType::Wood, TestMotion::Curved);
    // Opened before the first drop so that it catches the report. Two pickups without settings
    // must leave a single entry, not one each.
    Runtime::ConsoleCapture console;
    auto first = Drop(ResourceType::Wood, {0, 0, 0});
    auto second = Drop(ResourceType::Wood, {1, 0, 0});
    EXPECT_TRUE(first->IsReadyToCollect());
    EXPECT_TRUE(second->IsReadyToCollect());
    EXPECT_EQ(console.Entries().size(), 1u);
}

}  // namespace
}  // namespace Game
