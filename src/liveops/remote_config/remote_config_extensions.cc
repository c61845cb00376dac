#include "liveops/remote_config/remote_config_extensions.h"

#include "host/app_host/app_host_action_extensions.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

Halden::IAppHostBuilder&
RemoteConfigExtensions::ApplyRemoteConfig(Halden::IAppHostBuilder& builder, Platforms platforms,
                                          void (*action)(Halden::IAppHost&)) {
    if (action == nullptr) {
        throw Runtime::ArgumentNullException("action");
    }
    if (Runtime::HasFlag(platforms, Platforms::Android)) {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, "RemoteConfig",
            Halden::AppHostAction::Callback("Loomwork.RemoteConfigExtensions.ApplyRemoteConfig",
                                            action));
    }
    return builder;
}

}  // namespace Loomwork
