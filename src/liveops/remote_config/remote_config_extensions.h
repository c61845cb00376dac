#pragma once

// The builder row that applies the remote configuration: the "RemoteConfig" configure action of
// the CommonServices layer, registered only when the platform set includes Android (the remote
// configuration arrives through the Android SDK).

#include "host/app_host/app_host_action.h"
#include "host/app_host/i_app_host_builder.h"
#include "liveops/remote_config/platforms.h"

namespace Loomwork {

class RemoteConfigExtensions {
public:
    RemoteConfigExtensions() = delete;

    // An empty action fails with ArgumentNullException naming "action".
    static Halden::IAppHostBuilder& ApplyRemoteConfig(Halden::IAppHostBuilder& builder,
                                                      Platforms platforms,
                                                      void (*action)(Halden::IAppHost&));
};

}  // namespace Loomwork
