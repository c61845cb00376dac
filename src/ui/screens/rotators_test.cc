/*
 * Checks the angles both rotators reach after a known number of frames, where StepFrame without an
 * argument lasts 0.25 s. The DiscreteRotator tests cover its sequence of steps, zero speed and the
 * wrapped clock; the Rotator test varies the frame length to show that it doesn't count. Angles
 * are read back from the transform, with rounding or a tolerance for float error.
 */
#include "ui/screens/rotators.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"

namespace Loomwork::UI {
namespace {

class RotatorsTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    float Angle() const { return _object->Transform().LocalEulerAngles().z; }

    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Spinner");
};

TEST_F(RotatorsTest, TheDiscreteRotatorStepsFromItsStartAngleOnUnscaledTime) {
    struct Case {
        const char* name;
        float angularSpeed;
        float discreteAngle;
        float startAngle;
        std::vector<float> angles;  // after each frame of 0.25 s
    };

    const Case cases[] = {
        // Six steps of 10 degrees a second; a turn every 6 s.
        {"defaults", 60, 10, 0, {0, 10, 30, 40}},
        {"from its angle", 60, 10, 45, {45, 55, 75, 85}},
        // Floor runs towards minus infinity, so the first step backwards is two.
        {"backwards", -60, 10, 0, {0, 340, 330, 310}},
        {"coarse steps", 60, 45, 0, {0, 0, 0, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _object = Engine::SceneObject::Create("Spinner");
        _object->Transform().SetLocalEulerAngles({30, 20, c.startAngle});
        // OnEnable takes the start angle, so the object stays inactive until the rotator is set
        // up.
        _object->SetActive(false);
        auto rotator = _object->AddComponent<DiscreteRotator>();
        rotator->SetAngularSpeed(c.angularSpeed);
        rotator->SetDiscreteAngle(c.discreteAngle);
        _object->SetActive(true);
        Engine::Time::SetTimeScale(0);
        std::vector<float> angles;
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            // The angle is set before the clock advances, so the frames read 0, 0.25, 0.5 and 0.75
            // s; at 60 degrees a second and steps of 10 that is 0, 1.5, 3 and 4.5 steps, floored
            // to 0, 1, 3 and 4.
            StepFrame();
            angles.push_back(std::round(Angle()));
        }
        EXPECT_EQ(angles, c.angles);
        EXPECT_NEAR(_object->Transform().LocalEulerAngles().x, 0, 1e-3f);
    }
}

TEST_F(RotatorsTest, ADiscreteRotatorWithoutSpeedLeavesTheRotationAlone) {
    _object->Transform().SetLocalEulerAngles({30, 20, 10});
    _object->AddComponent<DiscreteRotator>()->SetAngularSpeed(0);
    StepFrames(3);
    // At speed 0 Update returns before it writes, so the tilt about x stays.
    EXPECT_NEAR(_object->Transform().LocalEulerAngles().x, 30, 1e-3f);
}

TEST_F(RotatorsTest, TheDiscreteRotatorWrapsItsClockAfterAFullTurn) {
    _object->AddComponent<DiscreteRotator>();
    StepFrames(26);  // the last frame reads 6.25 s: a full turn and one step
    // 6.25 s wraps to 0.25 s: 60 * 0.25 / 10 = 1.5, floored to one step of 10 degrees.
    EXPECT_NEAR(Angle(), 10, 1e-3f);
}

TEST_F(RotatorsTest, TheRotatorTurnsBySpeedEveryFrameWhateverItsLength) {
    auto rotator = _object->AddComponent<Rotator>();
    rotator->SetSpeed(2);
    StepFrame(0.01f);
    StepFrame(1);
    StepFrame(0.5f);
    // Three frames of 2 degrees, though they last 0.01, 1 and 0.5 s.
    EXPECT_NEAR(Angle(), 6, 1e-3f);
}

}  // namespace
}  // namespace Loomwork::UI
