#pragma once

// The module of the alerts service. Only the fallback module attaches anything: a configure
// action "AlertsService" in layer CommonServices on the Backward queue that registers
// CommonAlertsService, made by the container, bound exclusively to IAlertsService, unless that
// abstraction is bound already.

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class AlertsServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AlertsService";

    explicit AlertsServiceModule(bool isFallback) : _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void ConfigureFallback(Halden::IAppHost& appHost);

    bool _isFallback;
};

RUNTIME_TYPE_NAME(AlertsServiceModule, "Loomwork.AlertsServiceModule")

class AlertsServiceModuleExtensions {
public:
    AlertsServiceModuleExtensions() = delete;

    // A fallback module, added with AllowMultiple.
    static Halden::IAppHostBuilder& AddAlertsServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
