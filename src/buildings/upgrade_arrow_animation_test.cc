/*
 * Checks the arrow hint frame by frame on three arrows parented to one row. The fixture fills the
 * component while the row is inactive and then activates the row, so each test begins at the start
 * of the stagger. Time moves only through Advance, and an arrow's local scale tells whether it has
 * begun its loop.
 */
#include "buildings/upgrade_arrow_animation.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

class UpgradeArrowAnimationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The row stays inactive until the arrows are set, so the component is first enabled with its
    // full list rather than an empty one.
    UpgradeArrowAnimationTest() {
        Engine::Tweens::Install();
        auto row = Engine::SceneObject::Create("Arrows");
        row->SetActive(false);
        std::vector<Engine::Ref<Engine::SceneObject>> arrows;
        for (const char* name : {"A", "B", "C"}) {
            arrows.push_back(Engine::SceneObject::Create(name, row->Transform()));
        }
        animation = row->AddComponent<UpgradeArrowAnimation>();
        animation->SetArrows(arrows);
        row->SetActive(true);
        // The local list hides the member of the same name, hence the explicit this.
        this->arrows = arrows;
    }

    // The time scale is global, so a test that pauses the game must not leave it at 0 for the next
    // one.
    ~UpgradeArrowAnimationTest() override { Engine::Time::SetTimeScale(1); }

    // Whether each arrow has started growing.
    std::vector<bool> Started() const {
        // Scale above 0 is the sign of growth, so an arrow waiting for its turn reads false.
        std::vector<bool> started;
        for (const auto& arrow : arrows) {
            started.push_back(arrow->Transform().LocalScale().x > 0);
        }
        return started;
    }

    void Advance(float seconds) {
        // The small margin absorbs float error in the sum, which could otherwise add a frame: 0.1
        // s gives two steps of 0.05 s.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
            StepFrame(0.05f);
        }
    }

    Engine::Ref<UpgradeArrowAnimation> animation;
    std::vector<Engine::Ref<Engine::SceneObject>> arrows;
};

TEST_F(UpgradeArrowAnimationTest, ArrowsStartOneSecondApartOnUnscaledTimeAndRestartWhenEnabled) {
    Engine::Time::SetTimeScale(0);  // the hint runs while the game is paused
    Advance(0.1f);
    EXPECT_EQ(Started(), (std::vector<bool>{true, false, false}));
    Advance(1.0f);
    EXPECT_EQ(Started(), (std::vector<bool>{true, true, false}));
    // Half-way through its slide, the first arrow is fully grown.
    EXPECT_FLOAT_EQ(arrows[0]->Transform().LocalScale().x, 1);
    // At 1.1 s the first arrow has grown for 0.5 s and slid for 0.6 s.
    EXPECT_GT(arrows[0]->Transform().LocalPosition().x, UpgradeArrowAnimation::StartX);

    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_EQ(Started(), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(arrows[1]->Transform().LocalPosition().x, UpgradeArrowAnimation::StartX);
    Advance(0.1f);
    EXPECT_EQ(Started(), (std::vector<bool>{true, false, false}));
    // At 2.1 s after the restart the first arrow is 0.1 s into its second loop and the third 0.1 s
    // into its first, so all three have a scale above 0.
    Advance(2.0f);
    EXPECT_EQ(Started(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace Game
