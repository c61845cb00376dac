/*
 * Drives ClansTask through successes, failures and a throwing callback by completing the backend
 * call by hand and then pumping the main thread. The fixture supplies a pending call, a recording
 * callback and a counting converter, and captures the console, so a test can check the answers and
 * the log lines together. The order matters: start the task, complete the call, pump, then look.
 */
#include "clans/clans_task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/dev_only_debug.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task_completion_source.h"

namespace Game::Clans {
namespace {

struct TaskAnswer {
    NakamaOperationStatus status;
    std::optional<std::string> value;
};

// Calls answered by hand stand in for the server: each test completes the pending call.
class ClansTaskTest : public ::testing::Test {
protected:
    // Development-only lines must reach the console here, or the not-found and cancelled cases
    // would find no entry to check.
    ClansTaskTest() { Loomwork::DevOnlyDebug::SetEnabled(true); }

    ~ClansTaskTest() override {
        // Leftover continuations run while the members still exist, since the recording callbacks
        // write to them through `this`.
        Runtime::MainThreadContext::RunPending();
        Loomwork::DevOnlyDebug::SetEnabled(std::nullopt);
    }

    std::function<Runtime::Task<std::optional<int>>()> Pending() {
        return [this] {
            return _call.Task();
        };
    }

    ClansCallback<std::optional<std::string>> Record() {
        return [this](const NakamaOperationStatus& status, std::optional<std::string> value) {
            answers.push_back({status, std::move(value)});
        };
    }

    std::function<std::optional<std::string>(std::optional<int>)> Converter() {
        return [this](std::optional<int> value) {
            ++conversions;
            // No check before the dereference: ClansTask does not call the converter for an empty
            // optional.
            return std::optional<std::string>(std::to_string(*value));
        };
    }

    void Finish() {
        // One pass may queue further continuations, so several passes are made.
        for (int pump = 0; pump < 5; ++pump)
            Runtime::MainThreadContext::RunPending();
    }

    Runtime::TaskCompletionSource<std::optional<int>> _call;
    std::vector<TaskAnswer> answers;
    int conversions = 0;
    Runtime::ConsoleCapture console;
};

TEST_F(ClansTaskTest, ASuccessCallsBackOnceWithTheConvertedValue) {
    auto task = ClansTask(Pending(), Record(), "GetClans (name)", Converter());
    EXPECT_TRUE(answers.empty());
    _call.SetResult(7);
    Finish();
    // The 7 passes through the converter's std::to_string and arrives as "7".
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status.code, NakamaResultCode::Success);
    EXPECT_EQ(answers[0].status.message, "");
    EXPECT_EQ(answers[0].status.source, "GetClans (name)");
    EXPECT_EQ(answers[0].value, "7");
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(ClansTaskTest, AnEmptyResultSkipsTheConverter) {
    auto task = ClansTask(Pending(), Record(), "GetUserClan", Converter());
    _call.SetResult(std::nullopt);
    Finish();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].status.IsSuccess());
    EXPECT_FALSE(answers[0].value);
    EXPECT_EQ(conversions, 0);
}

TEST_F(ClansTaskTest, FailuresCallBackOnceAndLogByKind) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        NakamaResultCode code;
        bool developmentOnly;
    };

    // The cancellation gets the code ClientAbortedError, so it is the search for the exception
    // type, not the code, that sends it to the development-only log; 404 goes there by its code,
    // and 503 meets neither condition.
    const Case cases[] = {
        {"not found", std::make_exception_ptr(Nakama::ApiResponseException(404, "missing")),
         NakamaResultCode::NotFound, true},
        {"cancelled", std::make_exception_ptr(Runtime::OperationCanceledException()),
         NakamaResultCode::ClientAbortedError, true},
        {"server", std::make_exception_ptr(Nakama::ApiResponseException(503, "down")),
         NakamaResultCode::ServerError, false},
    };
    for (const Case& c : cases) {
        answers.clear();
        console.Clear();
        Runtime::TaskCompletionSource<std::optional<int>> call;
        // The template arguments are spelled out because a lambda does not deduce the
        // std::function parameter.
        auto task = ClansTask<std::optional<int>, std::optional<std::string>>(
            [&] { return call.Task(); }, Record(), "JoinClan", Converter());
        call.SetException(c.error);
        Finish();
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].status.code, c.code) << c.name;
        EXPECT_FALSE(answers[0].value);
        ASSERT_EQ(console.Entries().size(), 1u) << c.name;
        const std::string& line = console.Entries()[0].message;
        // Compares two booleans, so the prefix must be present for expected failures and absent
        // for the server error.
        EXPECT_EQ(line.find(Loomwork::DevOnlyDebug::Prefix) != std::string::npos, c.developmentOnly)
            << c.name << ": " << line;
        EXPECT_NE(line.find("<color=red>JoinClan</color>: "), std::string::npos) << line;
    }
}

TEST_F(ClansTaskTest, AThrowingCallbackIsCalledAgainWithTheFailure) {
    std::vector<NakamaOperationStatus> statuses;
    auto task = ClansTask<std::optional<int>>(
        Pending(),
        [&](const NakamaOperationStatus& status, std::optional<int>) {
            // Recorded before the throw, so the success call counts: `statuses` holds first the
            // success, then the failure made from "view gone".
            statuses.push_back(status);
            if (status.IsSuccess())
                throw Runtime::InvalidOperationException("view gone");
        },
        "LeaveChat");
    _call.SetResult(1);
    Finish();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_TRUE(statuses[0].IsSuccess());
    EXPECT_FALSE(statuses[1].IsSuccess());
    EXPECT_EQ(statuses[1].source, "LeaveChat");
}

TEST_F(ClansTaskTest, WithoutCallbackTheCallRunsAndItsFailureIsLogged) {
    bool started = false;
    Runtime::TaskCompletionSource<> call;
    auto task = ClansTask(
        [&]() -> Runtime::Task<> {
            started = true;
            return call.Task();
        },
        nullptr, "BanUser");
    // No pump has run yet, so this shows that the getter is called at once.
    EXPECT_TRUE(started);
    call.SetException(std::make_exception_ptr(Nakama::ApiResponseException(500, "boom")));
    Finish();
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    // The failure was caught and logged inside the wrapper, so the task itself ends without an
    // exception.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Game::Clans
