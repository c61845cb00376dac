#pragma once

#include "host/app_host/i_app_host_scene_object.h"
#include "host/app_host/i_app_lifecycle_dispatcher.h"
#include "host/ioc/i_service_container.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// The application host: the start-up spine that runs every service's actions, then follows the
// application's lifecycle. It stays for the life of the process.
class IAppHost {
public:
    virtual ~IAppHost() = default;

    virtual Ioc::IServiceContainer& ServiceContainer() = 0;
    virtual IAppHostSceneObject& SceneObject() = 0;
    virtual ApplicationHost::IAppLifecycleDispatcher& AppLifecycleDispatcher() = 0;

    // Completes when the start-up sequence has finished; fails with the first failure.
    virtual Runtime::Task<> RunAsync(Runtime::CancellationToken cancellationToken) = 0;
};

RUNTIME_TYPE_NAME(IAppHost, "Halden.IAppHost")

}  // namespace Halden
