#include "world/view/gameplay_camera.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_settings.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "world/joystick.h"
#include "world/view/camera_bound.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Testing::NewCameraTarget;

constexpr float kFrame = 0.1f;

void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class GameplayCameraTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameplayCameraTest() {
        camera = Testing::NewGameplayCamera();
        StepFrame(kFrame);
    }

    Engine::Transform& Rig() const { return camera->Transform(); }

    // The start-up zoom of the run done on a first target at the origin.
    void Settle() {
        first = NewCameraTarget({0, 0, 0});
        camera->SetTarget(first.Get());
        StepFrames(10, kFrame);
    }

    Engine::Vector3 Expected(const Engine::Vector3& point, float distance) const {
        return point - camera->Camera()->Transform().Forward() * distance;
    }

    // `what` and the seconds since StartClock.
    std::string At(const char* what) {
        times.push_back(Engine::Time::TimeSinceStart() - _started);
        return what;
    }

    // The callbacks came at the nominal seconds, each up to five frames later (each wait ends
    // on a frame after its time).
    void ExpectTimes(const std::vector<double>& nominal) const {
        ASSERT_EQ(times.size(), nominal.size());
        for (std::size_t i = 0; i < nominal.size(); ++i) {
            EXPECT_GE(times[i], nominal[i] - 1e-3) << "callback " << i;
            EXPECT_LE(times[i], nominal[i] + 0.55) << "callback " << i;
        }
    }

    void StartClock() { _started = Engine::Time::TimeSinceStart(); }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> first;
    std::vector<std::string> log;
    std::vector<double> times;

private:
    double _started = 0;
};

TEST_F(GameplayCameraTest, TheFirstCameraOfARunZoomsInFromItsInitialDistance) {
    EXPECT_FLOAT_EQ(camera->Distance(), 30);
    camera->SetTarget(NewCameraTarget({0, 0, 0}, 20).Get());
    StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(camera->Distance(), 20);

    // Once per process: a later camera keeps its own distance until it has a target.
    auto second = Testing::NewGameplayCamera();
    StepFrames(3, kFrame);
    EXPECT_FLOAT_EQ(second->Distance(), 10);
}

TEST_F(GameplayCameraTest, FollowsRigidlyAfterObjectsMovedAndBlendsToANewTargetsView) {
    Settle();
    auto target = NewCameraTarget({10, 0, 5}, 30, {30, 90});
    camera->SetTarget(target.Get());
    // 0.2 of the blend at once, then 0.2 a frame on the linear curve.
    EXPECT_NEAR(camera->Distance(), 22, 1e-3f);
    StepFrame(kFrame);
    EXPECT_NEAR(camera->Distance(), 24, 1e-3f);
    EXPECT_NEAR(Rig().EulerAngles().y, 36, 1e-2f);
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(camera->Distance(), 30);
    EXPECT_NEAR(Rig().EulerAngles().y, 90, 1e-2f);
    EXPECT_NEAR(camera->Camera()->Transform().LocalEulerAngles().x, 30, 1e-2f);

    // The rig sits at the target's point of this frame, without smoothing.
    for (const Engine::Vector3& position :
         {Engine::Vector3{50, 0, 5}, Engine::Vector3{-3, 2, 40}}) {
        target->Transform().SetPosition(position);
        StepFrame(kFrame);
        ExpectNear(Rig().Position(), Expected(position, 30));
    }

    // The same target again changes nothing, even with a new distance.
    target->distance = 5;
    camera->SetTarget(target.Get());
    StepFrames(5, kFrame);
    EXPECT_FLOAT_EQ(camera->Distance(), 30);

    // A destroyed target leaves the rig where it is.
    const Engine::Vector3 left = Rig().Position();
    Engine::Object::Destroy(target->SceneObject().Get());
    StepFrames(2, kFrame);
    EXPECT_FALSE(camera->HasTarget());
    ExpectNear(Rig().Position(), left);
}

TEST_F(GameplayCameraTest, TheBoundPullsXAndZAndFadesBackInAfterAFocus) {
    Settle();
    auto area = Engine::SceneObject::Create("Bound");
    area->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    auto bound = area->AddComponent<CameraBound>();
    bound->SetBoxCollider(area->GetComponent<Engine::BoxCollider>());
    auto bound2 = Engine::SceneObject::Create("Late")->AddComponent<CameraBound>();
    EXPECT_EQ(camera->Bound(), bound2);  // the bound created last registered itself
    camera->SetBound(bound);

    first->Transform().SetPosition({30, 7, -4});
    StepFrame(kFrame);
    ExpectNear(Rig().Position(), Expected({10, 7, -4}, 20));  // y is never bounded

    auto point = Engine::SceneObject::Create("Point");
    camera->FocusTarget(
        point, 0, 0.5f, nullptr, [&] { log.push_back("finished"); }, nullptr, false);
    while (log.empty()) {
        StepFrame(kFrame);
    }
    // Back at the target without the full pull: it grows over the next computations.
    EXPECT_GT(Rig().Position().x, Expected({10, 7, -4}, 20).x + 1);
    StepFrames(30, kFrame);
    ExpectNear(Rig().Position(), Expected({10, 7, -4}, 20));
}

