#pragma once

// The mail service as a module of the application host: a configure and a run action
// "MailService" in CommonServices, Main queue. Configure fills the given configuration (or a
// default one) through the callback and configures `MailService::Instance()` with it; run runs
// the service.

#include <functional>
#include <memory>
#include <vector>

#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/logger.h"
#include "liveops/mail/mail_provider.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Mail {

class MailServiceConfig {
public:
    bool Enabled = true;

    // In the order the service asks them.
    std::vector<std::shared_ptr<IMailProvider>>& Providers() { return _providers; }

    const std::vector<std::shared_ptr<IMailProvider>>& Providers() const { return _providers; }

    // Combined into the service's logger; none, and the service logs nothing.
    std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() { return _loggers; }

    const std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() const { return _loggers; }

private:
    std::vector<std::shared_ptr<IMailProvider>> _providers;
    std::vector<std::shared_ptr<Loggers::ILogger>> _loggers;
};

class MailServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "MailService";
    using ConfigAction = std::function<void(MailServiceConfig&)>;

    MailServiceModule(std::shared_ptr<MailServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    std::shared_ptr<MailServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(MailServiceModule, "Loomwork.Mail.MailServiceModule")

class MailServiceModuleExtensions {
public:
    MailServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddMailService(Halden::IAppHostBuilder& builder,
                                                   std::shared_ptr<MailServiceConfig> config,
                                                   MailServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddMailService(Halden::IAppHostBuilder& builder,
                                                   MailServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder& AddMailService(Halden::IAppHostBuilder& builder,
                                                   std::shared_ptr<MailServiceConfig> config);
};

}  // namespace Loomwork::Mail
