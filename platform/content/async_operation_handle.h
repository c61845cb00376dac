#pragma once

// Handles of the content system's operations. Every operation (an initialisation, a catalogue
// check, a size query, a download, a load) gives a handle; copies of a handle name the same
// operation. An operation runs one step at each pump of the main-thread context until it is done,
// and stays until the handle is released (or, where it was started with auto-release, until it is
// done). A released handle is not valid; every query of an invalid handle gives the empty answer,
// and it counts as done.

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace Content {

enum class AsyncOperationStatus {
    None = 0,
    Succeeded = 1,
    Failed = 2,
};

// Bytes of a download.
struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;

    // Downloaded over total when there is a total, else 1 once done and 0 before.
    float Percent() const;
};

namespace Detail {

struct OperationState {
    bool done = false;
    bool released = false;
    bool autoRelease = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::exception_ptr error;
    float percent = 0;
    DownloadStatus download;
    std::any result;
    // One step of the work; returns whether the operation is done (it then set status and error).
    std::function<bool(OperationState&)> step;
    // Run once when the handle is released.
    std::function<void(OperationState&)> onRelease;
    Runtime::TaskCompletionSource<> completion;

    void Succeed(std::any value = {});
    void Fail(std::exception_ptr failure);
};

// Starts an operation that takes its first step at the next pump.
std::shared_ptr<OperationState> StartOperation(std::function<bool(OperationState&)> step,
                                               bool autoRelease = false);

// Ends the caller's claim: the handle is no longer valid, and an operation still running ends as
// failed. A released operation is ignored.
void ReleaseOperation(const std::shared_ptr<OperationState>& state);

// Operations started and not released yet.
int LiveOperationCount();

// An operation that is done at once.
std::shared_ptr<OperationState> CompletedOperation(AsyncOperationStatus status, std::any result,
                                                   std::exception_ptr error);

}  // namespace Detail

class AsyncOperationHandle {
public:
    // A handle of no operation.
    AsyncOperationHandle() = default;

    // Made by an operation and not released yet.
    bool IsValid() const;

    // True also for a handle that is not valid.
    bool IsDone() const;

    // None while the operation runs.
    AsyncOperationStatus Status() const;

    // Why a failed operation failed; none when it gave no cause.
    std::exception_ptr OperationException() const;

    // How far the operation is, 0 to 1.
    float PercentComplete() const;

    DownloadStatus GetDownloadStatus() const;

    // The loaded asset while the handle is valid and the load succeeded, else an unset handle.
    Engine::Ref<Engine::Object> Result() const;

    // Completes when the operation is done (at once for a handle that is not valid).
    Runtime::Task<> Task() const;

    // Runs the operation to its end at once, as a blocking wait does.
    void WaitForCompletion() const;

    bool operator==(const AsyncOperationHandle&) const = default;

    // A handle of an operation of the content system (Detail::StartOperation).
    explicit AsyncOperationHandle(std::shared_ptr<Detail::OperationState> state)
        : _state(std::move(state)) {}

protected:
    friend class Addressables;
    friend class AddressablesTesting;

    const std::any* ValidResult() const;

    std::shared_ptr<Detail::OperationState> _state;
};

// A handle whose operation gives a T (a byte count, a list of names, an asset).
template <class T>
class AsyncOperationHandleOf : public AsyncOperationHandle {
public:
    AsyncOperationHandleOf() = default;

    // T{} unless the handle is valid and the operation gave a T.
    T Result() const {
        const std::any* value = ValidResult();
        const T* result = value == nullptr ? nullptr : std::any_cast<T>(value);
        return result == nullptr ? T{} : *result;
    }

    explicit AsyncOperationHandleOf(std::shared_ptr<Detail::OperationState> state)
        : AsyncOperationHandle(std::move(state)) {}
};

// An asset load's handle that gives its asset as a T (unset when the asset is no T).
template <class T>
class AssetOperationHandle : public AsyncOperationHandle {
public:
    AssetOperationHandle() = default;

    explicit AssetOperationHandle(AsyncOperationHandle handle)
        : AsyncOperationHandle(std::move(handle)) {}

    Engine::Ref<T> Result() const { return AsyncOperationHandle::Result().template As<T>(); }
};

}  // namespace Content
