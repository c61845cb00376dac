/*
 * Tests the operations, mostly through their dispatchers, against a scripted SDK whose balance,
 * failures and silence each test sets. A test hands operations over, steps frames until the
 * returned tasks complete, then checks states, results and the list of SDK calls made. Frames have
 * to be stepped because both the scripted answers and the operations' waits advance with them. The
 * last two tests leave the dispatchers out and use an operation directly, to check the state rules
 * and a run on a token cancelled beforehand.
 */
#include "publisher/offerwall/tapjoy_operations.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/tapjoy_operation_dispatchers.h"

namespace Loomwork::Tapjoy {
namespace {

class TapjoyOperationsTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    static Sdk::Tapjoy::Script& Sdk() { return Sdk::Tapjoy::Scripted(); }

    static std::vector<std::string> Calls() { return Sdk::Tapjoy::Calls(); }

    // Steps frames until the condition holds, and fails the test if it does not within the limit.
    // At the four frames a second used below, 400 frames are 100 s, well past the 30 s read
    // timeout. The assertion leaves only this helper, so the calling test carries on after a
    // failure.
    static void StepUntil(const std::function<bool()>& done, int frames = 400) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(TapjoyOperationsTest, CurrencyCallsRunOneAtATimeAndEachCallerGetsItsOwnAnswer) {
    CurrencyOperationsDispatcher dispatcher;
    Sdk().balance = 5;
    auto first = std::make_shared<GetManagedCurrencyBalanceOperation>();
    auto second = std::make_shared<GetManagedCurrencyBalanceOperation>();
    const Runtime::Task<> firstRun = dispatcher.RunOperationAsync(first);
    const Runtime::Task<> secondRun = dispatcher.RunOperationAsync(second);
    // The second call waits for the first answer, which carries nothing that names its request.
    EXPECT_EQ(Calls(), std::vector<std::string>{"GetCurrencyBalance"});
    // The scripted balance changes only after the first read has its answer, so 5 and 12 show
    // which answer each operation received.
    StepUntil([&] { return first->IsCompleted(); });
    Sdk().balance = 12;
    StepUntil([&] { return firstRun.IsCompleted() && secondRun.IsCompleted(); });
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GetCurrencyBalance", "GetCurrencyBalance"}));
    EXPECT_EQ(first->Result()->Balance(), 5);
    EXPECT_EQ(second->Result()->Balance(), 12);
    EXPECT_EQ(second->Result()->CurrencyName(), "Coins");
    // Asking for the wait again after the end gives a task with the same outcome, without starting
    // a new run.
    EXPECT_EQ(first->WaitForCompleteAsync().Status(), firstRun.Status());
}

TEST_F(TapjoyOperationsTest, CancelledCurrencyOperationsEndCanceledAndTheQueueGoesOn) {
    CurrencyOperationsDispatcher dispatcher;
    Runtime::CancellationTokenSource waiting;
    Runtime::CancellationTokenSource atItsTurn;
    auto first = std::make_shared<GetManagedCurrencyBalanceOperation>();
    auto cancelledWaiting = std::make_shared<SpendManagedCurrencyOperation>(3, waiting.Token());
    auto cancelledAtItsTurn = std::make_shared<SpendManagedCurrencyOperation>(4, atItsTurn.Token());
    auto last = std::make_shared<GetManagedCurrencyBalanceOperation>();
    // The second's token is cancelled as the first's answer arrives, so its turn comes before
    // its own wait has seen the cancellation.
    const Runtime::ScopedSubscription cancelAtAnswer =
        Sdk::Tapjoy::OnGetCurrencyBalanceResponse().Subscribe(
            [&](std::string, int) { atItsTurn.Cancel(); });
    std::vector<Runtime::Task<>> runs;
    runs.push_back(dispatcher.RunOperationAsync(first));
    runs.push_back(dispatcher.RunOperationAsync(cancelledWaiting));
    // The first read still holds the queue, so this spend is cancelled while Pending and is ended
    // by its own wait.
    waiting.Cancel();
    runs.push_back(dispatcher.RunOperationAsync(cancelledAtItsTurn));
    runs.push_back(dispatcher.RunOperationAsync(last));
    StepUntil([&] {
        return std::ranges::all_of(runs, [](const auto& run) { return run.IsCompleted(); });
    });
    EXPECT_EQ(cancelledWaiting->State(), OperationState::Canceled);
    EXPECT_TRUE(cancelledWaiting->Result()->IsCanceled());
    EXPECT_EQ(cancelledAtItsTurn->State(), OperationState::Canceled);
    EXPECT_TRUE(last->IsSucceeded());
    // Just the two reads reached the SDK: neither the spend of 3 nor the spend of 4 was sent.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GetCurrencyBalance", "GetCurrencyBalance"}));
}

TEST_F(TapjoyOperationsTest, FailuresCarryTheSdksMessageOrTheDefault) {
    CurrencyOperationsDispatcher dispatcher;
    // An empty SDK message is stored as none by SetFailed, so the result falls back to the default
    // text for RequestFailed.
    Sdk().spendFailure = "";
    auto spend = std::make_shared<SpendManagedCurrencyOperation>(5);
    const Runtime::Task<> run = dispatcher.RunOperationAsync(spend);
    StepUntil([&] { return run.IsCompleted(); });
    EXPECT_EQ(spend->Result()->ErrorCode(), TapjoyErrorCode::RequestFailed);
    EXPECT_EQ(spend->Result()->Message(), "Request failed.");

    // Without a scripted failure the spend of 5 is still refused, as this test sets no balance.
    // The SDK's text is not empty this time and reaches the result unchanged.
    Sdk().spendFailure.reset();
    auto tooMuch = std::make_shared<SpendManagedCurrencyOperation>(5);
    const Runtime::Task<> second = dispatcher.RunOperationAsync(tooMuch);
    StepUntil([&] { return second.IsCompleted(); });
    EXPECT_EQ(tooMuch->Result()->Message(), "Balance too low");
}

TEST_F(TapjoyOperationsTest, AnUnansweredReadGivesUpAfterThirtySecondsAndFreesTheQueue) {
    CurrencyOperationsDispatcher dispatcher;
    Sdk().currencyAnswered = false;
    auto read = std::make_shared<GetManagedCurrencyBalanceOperation>();
    const Runtime::Task<> run = dispatcher.RunOperationAsync(read);
    // The limit of 30 s falls at frame 120, so after 116 frames the read must still be open.
    StepFrames(116);  // 29 s
    EXPECT_FALSE(run.IsCompleted());
    StepUntil([&] { return run.IsCompleted(); });
    // A timeout looks like any other failed request to the caller: the same code and, as no
    // message is given, the default text.
    EXPECT_EQ(read->Result()->ErrorCode(), TapjoyErrorCode::RequestFailed);
    EXPECT_EQ(read->Result()->Message(), "Request failed.");

    Sdk().currencyAnswered = true;
    Sdk().balance = 9;
    // The spend can finish only if the timed-out read has left the queue. Its balance of 5 is the
    // 9 set above less the 4 spent.
    auto spend = std::make_shared<SpendManagedCurrencyOperation>(4);
    const Runtime::Task<> next = dispatcher.RunOperationAsync(spend);
    StepUntil([&] { return next.IsCompleted(); });
    EXPECT_EQ(spend->Result()->Balance(), 5);
}

TEST_F(TapjoyOperationsTest, PlacementCallbacksReachOnlyTheRunningOperationsOfTheirPlacement) {
    PlacementOperationsDispatcher dispatcher;
    const auto wall = Sdk::TJPlacement::CreatePlacement("Offerwall_MainMenuButton");
    const auto other = Sdk::TJPlacement::CreatePlacement("Offerwall_ShopButton");
    auto request = std::make_shared<RequestContentOperation>(wall);
    const Runtime::Task<> run = dispatcher.RunOperationAsync(request);
    // A ready event that names the other placement must leave this request Running. The request
    // ends later, when its own placement becomes ready.
    Sdk::TJPlacement::OnContentReady().Raise(other.get());
    EXPECT_EQ(request->State(), OperationState::Running);
    StepUntil([&] { return run.IsCompleted(); });
    EXPECT_TRUE(request->Result()->IsSucceeded());
    EXPECT_TRUE(wall->IsContentReady());

    // A show the player left before the wall showed, and a dismiss after a cancellation.
    Sdk().dismissWithoutShow = true;
    auto dismissed = std::make_shared<ShowContentOperation>(wall);
    const Runtime::Task<> show = dispatcher.RunOperationAsync(dismissed);
    StepUntil([&] { return show.IsCompleted(); });
    // No show callback came before the dismiss, so the operation fails with its own fixed message
    // instead of succeeding.
    EXPECT_EQ(dismissed->Result()->ErrorCode(), TapjoyErrorCode::UnknownError);
    EXPECT_EQ(dismissed->Result()->Message(), "Content impression was unexpectedly dismissed.");

    Sdk().dismissWithoutShow = false;
    Runtime::CancellationTokenSource cancellation;
    auto cancelled = std::make_shared<ShowContentOperation>(wall, cancellation.Token());
    const Runtime::Task<> cancelledShow = dispatcher.RunOperationAsync(cancelled);
    StepFrame();
    // The show is already running here, so the cancellation is picked up by the wait's next poll
    // and not by the check at the start of RunAsync.
    cancellation.Cancel();
    StepUntil([&] { return cancelledShow.IsCompleted(); });
    // By now the operation is Canceled. If the dispatcher still handed it the dismiss,
    // SetSucceeded or SetFailed would throw, since both accept only a Running operation.
    StepFrames(8);  // the late dismiss
    EXPECT_EQ(cancelled->State(), OperationState::Canceled);
    EXPECT_TRUE(cancelled->Result()->IsCanceled());
}

TEST_F(TapjoyOperationsTest, StateChangesOutOfOrderFailAndChangeNothing) {
    // The state is driven by hand here, with no dispatcher and no SDK call. In None there is
    // nothing to wait for, so the wait itself is refused.
    GetManagedCurrencyBalanceOperation operation;
    EXPECT_THROW(static_cast<void>(operation.WaitForCompleteAsync()), Runtime::Exception);
    operation.SetPending();
    try {
        // Pending may not jump to Succeeded: an answer counts only for an operation whose call was
        // made. The state checked afterwards shows that the refused change left no trace.
        operation.SetSucceeded();
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Failed to set state 'Succeeded' for not running operation.");
    }
    EXPECT_EQ(operation.State(), OperationState::Pending);
    EXPECT_THROW(operation.SetPending(), Runtime::InvalidOperationException);
    // Cancelling is allowed from Pending, and Canceled is final: neither a second cancel nor a
    // start is accepted after it.
    operation.SetCanceled();
    EXPECT_THROW(operation.SetCanceled(), Runtime::InvalidOperationException);
    EXPECT_THROW(operation.SetRunning(), Runtime::InvalidOperationException);
}

TEST_F(TapjoyOperationsTest, ARunOnACancelledTokenIsCanceledWithoutAnSdkCall) {
    Runtime::CancellationTokenSource cancellation;
    cancellation.Cancel();
    GetManagedCurrencyBalanceOperation operation(cancellation.Token());
    // The task is already canceled when RunAsync returns, so no frame is stepped. The result must
    // exist at once as well, although no wait was ever started.
    const Runtime::Task<> run = operation.RunAsync();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(operation.Result()->IsCanceled());
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace Loomwork::Tapjoy
