/*
 * Registers the user-input service with the app host and later gives it its controllers.
 * AttachToAppHostBuilder queues Configure and Run; Configure builds and binds the service, and Run
 * hands it the configuration. The two are linked by _service, which stays null when Configure
 * returned early, so Run then does nothing. The shorter AddUserInputService overloads forward to
 * the longest one.
 */
#include "ui/screens/user_input_service_module.h"

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/fallback_service.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork {

void UserInputServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    // The fallback must be configured after the game's module, since its check in Configure sees
    // just what is bound by then; the queue ensures this, not the order in which the modules were
    // added.
    const auto queue = Halden::ServiceModuleQueue(_isFallback);
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &UserInputServiceModule::Configure, "Configure"));
    Halden::AppHostActionExtensions::AddRunAction(
        appHostBuilder, queue, ServiceName,
        AppHostAction::Callback::Of(this, &UserInputServiceModule::Run, "Run"));
}

void UserInputServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    // The fallback alone asks; a game's module registers without looking.
    if (_isFallback && Halden::Ioc::ContainsAbstraction<IUserInputService>(container)) {
        return;
    }
    // Created before the callback, which takes a reference, and before Run, which dereferences
    // _config whenever _service is set.
    if (!_config) {
        _config = std::make_shared<UserInputServiceConfig>();
    }
    // The callback has the last word: it edits the caller's own configuration object, when one was
    // given, over the values already in it.
    if (_configAction) {
        _configAction(*_config);
    }
    _service = std::make_shared<CommonUserInputService>();
    Halden::Ioc::CreateService(container, _service)
        .ExclusivelyBindTo<IUserInputService>()
        .AsSingleton();
}

void UserInputServiceModule::Run(Halden::IAppHost&) {
    if (_service) {
        _service->Run(*_config);
    }
}

Halden::IAppHostBuilder& UserInputServiceModuleExtensions::AddUserInputService(
    Halden::IAppHostBuilder& builder, std::shared_ptr<UserInputServiceConfig> config,
    UserInputServiceModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<UserInputServiceModule>(std::move(config), std::move(configAction), false),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder& UserInputServiceModuleExtensions::AddUserInputService(
    Halden::IAppHostBuilder& builder, UserInputServiceModule::ConfigAction configAction) {
    return AddUserInputService(builder, nullptr, std::move(configAction));
}

Halden::IAppHostBuilder& UserInputServiceModuleExtensions::AddUserInputService(
    Halden::IAppHostBuilder& builder, std::shared_ptr<UserInputServiceConfig> config) {
    return AddUserInputService(builder, std::move(config), nullptr);
}

Halden::IAppHostBuilder&
UserInputServiceModuleExtensions::AddUserInputService(Halden::IAppHostBuilder& builder) {
    return AddUserInputService(builder, nullptr, nullptr);
}

Halden::IAppHostBuilder&
UserInputServiceModuleExtensions::AddUserInputServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<UserInputServiceModule>(nullptr, nullptr, true),
                             Halden::AddModuleOptions::AllowMultiple);
}

}  // namespace Loomwork
