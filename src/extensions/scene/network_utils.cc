/*
 * Reads the platform's reachability report and builds the waits on it as coroutines that alternate
 * a check with a delay. The forms without a token pass the global one on to the forms that do the
 * work.
 */
#include "extensions/scene/network_utils.h"

#include <algorithm>

#include "extensions/core/numeric_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/delay.h"

namespace Loomwork {
namespace {

constexpr int kPollMilliseconds = 200;

Runtime::CancellationToken GlobalToken() {
    return Halden::Threading::EngineCancellationTokenSource::GlobalToken();
}

}  // namespace

bool NetworkUtils::IsInternetReachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

Runtime::Task<> NetworkUtils::WaitForInternetReachableAsync() {
    return WaitForInternetReachableAsync(GlobalToken());
}

Runtime::Task<>
NetworkUtils::WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken) {
    // Checked before the first delay, so a reachable network completes the task without waiting or
    // looking at the token.
    while (!IsInternetReachable()) {
        co_await Runtime::Delay(kPollMilliseconds, cancellationToken);
    }
}

Runtime::Task<bool> NetworkUtils::WaitForInternetReachableAsync(float timeout) {
    return WaitForInternetReachableAsync(timeout, GlobalToken());
}

Runtime::Task<bool>
NetworkUtils::WaitForInternetReachableAsync(float timeout,
                                            Runtime::CancellationToken cancellationToken) {
    int budget = Tarn::Extensions::NumericExtensions::SecondsToMilliseconds(timeout);
    while (!IsInternetReachable() && budget >= 1) {
        // The last delay is cut to what is left: 500 ms are spent as 200, 200 and 100.
        const int wait = std::min(budget, kPollMilliseconds);
        co_await Runtime::Delay(wait, cancellationToken);
        budget -= wait;
    }
    // The loop ends on a reachable network or on a spent budget, and this tells the two apart.
    co_return IsInternetReachable();
}

}  // namespace Loomwork
