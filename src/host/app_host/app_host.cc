#include "host/app_host/app_host.h"

#include "host/app_host/common_app_host_builder.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Halden {
namespace {

std::shared_ptr<IAppHost>& Attached() {
    static std::shared_ptr<IAppHost> host;
    return host;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { Attached().reset(); });

std::unique_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    return std::make_unique<ApplicationHost::CommonAppHostBuilder>();
}

const std::shared_ptr<IAppHost>& AppHost::Instance() {
    return Attached();
}

Ioc::IServiceContainer& AppHost::ServiceContainer() {
    const std::shared_ptr<IAppHost>& attached = Attached();
    if (!attached) {
        throw Runtime::InvalidOperationException("No application host is attached.");
    }
    return attached->ServiceContainer();
}

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& appHost) {
    std::shared_ptr<IAppHost>& attached = Attached();
    if (attached == appHost) {
        return;
    }
    if (attached) {
        throw Runtime::InvalidOperationException("Another application host is already attached.");
    }
    // The host owns its container, so the container holds the host without owning it (an
    // aliasing pointer with no owner): an owning entry would be a cycle that keeps both forever.
    std::shared_ptr<IAppHost> unowned(std::shared_ptr<void>(), appHost.get());
    Ioc::CreateService(appHost->ServiceContainer())
        .SetImplementationInstance(std::move(unowned))
        .BindTo<IAppHost>(Ioc::ServiceBindingOptions::Exclusive)
        .AsSingleton();
    attached = appHost;
}

}  // namespace Halden
