#include "cosmetics/home/interior_drag_camera.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/math_test_support.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace interior_drag_camera_test {

constexpr float kFrame = 0.05f;

// The game camera 10 above the origin looking straight down, with a 90° view on an 800 x 400
// screen: a pixel is 0.05 units of ground, the view spans x ±20 and z ±10 around the camera.
class InteriorDragCameraTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    InteriorDragCameraTest() {
        Engine::Screen::SetSize(800, 400);
        rig = Testing::NewGameplayCamera();
        rig->Camera()->SetFieldOfView(90);
        rig->Camera()->Transform().SetLocalRotation(Engine::Quaternion::Identity());
        rig->Transform().SetPositionAndRotation({0, 10, 0}, Engine::Quaternion::Euler(90, 0, 0));
        StepFrame(kFrame);
    }

    // A drag camera over the boundary, its limits computed as it is enabled.
    Engine::Ref<InteriorDragCamera> View(Engine::Vector2 min, Engine::Vector2 max) {
        auto object = Engine::SceneObject::Create("EditorView");
        object->SetActive(false);
        zone = object->AddComponent<TouchZone>();
        auto view = object->AddComponent<InteriorDragCamera>();
        view->SetParts(zone);
        view->SetBoundary(min, max);
        view->SetSmoothingEnabled(false);
        object->SetActive(true);
        return view;
    }

    Engine::Vector3 At() const { return rig->Transform().Position(); }

    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
        zone->OnPointerDown({{}, from, {}});
        zone->OnBeginDrag({{}, from, {}});
        for (int i = 1; i <= frames; ++i) {
            zone->OnDrag({{}, from + (to - from) * (static_cast<float>(i) / frames), {}});
            StepFrame(kFrame);
        }
        zone->OnEndDrag({{}, to, {}});
        zone->OnPointerUp({{}, to, {}});
    }

    Engine::Ref<GameplayCamera> rig;
    Engine::Ref<TouchZone> zone;
};

TEST_F(InteriorDragCameraTest, RaysMeetTheGroundOrTheHorizonFallback) {
    auto view = View({-1000, -1000}, {1000, 1000});

    struct Case {
        const char* name;
        Engine::Ray ray;
        Engine::Vector3 ground;
    };

    const float down = std::sqrt(0.5f);
    const Case cases[] = {
        {"straight down", {{3, 10, 4}, {0, -1, 0}}, {3, 0, 4}},
        {"slanting down", {{0, 10, 0}, {0, -down, down}}, {0, 0, 10}},
        {"along the ground", {{1, 5, 2}, {1, 0, 0}}, {10001, 0, 2}},
        {"above the horizon", {{0, 5, 0}, {0, down, down}}, {0, 0, 10000}},
        {"farther than the horizon",
         {{0, 1, 0}, Engine::Vector3{1, -1e-5f, 0}.Normalized()},
         {10000, 0, 0}},
        {"straight up", {{2, 5, 3}, {0, 1, 0}}, {2, 0, 3}},
    };
    for (const Case& each : cases) {
        Engine::Testing::ExpectNear(view->GetIntersectionPoint(each.ray), each.ground, each.name,
                                    1e-2f);
    }
}

// The limits keep the seen ground within the boundary; a boundary narrower than the view gives a
// range of twice the edge band around its middle.
TEST_F(InteriorDragCameraTest, TheLimitsFollowWhatTheCameraSeesOfTheBoundary) {
    auto wide = View({-100, -50}, {100, 50});
    Engine::Testing::ExpectNear({wide->CamPosMin().x, 0, wide->CamPosMin().y}, {-80, 0, -40},
                                "min");
    Engine::Testing::ExpectNear({wide->CamPosMax().x, 0, wide->CamPosMax().y}, {80, 0, 40}, "max");
    auto narrow = View({-10, -10}, {14, 10});
    Engine::Testing::ExpectNear({narrow->CamPosMin().x, 0, narrow->CamPosMin().y}, {-3, 0, -5},
                                "narrow min");
    Engine::Testing::ExpectNear({narrow->CamPosMax().x, 0, narrow->CamPosMax().y}, {7, 0, 5},
                                "narrow max");
}

