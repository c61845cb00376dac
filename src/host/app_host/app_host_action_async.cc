#include "host/app_host/app_host_action_async.h"

#include "platform/runtime/exception.h"

namespace Halden {

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, AppHostQueue queue,
                                       std::string serviceName, Callback action)
    : _layer(layer)
    , _queue(queue)
    , _serviceName(std::move(serviceName))
    , _action(std::move(action)) {
    if (!_action) {
        throw Runtime::ArgumentNullException("action");
    }
}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback action)
    : AppHostActionAsync(layer, AppHostQueue::Main, std::move(serviceName), std::move(action)) {}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, Callback action)
    : AppHostActionAsync(layer, AppHostQueue::Main, std::string(), std::move(action)) {}

Runtime::Task<> AppHostActionAsync::Execute(IAppHost& appHost,
                                            Runtime::CancellationToken cancellationToken) {
    return _action(appHost, cancellationToken);
}

}  // namespace Halden
