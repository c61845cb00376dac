#pragma once

#include <memory>

#include "host/app_host/app_lifecycle_events_handler.h"
#include "host/app_host/common_app_host.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// The host on a desktop machine. Its platform step completes at once; the lifecycle follows the
// engine's pause, focus and quit messages.
class CommonAppHost_Desktop final : public CommonAppHost {
public:
    static std::shared_ptr<CommonAppHost_Desktop> Create(CommonAppHostParts parts);

    explicit CommonAppHost_Desktop(CommonAppHostParts parts);

protected:
    // Starts following the engine's messages, from the state the application is in now.
    Runtime::Task<> RunNativeAsync(Runtime::CancellationToken cancellationToken) override;

private:
    AppLifecycleEventsHandler _lifecycleEventsHandler;
};

RUNTIME_TYPE_NAME(CommonAppHost_Desktop, "Halden.ApplicationHost.CommonAppHost_Desktop")

}  // namespace Halden::ApplicationHost
