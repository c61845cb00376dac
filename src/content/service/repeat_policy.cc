/*
 * Runs an operation in a loop and judges each run by the status and exception it leaves behind,
 * then waits for a fixed pause or for the network before the next one. Both network questions go
 * to the registered service when there is one and to NetworkUtils otherwise.
 */
#include "content/service/repeat_policy.h"

#include <cmath>
#include <limits>

#include "content/service/addressable_service.h"
#include "extensions/scene/network_utils.h"
#include "platform/content/content_key.h"
#include "platform/runtime/delay.h"

namespace Loomwork::Addressable::Policies {

namespace {

// A key that nothing lists cannot be had by trying again.
bool IsPermanent(const std::exception_ptr& error) {
    if (error == nullptr) {
        return false;
    }
    // An exception_ptr shows its type only by being rethrown; the catch-all keeps every other
    // error from escaping and counts it as worth another run.
    try {
        std::rethrow_exception(error);
    } catch (const Content::InvalidKeyException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Whole milliseconds, truncated; a negative or non-finite pause is none.
int PauseMilliseconds(float timeout) {
    const double milliseconds = static_cast<double>(timeout) * 1000.0;
    if (!std::isfinite(milliseconds) || milliseconds <= 0) {
        return 0;
    }
    // Clamped before the cast, since converting a double beyond int's range is undefined: 5 s
    // gives 5000, 3,000,000 s gives the int maximum.
    return milliseconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                           : static_cast<int>(milliseconds);
}

}  // namespace

Runtime::Task<> RepeatPolicy::RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                Runtime::CancellationToken cancellationToken) {
    // Counting starts at 1, so a limit of 3 returns right after the third run, without a last
    // pause.
    for (std::int32_t attempt = 1;; ++attempt) {
        cancellationToken.ThrowIfCancellationRequested();
        co_await operation->RunAsync(cancellationToken);
        if (operation->Status() == OperationStatus::Succeeded
            || (_attempts > 0 && attempt >= _attempts) || IsPermanent(operation->Exception())) {
            co_return;
        }
        // Reached only when another run is due: a token cancelled during a successful or final run
        // that returns normally raises nothing here.
        cancellationToken.ThrowIfCancellationRequested();
        if (!_waitForInternetReachable || IsInternetReachable()) {
            co_await Runtime::Delay(PauseMilliseconds(_timeout), cancellationToken);
        } else {
            // Replaces the pause: the next run follows as soon as the network is back.
            co_await WaitForInternetReachableAsync(cancellationToken);
        }
    }
}

std::shared_ptr<RepeatPolicy> RepeatPolicy::CreateDefaultPolicy() {
    return std::make_shared<RepeatPolicy>(3, 5.0f, true);
}

std::shared_ptr<RepeatPolicy> RepeatPolicy::CreateDefaultInfinityPolicy() {
    return std::make_shared<RepeatPolicy>(-1, 5.0f, true);
}

bool RepeatPolicy::IsInternetReachable() {
    if (auto service = AddressableService::Registered()) {
        return service->IsInternetReachable();
    }
    return NetworkUtils::IsInternetReachable();
}

Runtime::Task<> RepeatPolicy::WaitForInternetReachableAsync(Runtime::CancellationToken token) {
    if (auto service = AddressableService::Registered()) {
        return service->WaitForInternetReachableAsync(std::move(token));
    }
    return NetworkUtils::WaitForInternetReachableAsync(std::move(token));
}

}  // namespace Loomwork::Addressable::Policies
