/*
 * Turns the SDK's callback-style payer prediction into an awaitable result shared by concurrent
 * callers. PredictAsync registers a callback through RequestPayerPrediction and polls; the SDK's
 * answer is translated by FromResponse and handed to State::Complete, which runs the waiting
 * callbacks. All bookkeeping sits in the shared State, because both the SDK's callback and a
 * running PredictAsync can outlive the predictor. The time-out is checked only inside
 * PredictAsync.
 */
#include "publisher/modules/quill_kit_payer_predictor.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/time.h"
#include "platform/runtime/yield.h"
#include "publisher/live_request_manager.h"
#include "publisher/quill_kit.h"

namespace Loomwork::QuillKit {

// Shared with the SDK's callback, which may come after the predictor is gone.
struct QuillKitPayerPredictor::State {
    std::vector<Callback> callbacks;
    std::optional<Result> lastResult;
    // Real time of the last success; 0 until one.
    float timestamp = 0;
    bool inProgress = false;
    // Callers who join later share this start: with a request sent at 10 s, one joining at 35 s
    // still gets "No response" at about 40 s.
    float requestStartedAt = 0;
    // Tells a late answer from the one of the request in flight.
    unsigned request = 0;

    void Complete(const Result& result) {
        if (result.Success) {
            timestamp = Engine::Time::RealtimeSinceStartup();
        }
        lastResult = result;
        // The list is taken and the in-flight mark cleared before any callback runs, so a callback
        // may call RequestPayerPrediction again without changing the list being walked.
        std::vector<Callback> taken = std::move(callbacks);
        callbacks.clear();
        inProgress = false;
        for (const Callback& callback : taken) {
            callback(result);
        }
    }
};

namespace {

using Result = QuillKitPayerPredictor::Result;

// A positive result without data still counts as a failure, since there is no probability to hand
// on. A failure always carries a text, even if the SDK gave none or an empty one.
Result FromResponse(const QuillKitInternal::LiveRequestPayerPrediction& response) {
    if (!response.result) {
        const std::string error = response.error.value_or("");
        return Result::Failed(error.empty() ? "Unknown reason" : error);
    }
    if (!response.data) {
        return Result::Failed("No probability");
    }
    return Result::Predicted(response.data->probability);
}

}  // namespace

QuillKitPayerPredictor::QuillKitPayerPredictor() : _state(std::make_shared<State>()) {}

QuillKitPayerPredictor::~QuillKitPayerPredictor() = default;

void QuillKitPayerPredictor::RequestPayerPrediction(Callback callback) {
    State& state = *_state;
    const float now = Engine::Time::RealtimeSinceStartup();
    // Age is counted from the last success: one received at 20 s is served until just before 25 s,
    // and a call at 25 s asks the SDK again.
    if (state.lastResult && now - state.timestamp < kResultLifetimeSeconds) {
        if (callback) {
            callback(*state.lastResult);
        }
        return;
    }
    // Queued before the in-flight check, so a caller who joins a running request is answered along
    // with the first.
    if (callback) {
        state.callbacks.push_back(std::move(callback));
    }
    if (state.inProgress) {
        return;
    }
    // The mark, the start time and the number must be set before the SDK is called: with live
    // requests switched off the answer comes inside that call, and it has to be recognized as the
    // current one.
    state.inProgress = true;
    state.requestStartedAt = now;
    const unsigned request = ++state.request;
    // The callback holds the state weakly and does nothing once it is gone.
    std::weak_ptr<State> weak = _state;
    QuillKitInternal::QuillKit::RequestPayerPrediction(
        [weak, request](const QuillKitInternal::LiveRequestPayerPrediction& response) {
            const std::shared_ptr<State> held = weak.lock();
            if (!held) {
                return;
            }
            const Result result = FromResponse(response);
            // If request 1 timed out and request 2 is in flight, an answer to 1 fails the number
            // check and cannot complete the callers waiting for 2.
            if (held->inProgress && held->request == request) {
                held->Complete(result);
            } else {
                // Answered after its time-out: only kept.
                if (result.Success) {
                    held->timestamp = Engine::Time::RealtimeSinceStartup();
                }
                held->lastResult = result;
            }
        });
}

Runtime::Task<Result> QuillKitPayerPredictor::PredictAsync(Runtime::CancellationToken token) {
    // Holds the state, not the predictor: the service may drop the predictor meanwhile.
    const std::shared_ptr<State> state = _state;
    // Shared with the callback, which stays queued when this coroutine ends early through
    // cancellation and may still write its result.
    auto received = std::make_shared<std::optional<Result>>();
    RequestPayerPrediction([received](const Result& result) { *received = result; });
    // A remembered result or an immediate answer is already here, so the loop is skipped without
    // waiting a frame.
    while (!*received) {
        co_await Runtime::Yield();
        token.ThrowIfCancellationRequested();
        // The first waiter to see the limit completes the request for all of them, itself
        // included, because its own callback is in the list. The others then find their result
        // already set.
        if (!*received && state->inProgress
            && Engine::Time::RealtimeSinceStartup() - state->requestStartedAt
                   >= kResponseTimeoutSeconds) {
            state->Complete(Result::Failed("No response"));
        }
    }
    co_return **received;
}

}  // namespace Loomwork::QuillKit
