/*
 * Hooks the mail service into the application host as a configure and a run action, both acting on
 * MailService::Instance(). The shorter AddMailService overloads end in the three-argument one,
 * which puts configuration and callback into a module; the service is configured only when the
 * host runs the configure action.
 */
#include "liveops/mail/mail_service_module.h"

#include <utility>

#include "host/app_host/app_host_action_async_extensions.h"
#include "liveops/mail/mail_service.h"

namespace Loomwork::Mail {

void MailServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostActionAsync;
    using Halden::AppHostActionAsyncExtensions;
    // The callback keeps a bare this, so the module has to be alive when the host gets to the
    // configure action.
    AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, ServiceName,
        AppHostActionAsync::Callback("Loomwork.Mail.MailServiceModule.Configure",
                                     [this](Halden::IAppHost&, Runtime::CancellationToken token) {
                                         // The default is kept in the module, so a second
                                         // configure would reuse the same object and pass it
                                         // through the callback again.
                                         if (!_config) {
                                             _config = std::make_shared<MailServiceConfig>();
                                         }
                                         // Calling an empty std::function throws, hence the test.
                                         // The callback goes first so that its changes are in the
                                         // configuration the service gets.
                                         if (_configAction) {
                                             _configAction(*_config);
                                         }
                                         return MailService::Instance().ConfigureAsync(*_config,
                                                                                       token);
                                     }));
    AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, ServiceName,
        AppHostActionAsync::Callback("Loomwork.Mail.MailServiceModule.Run",
                                     [](Halden::IAppHost&, Runtime::CancellationToken token) {
                                         return MailService::Instance().RunAsync(nullptr, token);
                                     }));
}

Halden::IAppHostBuilder&
MailServiceModuleExtensions::AddMailService(Halden::IAppHostBuilder& builder,
                                            std::shared_ptr<MailServiceConfig> config,
                                            MailServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<MailServiceModule>(std::move(config), std::move(action)),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
MailServiceModuleExtensions::AddMailService(Halden::IAppHostBuilder& builder,
                                            MailServiceModule::ConfigAction action) {
    return AddMailService(builder, nullptr, std::move(action));
}

// The null action becomes an empty ConfigAction, which configure skips. A bare nullptr as the only
// argument after the builder would fit both short overloads and not compile.
Halden::IAppHostBuilder&
MailServiceModuleExtensions::AddMailService(Halden::IAppHostBuilder& builder,
                                            std::shared_ptr<MailServiceConfig> config) {
    return AddMailService(builder, std::move(config), nullptr);
}

}  // namespace Loomwork::Mail
