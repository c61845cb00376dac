/*
 * Plays sequences in frames of a quarter second and compares the value after every frame, and the
 * log of callbacks, with timelines worked out by hand. Most tweens drive the one float in the
 * fixture, so the tests also show which tween has the last word on a shared value and where each
 * one reads its start.
 */
#include "platform/engine/tween/sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class SequenceTest : public Testing::TweenTest, public ::testing::Test {
protected:
    // The tween has no start value of its own: it takes whatever _value holds when the timeline
    // reaches it.
    Tween Linear(float end, float duration) {
        return Tweens::To([this] { return _value; }, [this](float v) { _value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // The text is captured by value because the callback runs long after this call has returned.
    std::function<void()> Note(std::string text) {
        return [this, text] {
            _log.push_back(text);
        };
    }

    // The value after each of `frames` frames of 0.25 s.
    std::vector<float> Play(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            values.push_back(_value);
        }
        return values;
    }

    float _value = 0;
    std::vector<std::string> _log;
};

TEST_F(SequenceTest, ItemsArePlacedOnOneTimelineAndStartFromWhereTheyAreReached) {
    float other = 0;
    Tween joined = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 0.5f)
                       .SetEase(Ease::Linear);
    Sequence sequence = Tweens::Sequence()
                            .AppendInterval(0.25f)
                            .Append(Linear(4, 0.5f))  // 0.25 to 0.75
                            .Join(joined)             // 0.25 to 0.75
                            .Append(Linear(0, 0.5f))  // 0.75 to 1.25, from 4
                            .InsertCallback(0.5f, Note("half"))
                            .AppendCallback(Note("end"))
                            .PrependInterval(0.25f);  // everything 0.25 later

    // The last tween ends at 1.25, and the prepended pause makes that 1.5.
    EXPECT_EQ(sequence.Duration(), 1.5f);
    // After the shift the tweens run from 0.5 to 1 and from 1 to 1.5. The third frame, at 0.75, is
    // halfway from 0 to 4, and the fifth is halfway back.
    EXPECT_EQ(Play(7), (std::vector<float>{0, 0, 2, 4, 2, 0, 0}));
    EXPECT_EQ(other, 4);
    EXPECT_EQ(_log, (std::vector<std::string>{"half", "end"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(joined.IsActive());
}

TEST_F(SequenceTest, AnEndlessTickRunsItsCallbackAtTheStartOfEveryLoop) {
    int ticks = 0;
    Tweens::Sequence()
        .AppendCallback([&] { ++ticks; })
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetTimeMode(TimeMode::Unscaled);
    // With game time stopped, the unscaled sequence must still advance.
    Time::SetTimeScale(0);

    EXPECT_EQ(ticks, 0);
    StepFrame();
    EXPECT_EQ(ticks, 1);
    StepFrame();
    // The second frame reaches 0.5, which is already the start of the second loop, so the callback
    // runs again at once. Four more frames reach 1.5 and pass two more starts.
    EXPECT_EQ(ticks, 2);
    StepFrames(4);
    EXPECT_EQ(ticks, 4);
}

TEST_F(SequenceTest, ARestartingSequenceBringsItsTweensBackToTheirStartValues) {
    _value = 1;
    Tweens::Sequence().Append(Linear(5, 0.5f)).Append(Linear(-3, 0.5f)).SetLoops(2);
    // The fourth frame shows 1, not -3: it ends the first loop and rewinds within the same frame.
    // Only the last loop stays at -3.
    EXPECT_EQ(Play(9), (std::vector<float>{3, 5, 1, 1, 3, 5, 1, -3, -3}));
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsTimelineBackwardsEverySecondLoop) {
    Tweens::Sequence()
        .Append(Linear(4, 0.5f))
        .AppendCallback(Note("top"))
        .Append(Linear(8, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // The fourth frame is the turning point at time 1, and from there the values retrace their way
    // to 0.
    EXPECT_EQ(Play(8), (std::vector<float>{2, 4, 6, 8, 6, 4, 2, 0}));
    // The callback at 0.5 runs once on the way up and once on the way down.
    EXPECT_EQ(_log, (std::vector<std::string>{"top", "top"}));
}

TEST_F(SequenceTest, NestedSequencesAndLoopingTweensKeepTheirOwnTimelines) {
    Sequence inner = Tweens::Sequence().Append(Linear(2, 0.25f).SetLoops(2)).AppendInterval(0.25f);
    Tweens::Sequence().Append(inner).Append(Linear(6, 0.5f));
    // The inner tween loops twice in 0.25 s each, so the first frame falls on its restart and
    // shows 0. The inner sequence lasts 0.75 s with its pause, and the outer tween then runs from
    // 2 to 6.
    EXPECT_EQ(Play(6), (std::vector<float>{0, 2, 2, 4, 6, 6}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndCompletingItRunsThemToTheEnd) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        std::vector<std::string> log;
    };

    // A plain kill leaves the value where the first frame put it, at 2. Completing runs through
    // both tweens to 0 and calls the end callbacks before the kills. In both cases the child's
    // kill is reported before the sequence's.
    const Case cases[] = {
        {"kill", false, 2, {"tween killed", "sequence killed"}},
        {"complete", true, 0, {"end", "sequence complete", "tween killed", "sequence killed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The fixture's value and log are shared by both cases, so each case must reset them.
        _value = 0;
        _log.clear();
        Sequence sequence = Tweens::Sequence()
                                .Append(Linear(4, 0.5f).OnKill(Note("tween killed")))
                                .Append(Linear(0, 0.5f))
                                .AppendCallback(Note("end"))
                                .OnComplete(Note("sequence complete"))
                                .OnKill(Note("sequence killed"))
                                .SetId("intro");
        StepFrame();
        Tweens::Kill("intro", c.complete);
        EXPECT_EQ(_value, c.value);
        EXPECT_EQ(_log, c.log);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, ASequenceIsBuiltBeforeItStartsFromTweensThatHaveNot) {
    Tween started = Linear(1, 1);
    Sequence running = Tweens::Sequence().AppendInterval(1);
    // Starts the two objects created above. Those made below stay unstarted, so each refusal has
    // just the cause it is meant to test.
    StepFrame();
    Tween dead = Linear(1, 1);
    dead.Kill();
    Tween nested = Linear(1, 1);
    Sequence holder = Tweens::Sequence().Append(nested);

    // An interval changes the timeline too, so a running sequence refuses it as it refuses a
    // tween.
    EXPECT_THROW(running.AppendInterval(1), Runtime::InvalidOperationException);
    EXPECT_THROW(running.Append(Linear(1, 1)), Runtime::InvalidOperationException);
    EXPECT_THROW(Tweens::Sequence().Append(started), Runtime::InvalidOperationException);
    EXPECT_THROW(Tweens::Sequence().Append(dead), Runtime::InvalidOperationException);
    EXPECT_THROW(Tweens::Sequence().Append(nested), Runtime::InvalidOperationException);
    EXPECT_THROW(Tweens::Sequence().Append(Linear(1, 1).SetLoops(-1)),
                 Runtime::InvalidOperationException);
    // A sequence cannot contain itself.
    EXPECT_THROW(holder.Append(holder), Runtime::InvalidOperationException);
    // The sequence worked out the tween's span when it was added, so its delay is fixed from then
    // on.
    EXPECT_THROW(nested.SetDelay(1), Runtime::InvalidOperationException);
}

TEST_F(SequenceTest, TweensInsideASequenceAreControlledThroughIt) {
    Tween nested = Linear(4, 1).SetId("nested");
    Tweens::Sequence().Append(nested);
    nested.Kill();
    // A nested tween is not counted or killed by its id, and the direct Kill above has no effect
    // either.
    EXPECT_EQ(Tweens::Kill("nested"), 0);
    // One frame is a quarter of the way from 0 to 4, which shows that the tween still plays.
    EXPECT_EQ(Play(1), (std::vector<float>{1}));
    EXPECT_TRUE(nested.IsActive());
}

}  // namespace
}  // namespace Engine
