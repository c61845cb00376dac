/*
 * Steps a small rune ring frame by frame and checks its indices, its blinks and its single
 * callback. The fixture hands the ring a recording haptic service, so the order of the blinks can
 * be read from the pulses they send. The tests drive the ring through Action and Skip and let
 * StepFrame advance its routines.
 */
#include "hero_screens/raid_hub/runes_circle_controller.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/sound_services_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

using Loomwork::HapticFeedbackType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kRunesFrame = 1.0f / 60;

// A ring of eight runes (the 4th and 8th placements) and six colours, stepped at 60 frames a
// second.
class RunesCircleControllerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    RunesCircleControllerTest() {
        auto object = Engine::SceneObject::Create("Runes");
        std::vector<Engine::Ref<Engine::UI::Image>> runes;
        for (int i = 0; i < 8; ++i) {
            runes.push_back(Engine::SceneObject::Create("Rune", object->Transform())
                                ->AddComponent<Engine::UI::Image>());
        }
        std::vector<Engine::Color> colors;
        for (int i = 0; i < 6; ++i) {
            // Each colour has its own red value, from 0 to 0.5, and full alpha.
            colors.push_back({0.1f * static_cast<float>(i), 0, 0, 1});
        }
        ring = object->AddComponent<RunesCircleController>();
        ring->SetParts(runes, colors);
        ring->SetHaptics(haptics);
        // One frame ahead of the test body, so that Start has hidden the runes before Action
        // lights them.
        StepFrame(kRunesFrame);
    }

    Engine::Ref<RunesCircleController> ring;
    std::shared_ptr<Loomwork::Testing::RecordingHapticService> haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
    int called = 0;
};

TEST_F(RunesCircleControllerTest, TheLastBlinkShowsTheSelectedSpheresColour) {
    struct Case {
        int shift;
        int index;
    };

    // With six colours the index is 4 less twice the shift: 4, 2 and 0. Shift 7 gives -10 and is
    // raised to 0; shift -3 gives 10 and is lowered to 5, the last index.
    for (const Case& c : {Case{0, 4}, Case{1, 2}, Case{2, 0}, Case{7, 0}, Case{-3, 5}}) {
        EXPECT_EQ(ring->FinalColorIndex(c.shift), c.index) << c.shift;
    }
}

TEST_F(RunesCircleControllerTest, TheLightSpeedsUpToOneRunePerFrameThenBlinksAndCallsBack) {
    ring->Action(1, [this] { ++called; });
    EXPECT_EQ(ring->CurrentRune(), 1);  // the first step at once
    // Steps wait 0.09, 0.08, ... s; once a wait is below a frame, one rune a frame. Two laps of
    // eight take more frames than steps.
    int frames = 0;
    while (ring->CurrentColor() < 2) {
        StepFrame(kRunesFrame);
        ++frames;
    }
    EXPECT_GT(frames, 16);
    // Colour 2 begins at rune 0. The 16 steps so far have used up the 0.1 s at 0.01 s each, so
    // from here one frame is one step.
    for (int rune = 1; rune < 4; ++rune) {
        StepFrame(kRunesFrame);
        EXPECT_EQ(ring->CurrentRune(), rune);
    }

    // The bound of three seconds only keeps a ring that never stops from hanging the test; the
    // remaining laps need about 30 frames.
    for (int i = 0; i < 60 * 3 && ring->IsCycling(); ++i) {
        StepFrame(kRunesFrame);
    }
    EXPECT_FALSE(ring->IsCycling());
    EXPECT_EQ(called, 0);
    // Three blinks, each after 0.3 s, take 0.9 s, so one second covers them and the callback.
    for (int i = 0; i < 60; ++i) {
        StepFrame(kRunesFrame);
    }
    // The number of selection pulses depends on how many frames the light rests on a placement, so
    // they are left out and the blinks remain.
    std::erase(haptics->feedbacks, HapticFeedbackType::Selection);
    EXPECT_THAT(haptics->feedbacks,
                ElementsAre(HapticFeedbackType::LightImpact, HapticFeedbackType::MediumImpact,
                            HapticFeedbackType::HeavyImpact));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ring->CurrentColor(), 2);
}

TEST_F(RunesCircleControllerTest, ASkipEndsWithOneBlinkInTheFinalColour) {
    ring->Action(0, [this] { ++called; });
    // Five frames are about 0.083 s, so the skip arrives during the first wait of 0.09 s.
    for (int i = 0; i < 5; ++i) {
        StepFrame(kRunesFrame);
    }
    ring->Skip();
    for (int i = 0; i < 20; ++i) {
        StepFrame(kRunesFrame);
    }
    std::erase(haptics->feedbacks, HapticFeedbackType::Selection);
    EXPECT_THAT(haptics->feedbacks, ElementsAre(HapticFeedbackType::HeavyImpact));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ring->CurrentColor(), 4);
}

TEST_F(RunesCircleControllerTest, AnEmptyRingCallsBackAtOnce) {
    ring->SetParts({}, {});
    ring->Action(0, [this] { ++called; });
    // No frame is stepped in between: the call comes from inside Action.
    EXPECT_EQ(called, 1);
    EXPECT_THAT(haptics->feedbacks, IsEmpty());
}

TEST_F(RunesCircleControllerTest, TheFadeNeverBrightensARuneOnLongFrames) {
    ring->Action(0, {});
    ring->Skip();
    StepFrame(0.1f);  // 55 x 0.1 would multiply the alpha by 5.5
    // The first long frame outlasts the 0.09 s wait, so the skipped run blinks and sets the runes
    // to full alpha. These frames then apply the fade to them.
    StepFrame(0.1f);
    StepFrame(0.1f);
    const auto runes = ring->SceneObject()->Transform().ChildCount();
    for (int i = 0; i < runes; ++i) {
        const auto image = ring->SceneObject()
                               ->Transform()
                               .GetChild(i)
                               .SceneObject()
                               ->GetComponent<Engine::UI::Image>();
        EXPECT_LE(image->Color().a, 1.0f);
    }
}

}  // namespace
}  // namespace Game
