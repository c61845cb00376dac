/*
 * Runs the host where no native side has to be started: the platform step only prepares the engine
 * message handler.
 */
#include "host/app_host/common_app_host_desktop.h"

namespace Halden::ApplicationHost {

std::shared_ptr<CommonAppHost_Desktop> CommonAppHost_Desktop::Create(CommonAppHostParts parts) {
    return std::make_shared<CommonAppHost_Desktop>(std::move(parts));
}

CommonAppHost_Desktop::CommonAppHost_Desktop(CommonAppHostParts parts)
    : CommonAppHost(std::move(parts))
    , _lifecycleEventsHandler(HostSceneObject(), LifecycleDispatcher(), true) {}

Runtime::Task<> CommonAppHost_Desktop::RunNativeAsync(Runtime::CancellationToken) {
    // Set before InitState, so that the setting already holds for the first state changes.
    _lifecycleEventsHandler.SetSuppressStateChangingException(true);
    _lifecycleEventsHandler.InitState();
    return Runtime::Task<>::CompletedTask();
}

}  // namespace Halden::ApplicationHost