TEST_F(GameplayCameraTest, TheViewFitsTheScreensShape) {
    struct Case {
        int width;
        int height;
        float fov;  // the scene's is 50
        float orthographicSize;
        bool fovChanged;
    };

    for (const Case& item : {Case{1080, 1920, 60, 960, true}, Case{1080, 2340, 70.26f, 960, true},
                             Case{1536, 2048, 50, 720, false}}) {
        SCOPED_TRACE(std::to_string(item.width) + " x " + std::to_string(item.height));
        Engine::Screen::SetSize(item.width, item.height);
        auto rig = Testing::NewGameplayCamera();
        EXPECT_NEAR(rig->Camera()->FieldOfView(), item.fov, 0.01f);
        EXPECT_FLOAT_EQ(rig->Camera()->OrthographicSize(), item.orthographicSize);
        if (item.fovChanged) {
            // The horizontal view is kept.
            EXPECT_NEAR(GameplayCamera::CalculateHorizontalFov(rig->Camera()->FieldOfView(),
                                                               rig->Camera()->Aspect()),
                        35.98f, 0.01f);
        }
    }
}

TEST_F(GameplayCameraTest, FocusesRunOneAtATimeWithTheirCallbacksAlwaysAnswered) {
    Settle();
    auto joystick = Engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
    auto a = Engine::SceneObject::Create("A");
    auto b = Engine::SceneObject::Create("B");
    auto c = Engine::SceneObject::Create("C");
    a->Transform().SetPosition({5, 0, 0});
    const auto focused = [this] {
        log.push_back(At("focused"));
    };
    const auto finished = [this] {
        log.push_back(At("finished"));
    };

    // Three targets: delay + 3 x (1 s flight + hold) + 1 s back, `focused` after each arrival.
    StartClock();
    const Engine::RoutineHandle running =
        camera->FocusTargets({a, b, c}, 1, 2, focused, finished, nullptr, false);
    StepFrames(25, kFrame);
    EXPECT_TRUE(camera->FocusActionActive());
    EXPECT_FALSE(joystick->Enabled());
    ExpectNear(Rig().Position(), Expected({5, 0, 0}, 20));

    // A second request while busy: both callbacks at once, the running focus's handle back.
    std::vector<std::string> second;
    EXPECT_TRUE(camera->FocusTarget(
                    b, 0, 1, [&second] { second.push_back("focused"); },
                    [&second] { second.push_back("finished"); }, nullptr, false)
                == running);
    EXPECT_THAT(second, ElementsAre("focused", "finished"));

    StepFrames(100, kFrame);
    EXPECT_THAT(log, ElementsAre("focused", "focused", "focused", "finished"));
    ExpectTimes({2, 5, 8, 11});
    EXPECT_FALSE(camera->FocusActionActive());
    EXPECT_TRUE(joystick->Enabled());
}

