#pragma once

// The module of the user-input service: a configure and a run action "UserInputService" in
// layer CommonServices, on the Backward queue for the fallback module (which steps aside when
// IUserInputService is bound already) and on Main otherwise. Configure registers a new
// CommonUserInputService bound exclusively to IUserInputService, after calling the configure
// callback with the given or a new configuration; run gives it that configuration's controllers
// (or the default ones).

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {

class UserInputServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "UserInputService";

    using ConfigAction = std::function<void(UserInputServiceConfig&)>;

    UserInputServiceModule(std::shared_ptr<UserInputServiceConfig> config,
                           ConfigAction configAction, bool isFallback)
        : _config(std::move(config))
        , _configAction(std::move(configAction))
        , _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    void Run(Halden::IAppHost& appHost);

    std::shared_ptr<CommonUserInputService> _service;
    std::shared_ptr<UserInputServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

RUNTIME_TYPE_NAME(UserInputServiceModule, "Loomwork.UserInputServiceModule")

class UserInputServiceModuleExtensions {
public:
    UserInputServiceModuleExtensions() = delete;

    // The game's module, added with the option None.
    static Halden::IAppHostBuilder&
    AddUserInputService(Halden::IAppHostBuilder& builder,
                        std::shared_ptr<UserInputServiceConfig> config,
                        UserInputServiceModule::ConfigAction configAction);
    static Halden::IAppHostBuilder&
    AddUserInputService(Halden::IAppHostBuilder& builder,
                        UserInputServiceModule::ConfigAction configAction);
    static Halden::IAppHostBuilder&
    AddUserInputService(Halden::IAppHostBuilder& builder,
                        std::shared_ptr<UserInputServiceConfig> config);
    static Halden::IAppHostBuilder& AddUserInputService(Halden::IAppHostBuilder& builder);

    // A fallback module without configuration, added with AllowMultiple.
    static Halden::IAppHostBuilder& AddUserInputServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
