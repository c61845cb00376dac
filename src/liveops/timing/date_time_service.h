#pragma once

// The framework's date-time service: a UTC "now" checked against outside time sources
// (date_time_provider.h), and whether that check currently holds. Game code reaches it through
// the nullable accessor `DateTimeService`; `DateTimeService::Now()` is none without an attached
// host or without the service, and what depends on it (the daily rewards) then waits.
//
// The module "DateTimeService" (CommonServices; the Backward queue for the fallback module,
// which steps aside when IDateTimeService is bound already) fills the given or a default
// configuration through its callback and registers, bound exclusively to IDateTimeService: the
// stub when the configuration disables the service, the development variant in development
// builds, the running service otherwise (date_time_service_runtime.h). Its run action starts the
// service, waiting for the first synchronization at most `SyncOnStartTimeout`.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/app_host/app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/app_host/service_singleton.h"
#include "host/framework/logger.h"
#include "liveops/timing/date_time_provider.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// (date, verified): the service's `UtcNow` and `IsSynchronized` at the raise.
using DateTimeEvent = Runtime::Event<Runtime::DateTime, bool>;
using DateTimeEventDelegate = std::function<void(Runtime::DateTime, bool)>;

class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;

    // The real service is in use (false for the stub).
    virtual bool IsEnabled() const = 0;
    // Start-up has finished.
    virtual bool IsReady() const = 0;
    // The last synchronization succeeded and no pause or resume has happened since.
    virtual bool IsSynchronized() const = 0;

    virtual Runtime::Event<>& SyncStarted() = 0;
    // True when a time was received.
    virtual Runtime::Event<bool>& SyncCompleted() = 0;
    // The corrected time jumped (a deviation appeared, vanished or changed).
    virtual DateTimeEvent& DateTimeChanged() = 0;
    virtual DateTimeEvent& SyncStateChanged() = 0;

    // Starts or joins a synchronization; "Service not ready." before start-up ended.
    virtual Runtime::Task<> SynchronizeAsync(Runtime::CancellationToken token = {}) = 0;
    // The verified "now", or none while unsynchronized; `forceSync` synchronizes first then.
    virtual Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedDateTimeAsync(bool forceSync, Runtime::CancellationToken token = {}) = 0;

    Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedDateTimeAsync(Runtime::CancellationToken token = {}) {
        return GetVerifiedDateTimeAsync(false, token);
    }

    // The device's UTC time corrected by the held deviation, within the date range.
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

class DateTimeServiceConfig {
public:
    // Off: the stub, which never synchronises.
    bool Enabled = true;
    // How long start-up waits for the first synchronization.
    Runtime::TimeSpan SyncOnStartTimeout = Runtime::TimeSpan::FromMilliseconds(200);
    // Asked in this order; none fails the configure with "Providers required.".
    std::vector<std::shared_ptr<IDateTimeProvider>> Providers;
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
    // Handlers the service takes over at configure: they become its subscribers, and these
    // lists are emptied.
    std::vector<std::function<void()>> SyncStarted;
    std::vector<std::function<void(bool)>> SyncCompleted;
    std::vector<DateTimeEventDelegate> DateTimeChanged;
    std::vector<DateTimeEventDelegate> SyncStateChanged;
};

class DateTimeService_Runtime;

class DateTimeServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "DateTimeService";
    using ConfigAction = std::function<void(DateTimeServiceConfig&)>;

    DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config, ConfigAction configAction,
                          bool isFallback);
    ~DateTimeServiceModule() override;

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);

    std::shared_ptr<DateTimeServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
    // None while the stub is in use.
    std::shared_ptr<DateTimeService_Runtime> _service;
};

RUNTIME_TYPE_NAME(DateTimeServiceModule, "Loomwork.DateTimeServiceModule")

class DateTimeServiceModuleExtensions {
public:
    DateTimeServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddDateTimeService(Halden::IAppHostBuilder& builder,
                       std::shared_ptr<DateTimeServiceConfig> config,
                       DateTimeServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddDateTimeService(Halden::IAppHostBuilder& builder,
                                                       DateTimeServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddDateTimeService(Halden::IAppHostBuilder& builder,
                       std::shared_ptr<DateTimeServiceConfig> config);
    static Halden::IAppHostBuilder& AddDateTimeService(Halden::IAppHostBuilder& builder);
    static Halden::IAppHostBuilder& AddDateTimeServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
