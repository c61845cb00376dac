#include "host/app_host/app_host_action.h"

#include "platform/runtime/exception.h"

namespace Halden {

AppHostAction::AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName,
                             Callback action)
    : _layer(layer)
    , _queue(queue)
    , _serviceName(std::move(serviceName))
    , _action(std::move(action)) {
    if (!_action) {
        throw Runtime::ArgumentNullException("action");
    }
}

AppHostAction::AppHostAction(AppHostLayer layer, std::string serviceName, Callback action)
    : AppHostAction(layer, AppHostQueue::Main, std::move(serviceName), std::move(action)) {}

AppHostAction::AppHostAction(AppHostLayer layer, Callback action)
    : AppHostAction(layer, AppHostQueue::Main, std::string(), std::move(action)) {}

Runtime::Task<> AppHostAction::Execute(IAppHost& appHost, Runtime::CancellationToken) {
    _action(appHost);
    return Runtime::Task<>::CompletedTask();
}

}  // namespace Halden
