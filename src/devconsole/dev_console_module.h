#pragma once

// The console's host module. Its three actions, all under the service name "Dev Console": in
// layer Core the log records cache (so that capture begins before any other service configures),
// in layer CommonServices the console's registration as the one IDevConsole, then its Init,
// after which the module lets go of its own cache reference. The enable predicate is asked once;
// false registers nothing and makes neither cache nor view. A console whose Init fails is logged
// and stays not inited; the game starts without it.
//
//     DevConsoleModuleExtension::AddDevConsole<AppDevConsole>(builder, &Configure, predicate);

#include <functional>
#include <memory>
#include <optional>

#include "devconsole/dev_console.h"
#include "devconsole/dev_console_config.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/ioc/i_service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/type_info.h"

namespace Halden {
class IAppHost;
}

namespace Halden::DevConsole {

class DevConsoleModule final : public IAppHostModule {
public:
    static constexpr const char* ServiceName = "Dev Console";

    using Predicate = std::function<bool()>;
    // Registers the console class as the exclusive singleton IDevConsole.
    using Registration = std::function<void(Ioc::IServiceContainer&)>;

    DevConsoleModule(Registration registerConsole, std::shared_ptr<DevConsoleConfig> config,
                     Predicate predicate);

    // The predicate's answer, asked once; true without one.
    bool IsEnabled();

    void AttachToAppHostBuilder(IAppHostBuilder& appHostBuilder) override;

private:
    void CreateRecordsCache(IAppHost& host);
    void ConfigureConsole(IAppHost& host);
    void RunConsole(IAppHost& host);

    Registration _registerConsole;
    std::shared_ptr<DevConsoleConfig> _config;
    Predicate _predicate;
    std::optional<bool> _enabled;
    bool _binded = false;
};

RUNTIME_TYPE_NAME(DevConsoleModule, "Halden.DevConsole.DevConsoleModule")

class DevConsoleModuleExtension {
public:
    DevConsoleModuleExtension() = delete;

    using ConfigAction = std::function<void(DevConsoleConfig&)>;

    // `action` runs on a fresh configuration at once, whatever the predicate will say.
    template <std::derived_from<DevConsole> T>
    static IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, const ConfigAction& action,
                                          DevConsoleModule::Predicate predicate = nullptr) {
        auto config = std::make_shared<DevConsoleConfig>();
        if (action) {
            action(*config);
        }
        return AddDevConsole<T>(builder, std::move(config), std::move(predicate));
    }

    // A fresh configuration when `config` is none.
    template <std::derived_from<DevConsole> T>
    static IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder,
                                          std::shared_ptr<DevConsoleConfig> config,
                                          DevConsoleModule::Predicate predicate = nullptr) {
        return AddModule(builder, &RegisterConsole<T>, std::move(config), std::move(predicate));
    }

private:
    template <class T>
    static void RegisterConsole(Ioc::IServiceContainer& container);

    static IAppHostBuilder& AddModule(IAppHostBuilder& builder,
                                      DevConsoleModule::Registration registerConsole,
                                      std::shared_ptr<DevConsoleConfig> config,
                                      DevConsoleModule::Predicate predicate);
};

template <class T>
void DevConsoleModuleExtension::RegisterConsole(Ioc::IServiceContainer& container) {
    Ioc::CreateService<T>(container).template ExclusivelyBindTo<IDevConsole>().AsSingleton();
}

}  // namespace Halden::DevConsole
