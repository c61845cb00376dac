/*
 * Exercises live requests through the static QuillKit facade against a scripted native side. Each
 * test watches one or both ends of the path: the log of native calls, which shows whether a
 * request was sent, and the caller's callback, which shows what came back. Answers are fed in
 * either by invoking the logged callback object by hand or by scripting one and pumping.
 */
#include "publisher/live_request_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/android_java.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

// The two members are constructed before the constructor body runs, so the kit starts with the
// test folders and the console capture already in place.
class LiveRequestManagerTest : public ::testing::Test {
protected:
    LiveRequestManagerTest() { Testing::StartQuillKit(); }

    static int Requests() {
        int count = 0;
        // Exact match on the native method name, so other native calls in the log do not count.
        for (const std::string& method : Testing::NativeMethods()) {
            count += method == "requestLiveServer" ? 1 : 0;
        }
        return count;
    }

    // The callback object of the last request, as the native side holds it.
    static std::shared_ptr<Engine::AndroidJavaProxy> LastCallback() {
        // Walks the log backwards, so the newest request wins when a test has sent several. The
        // callback is the third argument of the call; at() and std::get throw if the argument list
        // ever changes shape.
        for (auto call = Engine::AndroidJavaBridge::StaticCalls().rbegin();
             call != Engine::AndroidJavaBridge::StaticCalls().rend(); ++call) {
            if (call->methodName == "requestLiveServer") {
                return std::get<std::shared_ptr<Engine::AndroidJavaProxy>>(call->args.at(2));
            }
        }
        // Null means no request was sent, so a caller has to check before it invokes.
        return nullptr;
    }

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(LiveRequestManagerTest, SwitchedOffRequestsAnswerAtOnce) {
    Testing::ReceiveRemoteConfig(R"({"runtime": {"disable_live_request": 1}})");
    std::vector<std::string> answers;
    QuillKit::RequestLiveServer("offers", "{}",
                                [&answers](const std::string& json) { answers.push_back(json); });
    // The two forms report the switch differently: the raw form gets an empty string, the
    // prediction form a record with an error text. "none" would show up in the comparison if that
    // text were missing.
    QuillKit::RequestPayerPrediction([&answers](const LiveRequestPayerPrediction& prediction) {
        answers.push_back(prediction.error.value_or("none"));
    });
    // There is no pump before this check, so both answers must have come inside the calls
    // themselves.
    EXPECT_EQ(answers, (std::vector<std::string>{"", "QuillKit: Live request is disabled."}));
    EXPECT_EQ(Requests(), 0);
}

TEST_F(LiveRequestManagerTest, RequestsWithoutNameOrCallbackAreReportedAndNotSent) {
    QuillKit::RequestLiveServer("", "{}", [](const std::string&) {});
    QuillKit::RequestLiveServer("offers", "{}", nullptr);
    // The prediction goes through the same check as a raw request, so it is reported under
    // RequestLiveServer with its own name in the second field.
    QuillKit::RequestPayerPrediction(nullptr);
    std::vector<std::string> reported;
    for (const auto& event : Testing::TrackedEvents("qk_engine_exception")) {
        reported.push_back(event.extra1 + " / " + event.extra2);
    }
    EXPECT_EQ(reported,
              (std::vector<std::string>{
                  "[RequestLiveServer] RequestName param is null or empty / ",
                  "[RequestLiveServer] onRequestResult action is null / ",
                  "[RequestLiveServer] onRequestResult action is null / RequestPayerPrediction"}));
    EXPECT_EQ(Requests(), 0);
}

TEST_F(LiveRequestManagerTest, APayerAnswerArrivesOnceAndABadOneGivesTheErrorRecord) {
    struct Case {
        std::string answer;
        bool result;
        float probability;
        std::string error;
    };

    // One good answer, one empty and one that is not complete JSON. Both bad ones must give the
    // same error record.
    const std::vector<Case> cases = {
        {R"({"result": true, "data": {"probability": 0.4}})", true, 0.4f, ""},
        {"", false, 0, "QuillKit internal error."},
        {"{", false, 0, "QuillKit internal error."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        std::vector<LiveRequestPayerPrediction> answers;
        QuillKit::RequestPayerPrediction([&answers](const LiveRequestPayerPrediction& prediction) {
            answers.push_back(prediction);
        });
        const auto callback = LastCallback();
        ASSERT_NE(callback, nullptr);
        callback->Invoke("invoke", {test.answer});
        callback->Invoke("invoke", {test.answer});  // a second answer is dropped
        // Pumping after both invokes gives a duplicate its chance to arrive, so the size check
        // below would catch it.
        Testing::Pump();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, test.result);
        // Missing data is read as 0, which is what the two bad cases expect.
        EXPECT_FLOAT_EQ(answers[0].data ? answers[0].data->probability : 0, test.probability);
        EXPECT_EQ(answers[0].error.value_or(""), test.error);
    }
    const auto reported = Testing::TrackedEvents("qk_engine_exception");
    // Three cases with two invokes each leave a single report: just one of the two bad answers
    // counts as an exception, and its dropped repeat adds nothing.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(
        reported[0].extra1.starts_with("[RequestPayerPrediction] requestResult exception: "));
}

TEST_F(LiveRequestManagerTest, TheStandInAnswersAScriptedRequestAtTheNextPump) {
    // Scripted answers are keyed by request name, so this must be the name passed to the request
    // below.
    Sdk::QuillKitNative::Scripted().liveAnswers["offers"] = R"({"ok": 1})";
    std::vector<std::string> answers;
    QuillKit::RequestLiveServer("offers", "{}",
                                [&answers](const std::string& json) { answers.push_back(json); });
    // Unlike a switched-off request, a sent one is not answered inside the call.
    EXPECT_TRUE(answers.empty());
    Testing::Pump(2);
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"ok": 1})"}));
}

}  // namespace
}  // namespace QuillKitInternal
