/*
 * Hooks the console into the host's start as three callbacks that share one remembered enable
 * answer. The first makes the log cache and takes a reference, the second registers the console
 * service and sets _binded, the last resolves that service and runs its Init. They depend on this
 * order: RunConsole looks at _binded alone, and it gives the reference back only after Init, in
 * which a log page can take its own.
 */
#include "devconsole/dev_console_module.h"

#include <exception>

#include "devconsole/log_records_cache.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/i_app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

DevConsoleModule::DevConsoleModule(Registration registerConsole,
                                   std::shared_ptr<DevConsoleConfig> config, Predicate predicate)
    : _registerConsole(std::move(registerConsole))
    , _config(config ? std::move(config) : std::make_shared<DevConsoleConfig>())
    , _predicate(std::move(predicate)) {}

// Two callbacks ask this, so the answer is kept: a predicate whose result changes cannot allow the
// cache and then refuse the console.
bool DevConsoleModule::IsEnabled() {
    if (!_enabled) {
        _enabled = _predicate ? _predicate() : true;
    }
    return *_enabled;
}

void DevConsoleModule::AttachToAppHostBuilder(IAppHostBuilder& appHostBuilder) {
    AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, AppHostLayer::Core, ServiceName,
        AppHostAction::Callback::Of(this, &DevConsoleModule::CreateRecordsCache,
                                    "CreateRecordsCache"));
    AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, AppHostLayer::CommonServices, ServiceName,
        AppHostAction::Callback::Of(this, &DevConsoleModule::ConfigureConsole, "ConfigureConsole"));
    AppHostActionExtensions::AddRunAction(
        appHostBuilder, AppHostLayer::CommonServices, ServiceName,
        AppHostAction::Callback::Of(this, &DevConsoleModule::RunConsole, "RunConsole"));
}

void DevConsoleModule::CreateRecordsCache(IAppHost&) {
    if (!IsEnabled()) {
        return;
    }
    LogRecordsCache::SetCurrentIfNone(std::make_shared<LogRecordsCache>());
    // Taken on whichever cache is current, which need not be the one made above.
    LogRecordsCache::Current()->AddReference();
}

void DevConsoleModule::ConfigureConsole(IAppHost& host) {
    if (!IsEnabled()) {
        return;
    }
    _registerConsole(host.ServiceContainer());
    // The answer is already in _enabled, so dropping the predicate frees what it captured without
    // changing later calls.
    _predicate = nullptr;
    _binded = true;
}

void DevConsoleModule::RunConsole(IAppHost& host) {
    if (_binded) {
        // A throw from the lookup or from Init ends here, so the release below still runs and the
        // host's start goes on.
        try {
            auto console = std::dynamic_pointer_cast<DevConsole>(
                Ioc::GetRequiredService<IDevConsole>(host.ServiceContainer()));
            console->Init(*_config);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
    // The module's own reference: capture goes on only for a log page that took one.
    if (const std::shared_ptr<LogRecordsCache> cache = LogRecordsCache::Current()) {
        cache->ReleaseReference();
    }
}

IAppHostBuilder& DevConsoleModuleExtension::AddModule(
    IAppHostBuilder& builder, DevConsoleModule::Registration registerConsole,
    std::shared_ptr<DevConsoleConfig> config, DevConsoleModule::Predicate predicate) {
    return builder.AddModule(std::make_shared<DevConsoleModule>(std::move(registerConsole),
                                                                std::move(config),
                                                                std::move(predicate)),
                             AddModuleOptions::None);
}

}  // namespace Halden::DevConsole
