/*
 * Builds the callback-backed start-up actions and refuses an empty callback.
 */
#include "host/app_host/app_host_callback_action.h"

#include "platform/runtime/exception.h"

namespace Halden {

template <class Signature>
AppHostCallbackAction<Signature>::AppHostCallbackAction(AppHostLayer layer, AppHostQueue queue,
                                                        std::string serviceName, Callback action)
    : _layer(layer)
    , _queue(queue)
    , _serviceName(std::move(serviceName))
    , _action(std::move(action)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_action) {
        throw Runtime::ArgumentNullException("action");
    }
}

// The constructor's body is visible in this file alone, so another signature needs its own
// instantiation here to link.
template class AppHostCallbackAction<void(IAppHost&)>;
template class AppHostCallbackAction<Runtime::Task<>(IAppHost&, Runtime::CancellationToken)>;

}  // namespace Halden
