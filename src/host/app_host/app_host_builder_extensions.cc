#include "host/app_host/app_host_builder_extensions.h"

#include <memory>

#include "host/app_host/app_host_extensions.h"

namespace Halden {

namespace {

Runtime::Task<> RunThenLaunch(std::shared_ptr<IAppHost> appHost,
                              std::function<void(IAppHost&)> launchAction) {
    co_await AppHostExtensions::RunAsync(*appHost);
    if (launchAction) {
        launchAction(*appHost);
    }
}

}  // namespace

void AppHostBuilderExtensions::Run(IAppHostBuilder& appHostBuilder,
                                   std::function<void(IAppHost&)> launchAction) {
    // Runs on its own; a failed run is logged by the task when it goes away unobserved.
    static_cast<void>(RunThenLaunch(appHostBuilder.Build(), std::move(launchAction)));
}

}  // namespace Halden
