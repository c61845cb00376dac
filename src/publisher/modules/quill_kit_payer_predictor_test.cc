/*
 * Tests the payer predictor with scripted SDK answers and hand-stepped time. The count of native
 * requests tells a shared or remembered answer from a new one, and the length of the stepped
 * frames moves the real-time clock past the predictor's two limits of 5 s and 30 s.
 */
#include "publisher/modules/quill_kit_payer_predictor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace Loomwork::QuillKit {
namespace {

using Result = QuillKitPayerPredictor::Result;

class QuillKitPayerPredictorTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Live requests are switched on explicitly through the remote config; otherwise a disabled
    // answer could stand in for the scripted one.
    QuillKitPayerPredictorTest() {
        QuillKitInternal::Testing::StartQuillKit();
        QuillKitInternal::Testing::ReceiveRemoteConfig(
            R"({"runtime": {"disable_live_request": 0}})");
    }

    static void Script(const char* answer) {
        // Replaces the answer for later prediction requests; without a script the request stays
        // unanswered.
        Sdk::QuillKitNative::Scripted().liveAnswers["payer_prediction"] = answer;
    }

    static int Requests() {
        int count = 0;
        for (const std::string& method : QuillKitInternal::Testing::NativeMethods()) {
            count += method == "requestLiveServer" ? 1 : 0;
        }
        return count;
    }

    // Steps frames of `seconds` until the task is done (a minute at most).
    static Result Await(const Runtime::Task<Result>& task, float seconds = 0.25f) {
        // At the default step, 240 frames of 0.25 s make the minute; a longer step stretches it.
        for (int frame = 0; frame < 240 && !task.IsCompleted(); ++frame) {
            StepFrame(seconds);
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // An unfinished or failed task has no result to read, so the test goes on with an empty
        // one after the failure is recorded.
        return task.IsCompletedSuccessfully() ? task.Result() : Result{};
    }

    QuillKitPayerPredictor _predictor;
};

TEST_F(QuillKitPayerPredictorTest, CallsShareOneRequestAndASuccessIsKeptForFiveSeconds) {
    Script(R"({"result": true, "data": {"probability": 0.35}})");
    const Runtime::Task<Result> first = _predictor.PredictAsync({});
    // Started before any frame is stepped, so it finds the first request still in flight and joins
    // it.
    const Runtime::Task<Result> second = _predictor.PredictAsync({});
    const Result answer = Await(first);
    EXPECT_TRUE(answer.Success);
    EXPECT_FLOAT_EQ(answer.Probability, 0.35f);
    EXPECT_FLOAT_EQ(Await(second).Probability, 0.35f);
    EXPECT_EQ(Requests(), 1);
    StepFrame(3.0f);
    EXPECT_TRUE(Await(_predictor.PredictAsync({})).Success);
    EXPECT_EQ(Requests(), 1);  // from memory
    // The second step brings the age of the success to at least 6 s, past the 5 s limit. The
    // answer served from memory in between did not renew it.
    StepFrame(3.0f);
    EXPECT_TRUE(Await(_predictor.PredictAsync({})).Success);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(QuillKitPayerPredictorTest, AnswersWithoutAProbabilityAreFailures) {
    const struct {
        const char* answer;
        const char* error;
    } cases[] = {
        {R"({"result": true})", "No probability"},
        {R"({"result": false, "error": "busy"})", "busy"},
        {R"({"result": false})", "Unknown reason"},
    };

    // In order: success without data, failure with a text, failure without one. The last gets the
    // predictor's fallback text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Script(c.answer);
        StepFrame(6.0f);  // past the memory of the last answer
        const Result result = Await(_predictor.PredictAsync({}));
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Error, c.error);
    }
}

TEST_F(QuillKitPayerPredictorTest, AnUnansweredRequestEndsAfterThirtySeconds) {
    StepFrame(6.0f);
    const Runtime::Task<Result> lost = _predictor.PredictAsync({});
    // 28 s is just under the 30 s limit, so the task must still be waiting; the one-second frames
    // of Await then carry it across.
    StepFrames(28, 1.0f);
    EXPECT_FALSE(lost.IsCompleted());
    const Result result = Await(lost, 1.0f);
    EXPECT_EQ(result.Error, "No response");
    // The next call asks again instead of waiting for the lost answer.
    Script(R"({"result": true, "data": {"probability": 0.8}})");
    EXPECT_FLOAT_EQ(Await(_predictor.PredictAsync({})).Probability, 0.8f);
    // The time-out cleared the in-flight mark, so the second call sent its own request instead of
    // joining the lost one.
    EXPECT_EQ(Requests(), 2);
}

}  // namespace
}  // namespace Loomwork::QuillKit
