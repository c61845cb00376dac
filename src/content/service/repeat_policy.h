#pragma once

// Runs an operation until it succeeds or its attempts are used up: after each failed run it
// pauses `Timeout` seconds, or, when the device is offline and the policy waits for the network,
// until the network is back. The outcome is read from the operation.
//
// A cancelled token stops the policy before each run and each wait, with the cancellation error.
// A run that fails because its key is not known to the content system is not repeated: no later
// run can succeed.

#include <cstdint>
#include <memory>

#include "content/service/operation_types.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Addressable::Policies {

class RepeatPolicy final : public IOperationPolicy {
public:
    // `attempts` of 0 or less: no limit.
    RepeatPolicy(std::int32_t attempts, float timeout, bool waitForInternetReachable)
        : _attempts(attempts)
        , _timeout(timeout)
        , _waitForInternetReachable(waitForInternetReachable) {}

    std::int32_t Attempts() const { return _attempts; }

    float Timeout() const { return _timeout; }

    bool WaitForInternetReachable() const { return _waitForInternetReachable; }

    Runtime::Task<> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                      Runtime::CancellationToken cancellationToken) override;

    // 3 attempts, 5 s apart, waiting for the network.
    static std::shared_ptr<RepeatPolicy> CreateDefaultPolicy();

    // No limit, 5 s apart, waiting for the network.
    static std::shared_ptr<RepeatPolicy> CreateDefaultInfinityPolicy();

private:
    static bool IsInternetReachable();
    static Runtime::Task<> WaitForInternetReachableAsync(Runtime::CancellationToken token);

    std::int32_t _attempts;
    float _timeout;
    bool _waitForInternetReachable;
};

}  // namespace Loomwork::Addressable::Policies