// The ground under the finger stays under the finger, and no drag carries the view past a limit.
TEST_F(InteriorDragCameraTest, ADragMovesTheViewAgainstTheFingerUpToTheLimits) {
    auto view = View({-100, -50}, {100, 50});
    Drag({400, 200}, {500, 300}, 4);
    Engine::Testing::ExpectNear(At(), {-5, 10, -5}, "dragged");
    Drag({400, 200}, {-4000, 200}, 4);
    Engine::Testing::ExpectNear(At(), {80, 10, -5}, "at the limit", 1e-3f);
    EXPECT_FALSE(view->IsDragging());
}

// A fast release glides on at half the release speed and brakes to a stop; a press stops it at
// once. Inside the edge band the view springs back and that axis's momentum is dropped.
TEST_F(InteriorDragCameraTest, AReleaseGlidesBrakesAndSpringsBackFromTheEdge) {
    View({-100, -50}, {100, 50});
    Drag({400, 200}, {300, 200}, 2);  // the view moves by +5 in x over the last frame
    const Engine::Vector3 released = At();
    StepFrame(kFrame);
    const float first = At().x - released.x;
    EXPECT_NEAR(first, 0.5f * 50 * kFrame, 0.2f) << "half of the 50 units a second at release";
    for (int i = 0; i < 200; ++i) {
        StepFrame(kFrame);
    }
    const Engine::Vector3 rested = At();
    StepFrame(kFrame);
    Engine::Testing::ExpectNear(At(), rested, "at rest");

    Drag({400, 200}, {300, 200}, 2);
    zone->OnPointerDown({{}, {300, 200}, {}});
    const Engine::Vector3 stopped = At();
    StepFrame(kFrame);
    Engine::Testing::ExpectNear(At(), stopped, "stopped by a press");

    // Near the right limit (80, band 5) a glide to the right is cut and the view springs back.
    rig->Transform().SetPosition({79, 10, 0});
    StepFrame(kFrame);
    const float before = At().x;
    StepFrame(kFrame);
    EXPECT_LT(At().x, before);
    for (int i = 0; i < 200; ++i) {
        StepFrame(kFrame);
    }
    EXPECT_NEAR(At().x, 75, 1e-2f);
}

// A frame without time measures no speed (F9); a gesture claimed by a piece leaves the view
// still; a press and release without a drag is a click, a drag is none.
TEST_F(InteriorDragCameraTest, ClaimedGesturesAndFramesWithoutTimeLeaveTheViewAlone) {
    auto view = View({-100, -50}, {100, 50});
    StepFrame(0);
    Drag({400, 200}, {450, 200}, 1);
    StepFrame(0);
    StepFrame(kFrame);
    EXPECT_TRUE(std::isfinite(At().x) && std::isfinite(At().z));

    const Engine::Vector3 still = At();
    zone->OnPointerDown({{}, {400, 200}, {}});
    view->OnDragSceneObject();
    zone->OnBeginDrag({{}, {400, 200}, {}});
    zone->OnDrag({{}, {600, 200}, {}});
    StepFrame(kFrame);
    zone->OnEndDrag({{}, {600, 200}, {}});
    zone->OnPointerUp({{}, {600, 200}, {}});
    StepFrame(kFrame);
    Engine::Testing::ExpectNear(At(), still, "claimed by a piece");

    std::vector<Engine::Vector3> clicks;
    auto clicked =
        zone->PointerClick.Subscribe([&clicks](Engine::Vector3 at) { clicks.push_back(at); });
    zone->OnPointerDown({{}, {10, 20}, {}});
    zone->OnPointerUp({{}, {10, 20}, {}});
    Drag({400, 200}, {410, 200}, 1);
    ASSERT_EQ(clicks.size(), 1U);
    Engine::Testing::ExpectNear(clicks[0], {10, 20, 0}, "click");
}

}  // namespace interior_drag_camera_test
}  // namespace Game
