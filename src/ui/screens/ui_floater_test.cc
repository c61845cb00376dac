#include "ui/screens/ui_floater.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"

namespace Loomwork {
namespace {

class UiFloaterTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    UiFloaterTest() {
        _object->SetActive(false);
        _object->AddComponent<UiFloater>();  // radius 7, 2 s a move
    }

    float X() const { return _object->Transform().LocalPosition().x; }

    float Y() const { return _object->Transform().LocalPosition().y; }

    // The angle whose point on the circle of 7 is (4.2, 5.6).
    static constexpr float kAngle = 0.92729522f;

    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Floater");
};

TEST_F(UiFloaterTest, XMovesAtOnceAndYFollowsAFifthOfTheTimeLater) {
    _random->Floats({kAngle});
    _object->SetActive(true);
    EXPECT_EQ(_random->Draws().front(),
              (Engine::Testing::ScriptedRandom::Draw{false, 0, UiFloater::Pi2}));
    StepFrames(3, 0.1f);
    EXPECT_EQ(Y(), 0);
    EXPECT_GT(X(), 0);
    StepFrames(7, 0.1f);
    EXPECT_NEAR(X(), 2.1f, 1e-4f);  // half way, sine in-out
    EXPECT_GT(Y(), 0);
    EXPECT_LT(Y(), 2.8f);

    // At 2 s the x movement reaches its point and draws the next one; y is still on its way.
    _random->Floats({0});
    StepFrames(10, 0.1f);
    EXPECT_NEAR(X(), 4.2f, 1e-4f);
    EXPECT_EQ(_random->Draws().size(), 2u);
    EXPECT_GT(Y(), 5.0f);
    EXPECT_LT(Y(), 5.6f);
}

TEST_F(UiFloaterTest, DisabledBeforeYStartsItNeverStartsAndEnablingStartsAfresh) {
    _random->Floats({kAngle});
    _object->SetActive(true);
    StepFrame(0.25f);
    _object->SetActive(false);
    const float x = X();
    StepFrames(10, 0.25f);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(Y(), 0);

    _random->Floats({kAngle});
    _object->SetActive(true);
    StepFrames(10, 0.1f);
    EXPECT_GT(Y(), 0);
}

}  // namespace
}  // namespace Loomwork
