#pragma once

// The module through which the framework joins the application host. It adds three actions
// "Loomwork" in layer CommonServices:
// - Configure (Main queue): copies the screen settings into UIScreenLayout;
// - PreRun (Main run queue): puts the registered IUIScreenManager into UIScreenLayout,
//   registering a new AddressableScreenManager when there is none;
// - PostRun (Backward run queue, so after the layer's Main run actions and the run actions of
//   the fallbacks added after it): applies the framework save's mute and haptics flags to the
//   audio and haptic services, when there is a save;
// then the fallback modules of the user-input, alerts, audio, ads, haptic, localization and
// app-review services, in that order. A fallback registers its service only when nothing is
// bound to its abstraction when the layer's Backward configure actions run, so a game module of
// the same service in the Main queue wins whether it was added before or after the framework.

#include <memory>

#include "framework/module/loomwork_config.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork {

class LoomworkModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "Loomwork";

    explicit LoomworkModule(std::shared_ptr<LoomworkConfig> config) : _config(std::move(config)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

    // The container's IUIScreenManager, or a new AddressableScreenManager registered as it.
    static std::shared_ptr<UI::IUIScreenManager> ResolveScreenManager(Halden::IAppHost& appHost);

private:
    void Configure(Halden::IAppHost& appHost);
    void PreRun(Halden::IAppHost& appHost);
    void PostRun(Halden::IAppHost& appHost);

    std::shared_ptr<LoomworkConfig> _config;
};

RUNTIME_TYPE_NAME(LoomworkModule, "Loomwork.LoomworkModule")

}  // namespace Loomwork
