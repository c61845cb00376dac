#pragma once

// The framework's date-time service as the game reads it: the device's UTC time corrected by
// the offset learned from the last server-time synchronisation (the plain device time before
// the first). It is optional: `DateTimeService::Now()` is none without an attached host or
// without the service, and what depends on it (the daily rewards) then waits.
//
// The module registers the device-clock service: no time source is built to synchronise with
// yet, so the service answers the device's UTC time, which is what the synchronising service
// answers before its first synchronisation.

#include <functional>
#include <memory>
#include <optional>

#include "host/app_host/app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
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

// The device's UTC time, without a correction.
class DeviceDateTimeService final : public IDateTimeService {
public:
    Runtime::DateTime UtcNow() const override { return Runtime::DateTime::UtcNow(); }
};

RUNTIME_TYPE_NAME(DeviceDateTimeService, "Loomwork.DeviceDateTimeService")

class DateTimeServiceConfig {
public:
    // Off: the service that never synchronises (the same device clock here).
    bool Enabled = true;
};

// A configure and a run action "DateTimeService" in layer CommonServices, on the Backward queue
// for the fallback module (which steps aside when IDateTimeService is bound already) and on
// Main otherwise. Configure calls the callback with the given or a default configuration and
// registers the service bound exclusively to IDateTimeService; run has nothing to start.
class DateTimeServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "DateTimeService";
    using ConfigAction = std::function<void(DateTimeServiceConfig&)>;

    DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config, ConfigAction configAction,
                          bool isFallback)
        : _config(std::move(config))
        , _configAction(std::move(configAction))
        , _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);

    std::shared_ptr<DateTimeServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

RUNTIME_TYPE_NAME(DateTimeServiceModule, "Loomwork.DateTimeServiceModule")

class DateTimeServiceModuleExtensions {
public:
    DateTimeServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                       DateTimeServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddDateTimeServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
