/*
 * Checks the sliding shine, the rotator and the rectangle-shaped quad through the transforms and
 * the mesh they produce. The fixture installs the tweens before a test adds its component. Each
 * test steps frames by hand, so positions and angles follow from the step lengths.
 */
#include <gtest/gtest.h>

#include "extensions/components/rect_transform_mesh_quad.h"
#include "extensions/components/rotator_3d.h"
#include "extensions/components/sparkable.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {
namespace {

class VisualHelpersTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    VisualHelpersTest() { Engine::Tweens::Install(); }
};

TEST_F(VisualHelpersTest, ASparkleSlidesFromRestToTheEndThenCallsBack) {
    auto object = Engine::SceneObject::Create("shine");
    // An x of 5 differs from both ends of the slide, so the next check proves that adding the
    // component moves the object to rest at -2 and leaves y alone.
    object->Transform().SetLocalPosition({5, 1, 0});
    auto sparkable = object->AddComponent<Sparkable>(-2.0f, 2.0f, 1.0f);
    EXPECT_EQ(object->Transform().LocalPosition(), Engine::Vector3(-2, 1, 0));
    bool done = false;
    sparkable->Sparkle([&] { done = true; });
    // Three steps make 0.9 s of the 1 s slide; the next 0.2 s carries it past the end.
    StepFrames(3, 0.3f);
    EXPECT_FALSE(done);
    StepFrame(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->Transform().LocalPosition(), Engine::Vector3(2, 1, 0));
}

TEST_F(VisualHelpersTest, TheRotatorTurnsInRealTimeAndGoesBackToRest) {
    auto object = Engine::SceneObject::Create("fan");
    object->Transform().SetLocalEulerAngles({0, 10, 0});
    auto rotator = object->AddComponent<Rotator3D>(Engine::Vector3::Up(), 90.0f);
    // With scaled time standing still, only real time can turn the object.
    Engine::Time::SetTimeScale(0);
    rotator->StartRotation();
    StepFrames(2, 0.5f);
    // Two steps of 0.5 s at 90 degrees per second add 90 to the resting 10.
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 100, 0.01f);
    rotator->StopRotation(true);
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 10, 0.01f);
    // One more frame shows that the rotation has really ended and not just been set back once.
    StepFrame();
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 10, 0.01f);
}

TEST_F(VisualHelpersTest, ARotatorStoppedByDeactivationStaysStoppedUntilStopRotation) {
    auto object = Engine::SceneObject::Create("fan");
    auto rotator = object->AddComponent<Rotator3D>();
    rotator->StartRotation();
    // Deactivation halts the turning but not the rotator's own record of it, so the next
    // StartRotation has no effect until StopRotation clears that record.
    object->SetActive(false);
    object->SetActive(true);
    rotator->StartRotation();  // still counts as rotating
    StepFrame();
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 0, 0.01f);
    rotator->StopRotation(false);
    rotator->StartRotation();
    StepFrame();
    EXPECT_GT(object->Transform().LocalEulerAngles().y, 1);
}

TEST_F(VisualHelpersTest, TheQuadMatchesTheRectangleAroundTheOriginWhateverThePivot) {
    auto object = Engine::SceneObject::Create("quad");
    auto rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({200, 100});
    // With this pivot the rectangle itself spans 0 to 200 by 0 to 100, yet the mesh must stay
    // centred, at -100 to 100 by -50 to 50.
    rect->SetPivot({0, 0});
    auto quad = object->AddComponent<RectTransformMeshQuad>();
    StepFrame();
    const Engine::Mesh& mesh = *object->GetComponent<Engine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh.Vertices(), (std::vector<Engine::Vector3>{
                                   {-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}}));
    // The two triangles share the diagonal between corners 0 and 2.
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.UV()[0], Engine::Vector2(0, 0));
    EXPECT_EQ(mesh.Colors(), std::vector<Engine::Color>(4, Engine::Color::White()));
    EXPECT_EQ(mesh.Normals()[0], Engine::Vector3(0, 0, -1));

    // Held from outside to show that the mesh goes with its component: the reference reads as
    // empty once the destroy has taken effect.
    Engine::Ref<Engine::Mesh> built = quad->Mesh();
    Engine::Object::Destroy(quad.Get());
    StepFrame();
    EXPECT_FALSE(built);
}

}  // namespace
}  // namespace Loomwork
