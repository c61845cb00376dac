#pragma once

// A source for development: after 100 ms it answers the device's UTC time plus a deviation, or
// fails "Test Exception".

#include "liveops/timing/date_time_provider.h"
#include "platform/runtime/time_span.h"

namespace Loomwork {

class TestTimeProvider final : public IDateTimeProvider {
public:
    static constexpr int kDelayMilliseconds = 100;

    explicit TestTimeProvider(Runtime::TimeSpan deviation) : _deviation(deviation) {}

    explicit TestTimeProvider(bool throwException) : _throwException(throwException) {}

    TestTimeProvider(int) = delete;  // a number is neither a deviation nor the flag

    Runtime::Task<Runtime::DateTime>
    GetDateTimeAsync(Runtime::CancellationToken token = {}) override;

    Runtime::TypeKey ProviderType() const override;

private:
    Runtime::TimeSpan _deviation = Runtime::TimeSpan::Zero();
    bool _throwException = false;
};

RUNTIME_TYPE_NAME(TestTimeProvider, "Loomwork.TestTimeProvider")

}  // namespace Loomwork