TEST_F(GameplayCameraTest, FocusEdgeCases) {
    struct Case {
        const char* name;
        bool emptyList;
        bool development;
        bool blockPreference;
        bool releaseHandler;
        // When `focused` and `finished` come, in seconds after the request: a focus of 1 s (or
        // held until the handler answers true at 4 s) on the followed target.
        std::vector<double> times;
    };

    const Case cases[] = {
        {"an empty list answers at once", true, false, false, false, {0, 0}},
        {"the development block empties the list", false, true, true, false, {0, 0}},
        {"the block preference means nothing in a release build",
         false,
         false,
         true,
         false,
         {1, 3}},
        {"a release handler holds until it answers true", false, false, false, true, {1, 5}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Restart();
        camera = Testing::NewGameplayCamera();
        StepFrame(kFrame);
        Settle();
        log.clear();
        times.clear();
        Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(
            item.development ? Loomwork::BuildConfiguration::Development
                             : Loomwork::BuildConfiguration::Release);
        Engine::PlayerPrefs::SetInt(GameplayCamera::kBlockCameraFocusDebug,
                                    item.blockPreference ? 1 : 0);
        Runtime::ConsoleCapture console;
        bool released = false;
        StartClock();
        const Engine::Vector3 before = Rig().Position();
        camera->FocusTargets(
            item.emptyList ? GameplayCamera::FocusList{}
                           : GameplayCamera::FocusList{first->SceneObject()},
            0, item.releaseHandler ? 2.0f : 1.0f, [this] { log.push_back(At("focused")); },
            [this] { log.push_back(At("finished")); },
            item.releaseHandler ? GameplayCamera::ReleaseHandler{[&] {
                return released;
            }}
                                : nullptr,
            false);
        if (item.times.back() == 0) {
            EXPECT_FALSE(camera->FocusActionActive());
            ExpectNear(Rig().Position(), before);
        }
        StepFrames(40, kFrame);
        released = true;
        StepFrames(30, kFrame);
        EXPECT_THAT(log, ElementsAre("focused", "finished"));
        ExpectTimes(item.times);
        std::vector<std::string> errors;
        for (const Runtime::ConsoleEntry& entry : console.Entries()) {
            if (entry.type == Runtime::LogType::Error) {
                errors.push_back(entry.message);
            }
        }
        if (item.releaseHandler) {
            EXPECT_THAT(errors, ElementsAre("You have release handler for focus camera action, "
                                            "but focus time is not 0. It will be ignored."));
        } else {
            EXPECT_THAT(errors, ::testing::IsEmpty());
        }
    }
}

TEST_F(GameplayCameraTest, AStoppedFocusEndsAsFinishedWithTheStickAndTheBoundBack) {
    for (const bool byDeinit : {false, true}) {
        SCOPED_TRACE(byDeinit ? "Deinit" : "a level start");
        Restart();
        camera = Testing::NewGameplayCamera();
        StepFrame(kFrame);
        Settle();
        log.clear();
        auto joystick = Engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
        auto bound = Engine::SceneObject::Create("Bound")->AddComponent<CameraBound>();
        auto point = Engine::SceneObject::Create("Point");
        point->Transform().SetPosition({40, 0, 0});
        camera->FocusTarget(
            point, 0, 10, nullptr, [this] { log.push_back("finished"); }, nullptr, false);
        StepFrames(15, kFrame);
        ASSERT_FALSE(joystick->Enabled());
        const Engine::Vector3 during = Rig().Position();
        if (byDeinit) {
            camera->Deinit();
            camera->Init();
        } else {
            camera->StopFocusRoutine();
        }
        EXPECT_THAT(log, ElementsAre("finished"));
        EXPECT_TRUE(joystick->Enabled());
        EXPECT_FALSE(camera->FocusActionActive());
        if (!byDeinit) {
            // Following again, pulled into the bound (the point at the origin) as it fades in.
            StepFrames(30, kFrame);
            ExpectNear(Rig().Position(), Expected({0, 0, 0}, 20));
        } else {
            StepFrames(30, kFrame);
            ExpectNear(Rig().Position(), during);  // no target after Deinit
        }
        EXPECT_THAT(log, ElementsAre("finished"));
        (void)bound;
    }
}

TEST_F(GameplayCameraTest, ShakesRunOneAtATimeAndEndAtRest) {
    Shake shake;
    shake._type = ShakeType::Default;
    shake._amplitude = 1;
    shake._time = 0.3f;  // ten moves a second: a frame of 0.05 s is half a move
    shake._count = 3;
    Shake instant = shake;
    instant._type = ShakeType::Tank;
    instant._time = 0;
    camera->SetShakes({shake, instant});
    Engine::Transform& anchor = camera->Camera()->Transform().Parent()->SceneObject()->Transform();

    camera->DoShake(ShakeType::None, 2, 0);
    camera->DoShake(ShakeType::Boss, 2, 0);  // no entry: nothing, and nothing blocked
    EXPECT_FLOAT_EQ(anchor.LocalPosition().Magnitude(), 0);
    camera->DoShake(ShakeType::Default, 2, 0);
    // The first move, made at once with the last frame's 0.1 s, reaches a point of length 2.
    EXPECT_NEAR(anchor.LocalPosition().Magnitude(), 2, 1e-4f);
    camera->DoShake(ShakeType::Tank, 5, 0);  // dropped while the first runs
    const Engine::Vector3 first = anchor.LocalPosition();
    StepFrame(0);  // no time, no move
    EXPECT_EQ(anchor.LocalPosition(), first);
    StepFrames(6, 0.05f);
    EXPECT_FLOAT_EQ(anchor.LocalPosition().Magnitude(), 0);
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(anchor.LocalPosition().Magnitude(), 0);

    // A shake of no time moves once a frame; a frame without time leaves the anchor.
    camera->DoShake(ShakeType::Tank, 2, 0);
    const Engine::Vector3 moved = anchor.LocalPosition();
    EXPECT_NEAR(moved.Magnitude(), 2, 1e-4f);
    StepFrame(0);
    StepFrame(0.05f);
    StepFrame(0.05f);
    EXPECT_FLOAT_EQ(anchor.LocalPosition().Magnitude(), 0);
    EXPECT_TRUE(std::isfinite(moved.x));
}

TEST_F(GameplayCameraTest, TheSeaRollRocksTheAnchorUntilStopped) {
    Engine::Transform& anchor =
        camera->Camera()->Transform().Parent()->Parent()->SceneObject()->Transform();
    camera->StartSeaRollen(2);
    camera->StartSeaRollen(5);  // one roll at a time
    for (int frame = 0; frame < 5; ++frame) {
        StepFrame(0.3f);
        EXPECT_NEAR(anchor.LocalPosition().y,
                    2 * std::sin(static_cast<float>(Engine::Time::TimeSinceLevelLoad())), 1e-4f);
    }
    camera->StopSeaRollen();
    const Engine::Vector3 last = anchor.LocalPosition();
    StepFrames(3, 0.3f);
    EXPECT_EQ(anchor.LocalPosition(), last);
}

}  // namespace
}  // namespace Game
