/*
 * Tests the camera in a scene: its aspect, the order of render hooks around a recorded frame, and
 * the projection between world points and pixels in both directions. The projection tests use a
 * screen of 800 by 400, a 90 degree field of view and an orthographic size of 5, so that pixels
 * can be worked out by hand. Hooks write to a log owned by the test, which shows who ran and when.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/ray.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class CameraTest : public ::testing::Test, protected Testing::SceneTest {};

// Logs its hooks, and switches the fog on before the frame when told.
class Hooks final : public Behaviour, public CameraRenderHooks {
public:
    Hooks(std::vector<std::string>* log, const char* tag, bool fails = false)
        : _log(log)
        , _tag(tag)
        , _fails(fails) {}

    // The log entry comes before the throw, so a failing hook still shows that it was called.
    void OnPreRender() override {
        _log->push_back(std::string(_tag) + ".pre");
        if (_fails) {
            throw Runtime::InvalidOperationException("broken hook");
        }
    }

    void OnPostRender() override { _log->push_back(std::string(_tag) + ".post"); }

private:
    // Borrowed from the test, whose vector must outlive the component's last hook call.
    std::vector<std::string>* _log;
    const char* _tag;
    bool _fails;
};

TEST_F(CameraTest, TheAspectFollowsTheScreenUntilSet) {
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    // Expects the scene to start with a portrait screen, 1080 wide and 1920 high.
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    Screen::SetSize(2048, 1536);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2048.0f / 1536.0f);
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 2048.0f / 1536.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(CameraTest, RenderingCallsTheRunningHooksAroundTheFrameItRecords) {
    std::vector<std::string> log;
    auto object = SceneObject::Create("camera");
    auto camera = object->AddComponent<Camera>();
    // The failing hook comes first, so that the entries of b prove the others still run.
    object->AddComponent<Hooks>(&log, "a", true);
    auto disabled = object->AddComponent<Hooks>(&log, "off");
    disabled->SetEnabled(false);
    object->AddComponent<Hooks>(&log, "b");
    EXPECT_FALSE(camera->LastFrame().has_value());

    Runtime::ConsoleCapture console;
    RenderSettings::SetFog(true);
    camera->Render();
    // Both pre hooks run before either post hook; a still gets its post call after failing in pre,
    // and the disabled component is missing.
    EXPECT_EQ(log, (std::vector<std::string>{"a.pre", "b.pre", "a.post", "b.post"}));
    ASSERT_TRUE(camera->LastFrame().has_value());
    EXPECT_TRUE(camera->LastFrame()->fog);
    EXPECT_EQ(console.Entries().size(), 1u);  // the failing hook

    log.clear();
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_TRUE(log.empty());
}

// Screen points place the HUD over the world: a wrong axis, aspect or distance puts health bars
// and counters beside what they belong to.
TEST_F(CameraTest, WorldPointsProjectOntoWhatTheCameraDrawsInto) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        Vector3 point;
        Vector3 screen;
    };

    // In perspective, half the height at distance z is z and half the width 2z. For the third
    // case, y 10 at z 40 gives 0.5 + 0.5 * 10 / 40 = 0.625 of 400 pixels, so 250. Looking straight
    // down, world z becomes up in the view: 5 at distance 10 gives 0.75, so 300. The orthographic
    // half sizes are 10 and 5 at any distance, so x 5 lands at 600 and y -2.5 at 100.
    const Case cases[] = {
        {"ahead", false, {}, Quaternion::Identity(), {0, 0, 10}, {400, 200, 10}},
        {"right edge", false, {}, Quaternion::Identity(), {20, 0, 10}, {800, 200, 10}},
        {"half up, twice as far", false, {}, Quaternion::Identity(), {0, 10, 40}, {400, 250, 40}},
        {"looking down", false, {0, 10, 0}, Quaternion::Euler(90, 0, 0), {0, 0, 5}, {400, 300, 10}},
        {"behind", false, {}, Quaternion::Identity(), {0, 0, -10}, {400, 200, -10}},
        {"orthographic", true, {}, Quaternion::Identity(), {5, -2.5f, 3}, {600, 100, 3}},
    };
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    Screen::SetSize(800, 400);
    camera->SetFieldOfView(90);
    camera->SetOrthographicSize(5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        camera->SetOrthographic(each.orthographic);
        camera->Transform().SetPositionAndRotation(each.cameraPosition, each.cameraRotation);
        const Vector3 screen = camera->WorldToScreenPoint(each.point);
        EXPECT_NEAR(screen.x, each.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, each.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, each.screen.z, 1e-3f);
    }

    // A camera drawing into a texture measures in the texture's pixels.
    camera->SetOrthographic(false);
    camera->Transform().SetPositionAndRotation({}, Quaternion::Identity());
    // The texture has the screen's 2 to 1 shape, so the point that met the screen's right edge
    // meets the texture's right edge at 100.
    camera->SetTargetTexture(RenderTexture::Create(100, 50, 0, RenderTextureFormat::ARGB32));
    const Vector3 onTexture = camera->WorldToScreenPoint({20, 0, 10});
    EXPECT_NEAR(onTexture.x, 100, 1e-3f);
    EXPECT_NEAR(onTexture.y, 25, 1e-3f);
}

// A ray through the pixel a world point projects to passes through that point, for both kinds of
// camera; a plane cast of it lands on the point.
TEST_F(CameraTest, ScreenRaysPassThroughTheWorldPointsTheyShow) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        Vector3 point;
    };

    const Case cases[] = {
        {"ahead", false, {}, Quaternion::Identity(), {0, 0, 10}},
        {"off to the side", false, {}, Quaternion::Identity(), {15, -3, 10}},
        {"looking down onto the ground",
         false,
         {0, 10, 0},
         Quaternion::Euler(60, 30, 0),
         {2, 0, 5}},
        {"orthographic", true, {0, 8, -4}, Quaternion::Euler(45, 0, 0), {1.5f, 0, 3}},
    };
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    Screen::SetSize(800, 400);
    camera->SetFieldOfView(90);
    camera->SetOrthographicSize(5);
    const Plane ground;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        camera->SetOrthographic(each.orthographic);
        camera->Transform().SetPositionAndRotation(each.cameraPosition, each.cameraRotation);
        // The point's own projection feeds the ray, so an error in one direction that the other
        // does not mirror makes the checks fail.
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(each.point));
        EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-4f);
        const Vector3 toPoint = each.point - ray.origin;
        // With a unit direction the cross product's length is the point's distance from the ray's
        // line; the dot product then rules out a point behind the origin.
        EXPECT_NEAR(Vector3::Cross(toPoint, ray.direction).Magnitude(), 0, 1e-3f);
        EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0);
        // The ground cast needs a point at height 0 and a camera above it, which the last two
        // cases provide.
        if (each.point.y == 0 && each.cameraPosition.y > 0) {
            const std::optional<float> hit = ground.Raycast(ray);
            ASSERT_TRUE(hit);
            EXPECT_NEAR((ray.GetPoint(*hit) - each.point).Magnitude(), 0, 1e-3f);
        }
    }
    // A ray along the ground or away from it never meets it.
    EXPECT_FALSE(ground.Raycast({{0, 1, 0}, {1, 0, 0}}));
    EXPECT_FALSE(ground.Raycast({{0, 1, 0}, {0, 1, 0}}));
}

}  // namespace
}  // namespace Engine
