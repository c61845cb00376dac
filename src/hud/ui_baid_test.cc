#include "hud/ui_baid.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"

namespace Game {
namespace {

class UIBaidTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIBaidTest() {
        auto object = Engine::SceneObject::Create("Glow");
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        group->SetAlpha(1);
        baid = object->AddComponent<UIBaid>();
        baid->SetCanvasGroup(group);
        // Straight up to full over the whole flash, so the opacity shows how far it got.
        baid->SetFadeCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
        StepFrame(0.25f);
    }

    ~UIBaidTest() override { Engine::Time::SetTimeScale(1); }

    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<UIBaid> baid;
    int completions = 0;
};

// Each frame is a quarter of the flash; the frame a play is asked in counts as its first.
TEST_F(UIBaidTest, AFlashFollowsTheCurveOnGameTimeAndEndsInvisible) {
    EXPECT_EQ(group->Alpha(), 0);  // hidden as the component started
    baid->DoPlay(1, [this] { ++completions; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Engine::Time::SetTimeScale(0);
    StepFrames(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Engine::Time::SetTimeScale(1);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(completions, 0);
    StepFrame(0.25f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completions, 1);
    StepFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIBaidTest, ANewPlayRestartsFromNothingAndOnlyItCallsBack) {
    int first = 0;
    baid->DoPlay(1, [&first] { ++first; });
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    baid->DoPlay(1, [this] { ++completions; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    StepFrames(6, 0.25f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completions, 1);
}

// A glow that flashes in the frame it appears, before it started, plays its flash through.
TEST_F(UIBaidTest, AFlashAskedForBeforeTheStartPlaysOn) {
    auto object = Engine::SceneObject::Create("NewGlow");
    auto newGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    auto newBaid = object->AddComponent<UIBaid>();
    newBaid->SetCanvasGroup(newGroup);
    newBaid->SetFadeCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    newBaid->DoPlay(1, [this] { ++completions; });
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(newGroup->Alpha(), 0.5f);
    StepFrames(3, 0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(newGroup->Alpha(), 0);
}

TEST_F(UIBaidTest, AFlashOfNoTimeOrOfAnInactiveGlowCallsBackAtOnce) {
    group->SetAlpha(0.5f);
    baid->DoPlay(0, [this] { ++completions; });
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completions, 1);

    baid->DoPlay(1, [this] { ++completions; });
    StepFrame(0.25f);
    baid->SceneObject()->SetActive(false);  // the flash stops where it is
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    baid->DoPlay(1, [this] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(UIBaidTest, AGivenCurveShapesThatFlashOnly) {
    baid->DoPlay(
        1, [this] { ++completions; }, Engine::AnimationCurve::Linear(0, 1, 1, 0));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);  // falling where the fade curve rises
    StepFrames(4, 0.25f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(completions, 1);
    baid->DoPlay(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);  // the next play has the fade curve again
}

}  // namespace
}  // namespace Game
