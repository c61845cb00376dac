#pragma once

#include <string>

#include "host/app_host/action_callback.h"
#include "host/app_host/i_app_host_action.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A start-up action around a synchronous callback that receives the host. Execute calls it at
// once and returns a completed task; the cancellation token is not looked at. A missing callback
// fails with an argument-null error naming "action".
class AppHostAction final : public IAppHostAction {
public:
    using Callback = ActionCallback<void(IAppHost&)>;

    AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback action);
    AppHostAction(AppHostLayer layer, std::string serviceName, Callback action);
    AppHostAction(AppHostLayer layer, Callback action);

    AppHostLayer Layer() const override { return _layer; }

    AppHostQueue Queue() const override { return _queue; }

    const std::string& ServiceName() const override { return _serviceName; }

    Runtime::Task<> Execute(IAppHost& appHost,
                            Runtime::CancellationToken cancellationToken) override;

    std::string ToString() const override { return GetActionDisplayName(_action); }

    static std::string GetActionDisplayName(const Callback& action) { return action.DisplayName(); }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Callback _action;
};

RUNTIME_TYPE_NAME(AppHostAction, "Halden.AppHostAction")

}  // namespace Halden
