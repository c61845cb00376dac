#pragma once

// Registers the publisher's services client, the game-server client the game uses: a configure
// action that binds a new QuillbayServicesClient to itself, IQuillbayServicesClient and
// INakamaClient as a singleton, and a run action that starts it with the module's configuration
// (a new one when none was given) after the configuration callback. Both in layer CommonServices
// under "QuillbayServicesClient".

#include <functional>
#include <memory>

#include "backend/services/quillbay_services_client.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class QuillbayServicesClientModule final : public Halden::IAppHostModule {
public:
    using ConfigAction = std::function<void(QuillbayServicesClientConfig&)>;

    QuillbayServicesClientModule(std::shared_ptr<QuillbayServicesClientConfig> config,
                                 ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    Runtime::Task<> Configure(Halden::IAppHost& appHost, Runtime::CancellationToken token);
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken token);

    std::shared_ptr<QuillbayServicesClientConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(QuillbayServicesClientModule, "Loomwork.Nakama.QuillbayServicesClientModule")

class QuillbayServicesClientModuleExtensions {
public:
    static Halden::IAppHostBuilder&
    AddQuillbayServicesClient(Halden::IAppHostBuilder& builder,
                              std::shared_ptr<QuillbayServicesClientConfig> config,
                              QuillbayServicesClientModule::ConfigAction action = {});
    static Halden::IAppHostBuilder&
    AddQuillbayServicesClient(Halden::IAppHostBuilder& builder,
                              QuillbayServicesClientModule::ConfigAction action);
};

}  // namespace Loomwork::Nakama
