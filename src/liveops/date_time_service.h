#pragma once

// The framework's date-time service as the game reads it: the device's UTC time corrected by
// the offset learned from the last server-time synchronisation (the plain device time before
// the first). It is optional: `DateTimeService::Now()` is none without an attached host or
// without the service, and what depends on it (the daily rewards) then waits.

#include <memory>
#include <optional>

#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;
    virtual Runtime::DateTime UtcNow() const = 0;
};

RUNTIME_TYPE_NAME(IDateTimeService, "Loomwork.IDateTimeService")

class DateTimeService : public Halden::Ioc::ServiceNullableSingleton<IDateTimeService> {
public:
    static std::optional<Runtime::DateTime> Now() {
        if (!Halden::AppHost::Instance()) {
            return std::nullopt;
        }
        const std::shared_ptr<IDateTimeService> service = Instance();
        return service ? std::optional(service->UtcNow()) : std::nullopt;
    }
};

}  // namespace Loomwork
