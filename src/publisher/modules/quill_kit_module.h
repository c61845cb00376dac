#pragma once

// The host module of the publisher SDK: its configure step registers the SDK's ad modules for
// the ads service and its review module for the app review service; its run step
// (CommonServiceModules, before every common service) holds the host frame by frame until the SDK
// reports Done, then grants the engine's consent record for ads and analytics when the SDK's
// privacy status is given. Only the host's cancellation ends the wait; the SDK's stand-in reaches
// Done within seven frames of its start.

#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Loomwork::QuillKit {

class QuillKitModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "QuillKit";

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;
};

class QuillKitModuleExtensions {
public:
    QuillKitModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddQuillKit(Halden::IAppHostBuilder& builder);
};

RUNTIME_TYPE_NAME(QuillKitModule, "Loomwork.QuillKit.QuillKitModule")

}  // namespace Loomwork::QuillKit
