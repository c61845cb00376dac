#include "host/app_host/app_host_extensions.h"

#include "host/app_host/engine_cancellation_token_source.h"

namespace Halden {

Runtime::Task<> AppHostExtensions::RunAsync(IAppHost& appHost) {
    return appHost.RunAsync(Threading::EngineCancellationTokenSource::GlobalToken());
}

}  // namespace Halden
