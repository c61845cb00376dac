#pragma once

#include "host/app_host/i_app_host.h"
#include "platform/runtime/task.h"

namespace Halden {

class AppHostExtensions {
public:
    AppHostExtensions() = delete;

    // Runs the host under the global cancellation token.
    static Runtime::Task<> RunAsync(IAppHost& appHost);
};

}  // namespace Halden
