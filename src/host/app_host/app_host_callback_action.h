#pragma once

#include <string>
#include <utility>

#include "host/app_host/action_callback.h"
#include "host/app_host/i_app_host_action.h"

namespace Halden {

// What the callback-backed start-up actions share: the layer, queue and service name they were
// made with, the callback, and the callback's display name as their text form. A missing
// callback fails with an argument-null error naming "action". Without a queue the action goes to
// Main; without a service name it has none.
template <class Signature>
class AppHostCallbackAction : public IAppHostAction {
public:
    using Callback = ActionCallback<Signature>;

    AppHostCallbackAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName,
                          Callback action);

    AppHostCallbackAction(AppHostLayer layer, std::string serviceName, Callback action)
        : AppHostCallbackAction(layer, AppHostQueue::Main, std::move(serviceName),
                                std::move(action)) {}

    AppHostCallbackAction(AppHostLayer layer, Callback action)
        : AppHostCallbackAction(layer, AppHostQueue::Main, std::string(), std::move(action)) {}

    AppHostLayer Layer() const override { return _layer; }

    AppHostQueue Queue() const override { return _queue; }

    const std::string& ServiceName() const override { return _serviceName; }

    std::string ToString() const override { return _action.DisplayName(); }

protected:
    const Callback& Action() const { return _action; }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Callback _action;
};

// The two actions built on it; the constructor is defined once, in the .cc.
extern template class AppHostCallbackAction<void(IAppHost&)>;
extern template class AppHostCallbackAction<Runtime::Task<>(IAppHost&, Runtime::CancellationToken)>;

}  // namespace Halden
