#pragma once

#include <string>

#include "host/app_host/action_callback.h"
#include "host/app_host/i_app_host_action.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A start-up action around an asynchronous callback that receives the host and the run's
// cancellation token; Execute returns the callback's task. A missing callback fails with an
// argument-null error naming "action".
class AppHostActionAsync final : public IAppHostAction {
public:
    using Callback = ActionCallback<Runtime::Task<>(IAppHost&, Runtime::CancellationToken)>;

    AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName,
                       Callback action);
    AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback action);
    AppHostActionAsync(AppHostLayer layer, Callback action);

    AppHostLayer Layer() const override { return _layer; }

    AppHostQueue Queue() const override { return _queue; }

    const std::string& ServiceName() const override { return _serviceName; }

    Runtime::Task<> Execute(IAppHost& appHost,
                            Runtime::CancellationToken cancellationToken) override;

    std::string ToString() const override { return _action.DisplayName(); }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Callback _action;
};

RUNTIME_TYPE_NAME(AppHostActionAsync, "Halden.AppHostActionAsync")

}  // namespace Halden
