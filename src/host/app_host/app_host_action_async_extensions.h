#pragma once

// Builder shortcuts that wrap an asynchronous callback (receiving the host and the run's
// cancellation token) into an AppHostActionAsync and add it. Without a layer the action goes to
// CommonServices, without a queue to Main.

#include <memory>
#include <string>

#include "host/app_host/app_host_action_async.h"
#include "host/app_host/i_app_host_builder.h"

namespace Halden {

class AppHostActionAsyncExtensions {
public:
    using Callback = AppHostActionAsync::Callback;

    AppHostActionAsyncExtensions() = delete;

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer,
                                               std::string serviceName, Callback action) {
        return builder.AddConfigureAction(
            std::make_shared<AppHostActionAsync>(layer, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, std::string serviceName,
                                               Callback action) {
        return AddConfigureAction(builder, AppHostLayer::CommonServices, std::move(serviceName),
                                  std::move(action));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostQueue queue,
                                         std::string serviceName, Callback action) {
        return builder.AddRunAction(std::make_shared<AppHostActionAsync>(
            AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer,
                                         Callback action) {
        return builder.AddRunAction(std::make_shared<AppHostActionAsync>(layer, std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer,
                                         std::string serviceName, Callback action) {
        return builder.AddRunAction(
            std::make_shared<AppHostActionAsync>(layer, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, std::string serviceName,
                                         Callback action) {
        return AddRunAction(builder, AppHostLayer::CommonServices, std::move(serviceName),
                            std::move(action));
    }
};

}  // namespace Halden
