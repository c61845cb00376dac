#pragma once

#include "host/app_host/app_host_callback_action.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A start-up action around an asynchronous callback that receives the host and the run's
// cancellation token; Execute returns the callback's task.
class AppHostActionAsync final
    : public AppHostCallbackAction<Runtime::Task<>(IAppHost&, Runtime::CancellationToken)> {
public:
    using AppHostCallbackAction::AppHostCallbackAction;

    Runtime::Task<> Execute(IAppHost& appHost,
                            Runtime::CancellationToken cancellationToken) override;
};

RUNTIME_TYPE_NAME(AppHostActionAsync, "Halden.AppHostActionAsync")

}  // namespace Halden
