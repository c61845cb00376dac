/*
 * Awaits a task for a caller that does not wait, turning its outcome into a bool, and polls a
 * condition between delays.
 */
#include "extensions/core/tarn_async.h"

#include "platform/runtime/delay.h"

namespace Tarn {

namespace {

Runtime::Task<> AwaitTask(Runtime::Task<> task, std::function<void(bool)> callback) {
    bool succeeded = true;
    try {
        co_await task;
    } catch (...) {
        succeeded = false;
    }
    // Called outside the try, so an exception from the callback is not mistaken for a failure of
    // the task.
    if (callback) {
        callback(succeeded);
    }
}

}  // namespace

Runtime::Task<> Async::WaitForCondition(std::function<bool()> condition, int delayMilliseconds,
                                        Runtime::CancellationToken cancellationToken) {
    while (!condition()) {
        co_await Runtime::Delay(delayMilliseconds, cancellationToken);
    }
}

void Async::Synchronize(Runtime::Task<> task, std::function<void(bool)> callback) {
    (void)AwaitTask(std::move(task), std::move(callback));
}

}  // namespace Tarn
