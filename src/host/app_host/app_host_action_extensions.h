#pragma once

// Builder shortcuts that wrap a synchronous callback (receiving the host) into an AppHostAction
// and add it. Besides the shared ones, a synchronous action may be added with neither a layer
// nor a service name, and a configure action by queue or by layer alone.

#include <memory>
#include <string>
#include <utility>

#include "host/app_host/app_host_action.h"
#include "host/app_host/app_host_callback_action_extensions.h"

namespace Halden {

class AppHostActionExtensions : public AppHostCallbackActionExtensions<AppHostAction> {
public:
    using AppHostCallbackActionExtensions::AddConfigureAction;
    using AppHostCallbackActionExtensions::AddRunAction;

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostQueue queue,
                                               std::string serviceName, Callback action) {
        return builder.AddConfigureAction(std::make_shared<AppHostAction>(
            AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer,
                                               Callback action) {
        return builder.AddConfigureAction(
            std::make_shared<AppHostAction>(layer, std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, Callback action) {
        return AddRunAction(builder, AppHostLayer::CommonServices, std::move(action));
    }
};

}  // namespace Halden
