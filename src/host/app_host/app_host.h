#pragma once

#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/ioc/i_service_container.h"

namespace Halden {

// The entry point to the one application host of the process.
class AppHost {
public:
    AppHost() = delete;

    // A new builder of this platform's host.
    static std::unique_ptr<IAppHostBuilder> CreateDefault();

    // The attached host, or null.
    static const std::shared_ptr<IAppHost>& Instance();

    // The container of the attached host; fails with an invalid-operation error before a host
    // has attached itself (at the start of its run).
    static Ioc::IServiceContainer& ServiceContainer();

    // Attaches `appHost` and registers it in its own container as a ready singleton bound
    // exclusively to IAppHost. The container does not own the host (the host owns the
    // container): what resolves IAppHost must not outlive the host. Attaching the attached host
    // again does nothing; another host fails with an invalid-operation error "Another
    // application host is already attached.".
    static void AttachAppHost(const std::shared_ptr<IAppHost>& appHost);
};

}  // namespace Halden
