/*
 * Gathers services, modules and actions, and hands them to the platform's host. Each action goes
 * into one of four collections, chosen by its queue and by whether it is a configure or a run
 * action, and its layer is recorded beside it. Adding a module calls back into this builder, so
 * one AddModule may add further actions and modules before it returns. The host receives the
 * builder's own shared collections and dispatcher, not copies of their contents.
 */
#include "host/app_host/common_app_host_builder.h"

#include <algorithm>

#include "host/app_host/bootstrap_logger_extensions.h"
#include "host/app_host/common_app_host_android.h"
#include "host/app_host/common_app_host_desktop.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Halden::ApplicationHost {

CommonAppHostBuilder::CommonAppHostBuilder()
    : _layers(std::make_shared<AppHostLayersCollection>())
    , _mainConfigureActions(std::make_shared<AppHostActionsCollection>())
    , _mainRunActions(std::make_shared<AppHostActionsCollection>())
    , _backwardConfigureActions(std::make_shared<AppHostActionsCollection>())
    , _backwardRunActions(std::make_shared<AppHostActionsCollection>())
    , _lifecycleDispatcher(std::make_shared<AppLifecycleDispatcher>()) {}

// Made on first use and then kept, so services registered through this reference land in the
// container that Build passes on.
Ioc::IServiceContainer& CommonAppHostBuilder::ServiceContainer() {
    if (!_serviceContainer) {
        _serviceContainer = std::make_shared<Ioc::ServiceContainer>();
    }
    return *_serviceContainer;
}

IAppHostBuilder& CommonAppHostBuilder::SetApplicationSplash(std::shared_ptr<IAppSplash> splash) {
    _appSplash = std::move(splash);
    return *this;
}

IAppHostBuilder&
CommonAppHostBuilder::SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) {
    // Setting the same logger again also stops it first; it is then started again if it no longer
    // reports running. A null argument stops the old logger and leaves none.
    if (_logger) {
        _logger->Stop(false, std::make_exception_ptr(
                                 Runtime::OperationCanceledException("Logger canceled.")));
    }
    _logger = std::move(logger);
    if (_logger && !_logger->IsRunning()) {
        _logger->Start();
    }
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::SetBootstrapProgessMonitor(
    std::shared_ptr<IBootstrapProgressMonitor> monitor) {
    // Only a monitor that is really set blocks the next call; after a null argument another one
    // can still be given.
    if (_progressMonitor) {
        throw Runtime::InvalidOperationException("Progress monitor is already defined.");
    }
    _progressMonitor = std::move(monitor);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddConfigureAction(std::shared_ptr<IAppHostAction> action) {
    AddAction(std::move(action), true);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddRunAction(std::shared_ptr<IAppHostAction> action) {
    AddAction(std::move(action), false);
    return *this;
}

void CommonAppHostBuilder::AddAction(std::shared_ptr<IAppHostAction> action, bool configure) {
    if (!action) {
        return;
    }
    Log(Runtime::Format(configure ? "Add configure action {0}" : "Add run action {0}",
                        action->ToString()));
    // Read before the switch, because the action is moved into its collection there and the
    // pointer is empty afterwards.
    AppHostLayer layer = action->Layer();
    switch (action->Queue()) {
    case AppHostQueue::Main:
        (configure ? _mainConfigureActions : _mainRunActions)->Add(std::move(action));
        break;
    case AppHostQueue::Backward:
        (configure ? _backwardConfigureActions : _backwardRunActions)->Add(std::move(action));
        break;
    default:
        // Thrown before the layer is recorded, so an action with an unsupported queue leaves no
        // layer behind.
        throw Runtime::NotImplementedException(
            Runtime::Format("Queue '{0}' not supported.", action->Queue()));
    }
    _layers->Add(layer);
}

IAppHostBuilder& CommonAppHostBuilder::AddModule(Runtime::TypeKey moduleType,
                                                 std::shared_ptr<IAppHostModule> module,
                                                 AddModuleOptions options) {
    if (!module) {
        return *this;
    }
    bool known = std::find(_modules.begin(), _modules.end(), module.get()) != _modules.end();
    if (known && !Runtime::HasFlag(options, AddModuleOptions::AllowMultiple)) {
        throw Runtime::InvalidOperationException(
            Runtime::Format("Module '{0}' already exists.", moduleType->FullName()));
    }
    Log(Runtime::Format("Add module {0}", moduleType->FullName()));
    // Recorded before the module is attached, so a module that adds itself again while attaching
    // meets the duplicate check instead of recursing, unless it passes AllowMultiple.
    _modules.push_back(module.get());
    // Shared ownership keeps the raw pointer in the duplicate list valid. With AllowMultiple the
    // same object is listed here, and attached, once per call.
    _attachedModules.push_back(module);
    module->AttachToAppHostBuilder(*this);
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // From here on the same module object can be added again without AllowMultiple, while the
    // attached modules stay listed.
    _modules.clear();
    // Called for its effect: it makes the container if nobody has asked for it yet, so the host
    // does not get a null one.
    ServiceContainer();
    // The pointers are copied, so a second Build gives its host the same collections and the same
    // dispatcher as the first.
    CommonAppHostParts parts{_serviceContainer,
                             _appSplash,
                             _logger,
                             _progressMonitor,
                             _layers,
                             _mainConfigureActions,
                             _mainRunActions,
                             _backwardConfigureActions,
                             _backwardRunActions,
                             _lifecycleDispatcher,
                             _attachedModules};
#if defined(__ANDROID__)
    return CommonAppHost_Android::Create(std::move(parts));
#else
    return CommonAppHost_Desktop::Create(std::move(parts));
#endif
}

void CommonAppHostBuilder::Log(const std::string& message) {
    // Without a logger the message is lost, so actions and modules added before SetBootstrapLogger
    // leave no line.
    if (_logger) {
        BootstrapLoggerExtensions::Log(*_logger, message);
    }
}

}  // namespace Halden::ApplicationHost
