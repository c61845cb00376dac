#include "host/app_host/app_host.h"

#include "host/app_host/common_app_host_builder.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/exception.h"

namespace Halden {

std::unique_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    return std::make_unique<ApplicationHost::CommonAppHostBuilder>();
}

Ioc::IServiceContainer& AppHost::ServiceContainer() {
    if (!_instance) {
        throw Runtime::InvalidOperationException("No application host is attached.");
    }
    return _instance->ServiceContainer();
}

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& appHost) {
    if (_instance == appHost) {
        return;
    }
    if (_instance) {
        throw Runtime::InvalidOperationException("Another application host is already attached.");
    }
    Ioc::CreateService(appHost->ServiceContainer())
        .SetImplementationInstance(appHost)
        .BindTo<IAppHost>(Ioc::ServiceBindingOptions::Exclusive)
        .AsSingleton();
    _instance = appHost;
}

}  // namespace Halden
