#pragma once

// The builder shortcuts that both callback-backed action kinds offer: each wraps a callback into
// an `Action` and adds it. Without a layer the action goes to CommonServices, without a queue to
// Main.

#include <memory>
#include <string>
#include <utility>

#include "host/app_host/i_app_host_builder.h"

namespace Halden {

template <class Action>
class AppHostCallbackActionExtensions {
public:
    using Callback = typename Action::Callback;

    AppHostCallbackActionExtensions() = delete;

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer,
                                               std::string serviceName, Callback action) {
        return builder.AddConfigureAction(
            std::make_shared<Action>(layer, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, std::string serviceName,
                                               Callback action) {
        return AddConfigureAction(builder, AppHostLayer::CommonServices, std::move(serviceName),
                                  std::move(action));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostQueue queue,
                                         std::string serviceName, Callback action) {
        return builder.AddRunAction(std::make_shared<Action>(
            AppHostLayer::CommonServices, queue, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer,
                                         Callback action) {
        return builder.AddRunAction(std::make_shared<Action>(layer, std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer,
                                         std::string serviceName, Callback action) {
        return builder.AddRunAction(
            std::make_shared<Action>(layer, std::move(serviceName), std::move(action)));
    }

    static IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, std::string serviceName,
                                         Callback action) {
        return AddRunAction(builder, AppHostLayer::CommonServices, std::move(serviceName),
                            std::move(action));
    }
};

}  // namespace Halden
