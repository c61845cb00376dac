/*
 * Drives operations as step functions, one call per pump of the main-thread context, and answers
 * handles from the state they share. StartOperation posts Pump, which posts itself again until a
 * step returns true; Finish then marks the state done, resolves its completion and, if asked,
 * releases it. Once released, the state reads as invalid through every handle to it.
 */
#include "platform/content/async_operation_handle.h"

#include <utility>

#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Content {

// A fraction, not a percentage: 512 of 2048 bytes gives 0.25. Without a total it is 0 until
// IsDone, then 1, even after a failure, since Fail sets IsDone too.
float DownloadStatus::Percent() const {
    if (TotalBytes > 0) {
        return static_cast<float>(static_cast<double>(DownloadedBytes)
                                  / static_cast<double>(TotalBytes));
    }
    return IsDone ? 1.0f : 0.0f;
}

namespace Detail {

namespace {

int& LiveOperations() {
    static int count = 0;
    return count;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { LiveOperations() = 0; });

int LiveOperationCount() {
    return LiveOperations();
}

void ReleaseOperation(const std::shared_ptr<OperationState>& state) {
    if (state == nullptr || state->released) {
        return;
    }
    // Set before the hook below runs, so a release of the same state from inside it returns at
    // once and the count drops only once.
    state->released = true;
    --LiveOperations();
    if (!state->done) {
        state->Fail(std::make_exception_ptr(
            Runtime::InvalidOperationException("The operation was released before it ended.")));
        state->done = true;
        state->step = nullptr;
    }
    if (auto onRelease = std::move(state->onRelease)) {
        onRelease(*state);
    }
    // Ends the wait of tasks on an operation released early; after Finish the completion is
    // already set and this changes nothing.
    state->completion.TrySetResult();
}

// Records the outcome only; the operation counts as done when its step returns true and Finish
// runs.
void OperationState::Succeed(std::any value) {
    status = AsyncOperationStatus::Succeeded;
    result = std::move(value);
    percent = 1;
    download.IsDone = true;
}

void OperationState::Fail(std::exception_ptr failure) {
    status = AsyncOperationStatus::Failed;
    error = std::move(failure);
    download.IsDone = true;
}

namespace {

void Finish(const std::shared_ptr<OperationState>& state) {
    state->done = true;
    state->step = nullptr;
    state->completion.TrySetResult();
    if (state->autoRelease) {
        ReleaseOperation(state);
    }
}

// One step per pump: work posted during a pump waits for the next one.
void Pump(const std::shared_ptr<OperationState>& state) {
    // A posted pump can outlive the operation, which WaitForCompletion or a release may have
    // ended; step is then empty and must not be called.
    if (state->done || state->released) {
        return;
    }
    if (state->step(*state)) {
        Finish(state);
        return;
    }
    // The capture keeps the state alive while it runs, even if the caller drops its handles.
    Runtime::MainThreadContext::Post([state] { Pump(state); });
}

}  // namespace

std::shared_ptr<OperationState> StartOperation(std::function<bool(OperationState&)> step,
                                               bool autoRelease) {
    auto state = std::make_shared<OperationState>();
    state->step = std::move(step);
    state->autoRelease = autoRelease;
    ++LiveOperations();
    Runtime::MainThreadContext::Post([state] { Pump(state); });
    return state;
}

std::shared_ptr<OperationState> CompletedOperation(AsyncOperationStatus status, std::any result,
                                                   std::exception_ptr error) {
    auto state = std::make_shared<OperationState>();
    if (status == AsyncOperationStatus::Succeeded) {
        state->Succeed(std::move(result));
    } else {
        state->Fail(std::move(error));
    }
    state->done = true;
    state->completion.TrySetResult();
    // Counted as live although already done, so it too has to be released.
    ++LiveOperations();
    return state;
}

}  // namespace Detail

bool AsyncOperationHandle::IsValid() const {
    return _state != nullptr && !_state->released;
}

bool AsyncOperationHandle::IsDone() const {
    return !IsValid() || _state->done;
}

AsyncOperationStatus AsyncOperationHandle::Status() const {
    return IsValid() ? _state->status : AsyncOperationStatus::None;
}

std::exception_ptr AsyncOperationHandle::OperationException() const {
    return IsValid() ? _state->error : nullptr;
}

float AsyncOperationHandle::PercentComplete() const {
    return IsValid() ? _state->percent : 0.0f;
}

DownloadStatus AsyncOperationHandle::GetDownloadStatus() const {
    return IsValid() ? _state->download : DownloadStatus{};
}

const std::any* AsyncOperationHandle::ValidResult() const {
    return IsValid() ? &_state->result : nullptr;
}

// The pointer form of any_cast gives null for an empty result or one of another type, so those
// yield an empty reference instead of throwing.
Engine::Ref<Engine::Object> AsyncOperationHandle::Result() const {
    const std::any* value = ValidResult();
    const auto* asset =
        value == nullptr ? nullptr : std::any_cast<Engine::Ref<Engine::Object>>(value);
    return asset == nullptr ? Engine::Ref<Engine::Object>() : *asset;
}

Runtime::Task<> AsyncOperationHandle::Task() const {
    return IsValid() ? _state->completion.Task() : Runtime::Task<>::CompletedTask();
}

// Runs the steps back to back on the calling thread without pumping the context, so a step has to
// make progress by itself.
void AsyncOperationHandle::WaitForCompletion() const {
    if (!IsValid()) {
        return;
    }
    while (!_state->done && !_state->released) {
        if (_state->step(*_state)) {
            Detail::Finish(_state);
        }
    }
}

}  // namespace Content
