/*
 * Checks which code, message and log output Parse gives for each kind of failure, and in which
 * order its rules apply. Most of it is one table run through a single loop, with failures built
 * directly as exception pointers. Two smaller tests cover what a JSON status keeps from the caller
 * and how the chain search behaves at its ends.
 */
#include "backend/results/nakama_errors_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Sunmeadow::Nakama {
namespace {

using ::Nakama::ApiResponseException;

// Builds the pointer without a throw in the test body; the arguments go to E's constructor.
template <class E, class... Args>
std::exception_ptr Make(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

// Nested calls build deeper chains, with the first message outermost.
std::exception_ptr Wrapping(std::string message, std::exception_ptr inner) {
    return std::make_exception_ptr(Runtime::Exception(std::move(message), std::move(inner)));
}

// The code is a plain int because rows also expect numbers with no enumerator, such as 7 and 409.
// Rows that end in the logged fallback set logsFallback.
struct ParseCase {
    const char* name;
    std::exception_ptr failure;
    int code;
    std::string message;
    bool logsFallback = false;
};

class NakamaErrorsHandlerTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(NakamaErrorsHandlerTest, MapsEachKindOfFailure) {
    const std::string json404 = R"({"code":404,"message":"No such clan"})";
    // Used bare and wrapped: the bare one gives 499, the wrapped one -1, since only the outer
    // failure is tested for cancellation.
    const std::exception_ptr cancelled = Make<Runtime::TaskCanceledException>();
    // Several rows sit on an edge of a rule. A lone brace is stopped by the length test and
    // {code:7} by the parser, yet both end with HTTP 500 and the raw text as message. The same
    // JSON is read one level down but not two, because without a server error Parse looks only at
    // the direct inner failure and the outer one.
    const std::vector<ParseCase> cases = {
        {"api 404", Make<ApiResponseException>(404, "gone"), 404, "gone"},
        {"api 403", Make<ApiResponseException>(403, "denied"), 400, "denied"},
        {"api 302", Make<ApiResponseException>(302, "moved"), -1, "moved"},
        {"api 0", Make<ApiResponseException>(0, "nothing"), -1, "nothing"},
        {"api 503", Make<ApiResponseException>(503, "busy"), 500, "busy"},
        {"api 2xx never reads as success", Make<ApiResponseException>(204, "odd"), -1, "odd"},
        {"json 404 whatever the status", Make<ApiResponseException>(500, json404), 404,
         "No such clan"},
        {"json code kept", Make<ApiResponseException>(500, R"({"code":7,"message":"m"})"), 7, "m"},
        {"json code 200 is no success", Make<ApiResponseException>(500, R"({"code":200})"), -1, ""},
        {"api error two levels down",
         Wrapping("outer", Wrapping("middle", Make<ApiResponseException>(404, "deep"))), 404,
         "deep"},
        {"one character not read", Make<ApiResponseException>(500, "{"), 500, "{"},
        {"brace-less not read", Make<ApiResponseException>(500, R"( {"code":7})"), 500,
         R"( {"code":7})"},
        {"invalid json falls through", Make<ApiResponseException>(500, "{code:7}"), 500,
         "{code:7}"},
        {"cancellation", cancelled, 499, "A task was canceled."},
        {"argument error", Make<Runtime::ArgumentNullException>("id"), 499,
         "Value cannot be null. (Parameter 'id')"},
        {"inner json used", Wrapping("plain", Make<Runtime::Exception>(json404)), 404,
         "No such clan"},
        {"outer json used", Make<Runtime::Exception>(R"({"code":409,"message":"taken"})"), 409,
         "taken"},
        {"wrapped cancellation is unknown", Wrapping("wrapper", cancelled), -1, "wrapper", true},
        {"json two levels down not read",
         Wrapping("a", Wrapping("b", Make<Runtime::Exception>(json404))), -1, "a", true},
    };
    for (const ParseCase& c : cases) {
        // Created anew for each row, so the entries counted below belong to that row alone.
        Runtime::ConsoleCapture console;
        const NakamaOperationStatus status = NakamaErrorsHandler::Parse(c.failure, "Op");
        // Compared as numbers, so codes outside the enum can be checked too; the row's name
        // identifies a mismatch.
        EXPECT_EQ(static_cast<int>(status.code), c.code) << c.name;
        EXPECT_EQ(status.message, c.message) << c.name;
        EXPECT_EQ(status.source, "Op") << c.name;
        EXPECT_TRUE(status.exception != nullptr) << c.name;
        if (c.logsFallback) {
            // An ASSERT, because the next checks index the first entry and must not run on an
            // empty list.
            ASSERT_EQ(console.Entries().size(), 1u) << c.name;
            EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
            EXPECT_EQ(console.Entries()[0].message,
                      "Failed to resolve NakamaOperationStatus from exception: " + c.message
                          + ", source: Op");
        } else {
            // A recognised failure must leave the console silent, or callers that log the status
            // themselves would report it twice.
            EXPECT_TRUE(console.Entries().empty()) << c.name;
        }
    }
}

// The body carries its own source and exception fields, which must be ignored: only code and
// message are read from it.
TEST_F(NakamaErrorsHandlerTest, JsonStatusKeepsTheFailureAndTheCallersSource) {
    const auto failure = Make<ApiResponseException>(
        500, R"({"code":404,"message":"x","source":"json","exception":"json"})");
    const NakamaOperationStatus status = NakamaErrorsHandler::Parse(failure, "Caller");
    EXPECT_EQ(status.source, "Caller");
    // Equal exception pointers refer to the same exception object, so this proves that the
    // original failure is kept rather than rebuilt.
    EXPECT_EQ(status.exception, failure);
}

// Covers a match one level down, a match on the failure itself and a chain without one.
TEST_F(NakamaErrorsHandlerTest, FindsTheFirstMatchInTheChain) {
    const auto api = Make<ApiResponseException>(404, "inner");
    const auto chain = Wrapping("outer", api);
    EXPECT_EQ(NakamaErrorsHandler::FindInnerException<ApiResponseException>(chain), api);
    EXPECT_EQ(NakamaErrorsHandler::FindInnerException<ApiResponseException>(api), api);
    EXPECT_EQ(NakamaErrorsHandler::FindInnerException<ApiResponseException>(
                  Make<Runtime::Exception>("none")),
              nullptr);
    // Parse relies on this whenever a failure has nothing inside it, as it passes the null inner
    // pointer straight on.
    EXPECT_FALSE(NakamaErrorsHandler::TryParseJson(nullptr, "s").has_value());
}

}  // namespace
}  // namespace Sunmeadow::Nakama
