#pragma once

// One outside source of the current UTC time, asked by the date-time service in its configured
// order. The zero date-time (tick count 0) is no answer; a failed task is a failure of this
// source; a cancellation stops the whole query.

#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual Runtime::Task<Runtime::DateTime>
    GetDateTimeAsync(Runtime::CancellationToken token = {}) = 0;
    // The concrete type, named in the service's log lines.
    virtual Runtime::TypeKey ProviderType() const = 0;
};

RUNTIME_TYPE_NAME(IDateTimeProvider, "Loomwork.IDateTimeProvider")

}  // namespace Loomwork
