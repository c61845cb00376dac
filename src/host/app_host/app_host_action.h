#pragma once

#include <string>

#include "host/app_host/app_host_callback_action.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A start-up action around a synchronous callback that receives the host. Execute calls it at
// once and returns a completed task; the cancellation token is not looked at.
class AppHostAction final : public AppHostCallbackAction<void(IAppHost&)> {
public:
    using AppHostCallbackAction::AppHostCallbackAction;

    Runtime::Task<> Execute(IAppHost& appHost,
                            Runtime::CancellationToken cancellationToken) override;

    static std::string GetActionDisplayName(const Callback& action) { return action.DisplayName(); }
};

RUNTIME_TYPE_NAME(AppHostAction, "Halden.AppHostAction")

}  // namespace Halden
