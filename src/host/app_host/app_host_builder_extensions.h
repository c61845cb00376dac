#pragma once

#include <functional>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"

namespace Halden {

class AppHostBuilderExtensions {
public:
    AppHostBuilderExtensions() = delete;

    // Fire-and-forget start of the composition root: builds the host, runs it under the global
    // token and, when the run has succeeded, calls `launchAction` with the host. Returns at the
    // run's first suspension. Nothing awaits the run: its failure is logged as an exception
    // entry by the task runtime (and written by the bootstrap log), and `launchAction` is not
    // called.
    static void Run(IAppHostBuilder& appHostBuilder,
                    std::function<void(IAppHost&)> launchAction = {});
};

}  // namespace Halden
