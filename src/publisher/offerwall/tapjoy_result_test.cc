/*
 * Checks how a result fills in its message, renders itself as text and turns into an exception,
 * without calling the service or the SDK. The first test walks a table of results through
 * Message() and ToString(), the second drives the Throw* members into matching catch handlers, and
 * the third reads a currency result after a success and after a failure. The tests share no state,
 * so their order does not matter.
 */
#include "publisher/offerwall/tapjoy_result.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork::Tapjoy {
namespace {

TEST(TapjoyResultTest, AMissingMessageTakesTheCodesDefaultAndAnEmptyOneIsKept) {
    struct Case {
        TapjoyResultPtr result;
        const char* message;
        const char* text;
    };

    // Message() and ToString() differ on an empty message: the RequestFailed row keeps "" but
    // renders as "Operation failed. (ErrorCode = RequestFailed)". Values outside the enums are
    // covered too: error code 9 renders as its number, and result code 7 takes its message from
    // NoContent yet renders as the type's name.
    const Case cases[] = {
        {TapjoyResult::CreateFailed(TapjoyErrorCode::NoContent), "No content.",
         "No content. (ErrorCode = NoContent)"},
        {TapjoyResult::CreateCanceled(""), "", "Operation cancaled."},
        {TapjoyResult::CreateSucceeded(), "Ok", "Ok"},
        {TapjoyResult::CreateSucceeded(""), "", "Ok"},
        {TapjoyResult::CreateFailed(TapjoyErrorCode::ServiceUnavailable), "Service unavailable.",
         "Service unavailable. (ErrorCode = ServiceUnavailable)"},
        {TapjoyResult::CreateFailed(TapjoyErrorCode::RequestFailed, ""), "",
         "Operation failed. (ErrorCode = RequestFailed)"},
        {TapjoyResult::CreateFailed(static_cast<TapjoyErrorCode>(9)), "Operation failed.",
         "Operation failed. (ErrorCode = 9)"},
        {std::make_shared<TapjoyResult>(static_cast<TapjoyResultCode>(7),
                                        TapjoyErrorCode::NoContent, std::nullopt),
         "No content.", "Loomwork.Tapjoy.TapjoyResult"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.result->Message(), each.message) << each.text;
        EXPECT_EQ(each.result->ToString(), each.text);
    }
}

TEST(TapjoyResultTest, TheThrowsFollowTheResultCode) {
    EXPECT_NO_THROW(TapjoyResult::CreateSucceeded()->ThrowIfNotSucceeded());
    try {
        TapjoyResult::CreateCanceled("")->ThrowIfNotSucceeded();
        FAIL();
    } catch (const Runtime::OperationCanceledException& error) {
        // An empty message gives the exception's own text, not the "Operation cancaled." that
        // ToString() gives.
        EXPECT_STREQ(error.what(), "The operation was canceled.");
    }
    try {
        TapjoyResult::CreateCanceled("Closed by the player")->ThrowIfCanceled();
        FAIL();
    } catch (const Runtime::OperationCanceledException& error) {
        EXPECT_STREQ(error.what(), "Closed by the player");
    }
    EXPECT_NO_THROW(TapjoyResult::CreateCanceled()->ThrowIfFailed());
    try {
        TapjoyResult::CreateFailed(TapjoyErrorCode::NoContent)->ThrowIfNotSucceeded();
        FAIL();
    } catch (const Runtime::OperationCanceledException&) {
        // Handlers are tried in order, so a cancellation would land here before the general
        // handler below could accept it.
        FAIL() << "a failure is no cancellation";
    } catch (const Runtime::Exception& error) {
        EXPECT_STREQ(error.what(), "No content. (ErrorCode = NoContent)");
    }
    try {
        TapjoyResult::CreateFailed(TapjoyErrorCode::RequestFailed, "")->ThrowIfFailed();
        FAIL();
    } catch (const Runtime::Exception& error) {
        // ToString() would put "Operation failed." before the bracket; the exception has the
        // bracket alone.
        EXPECT_STREQ(error.what(), "(ErrorCode = RequestFailed)");
    }
}

TEST(TapjoyResultTest, ACurrencyResultCarriesItsBalanceOnlyWhenItSucceeded) {
    const auto succeeded = TapjoyCurrencyResult::CreateSucceeded("Coins", 25);
    EXPECT_TRUE(succeeded->IsSucceeded());
    EXPECT_EQ(succeeded->CurrencyName(), "Coins");
    EXPECT_EQ(succeeded->Balance(), 25);
    const auto failed = TapjoyCurrencyResult::CreateFailed(TapjoyErrorCode::ServiceDisabled);
    EXPECT_TRUE(failed->IsFailed() && failed->IsCompleted());
    EXPECT_EQ(failed->CurrencyName(), "");
    EXPECT_EQ(failed->Balance(), 0);
    EXPECT_EQ(failed->Message(), "Service disabled.");
}

}  // namespace
}  // namespace Loomwork::Tapjoy
