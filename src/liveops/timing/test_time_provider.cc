/*
 * The failure flag is tested only after the wait, so a failing provider is as slow as an answering
 * one, and the clock is read after the delay.
 */
#include "liveops/timing/test_time_provider.h"

#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

Runtime::Task<Runtime::DateTime>
TestTimeProvider::GetDateTimeAsync(Runtime::CancellationToken token) {
    co_await Runtime::Delay(kDelayMilliseconds, token);
    if (_throwException) {
        throw Runtime::Exception("Test Exception");
    }
    co_return Runtime::DateTime::UtcNow() + _deviation;
}

Runtime::TypeKey TestTimeProvider::ProviderType() const {
    return Runtime::TypeOf<TestTimeProvider>();
}

}  // namespace Loomwork
