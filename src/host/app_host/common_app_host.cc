#include "host/app_host/common_app_host.h"

#include <algorithm>
#include <exception>

#include "host/app_host/app_host.h"
#include "host/app_host/bootstrap_logger_extensions.h"
#include "platform/runtime/format.h"

namespace Halden::ApplicationHost {

CommonAppHost::CommonAppHost(CommonAppHostParts parts)
    : _appSplash(std::move(parts.appSplash))
    , _layers(std::move(parts.layers))
    , _mainConfigureActions(std::move(parts.mainConfigureActions))
    , _mainRunActions(std::move(parts.mainRunActions))
    , _backwardConfigureActions(std::move(parts.backwardConfigureActions))
    , _backwardRunActions(std::move(parts.backwardRunActions))
    , _lifecycleDispatcher(std::move(parts.lifecycleDispatcher))
    , _serviceContainer(std::move(parts.serviceContainer))
    , _sceneObject(CommonAppHostSceneObject::Create())
    , _bootstrapLogger(std::move(parts.bootstrapLogger))
    , _progressMonitor(std::move(parts.progressMonitor))
    , _modules(std::move(parts.modules)) {}

CommonAppHost::~CommonAppHost() = default;

Runtime::Task<> CommonAppHost::RunAsync(Runtime::CancellationToken cancellationToken) {
    std::exception_ptr failure;
    try {
        co_await RunAsyncInternal(cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (_timeReport) {
            _timeReport->Stop();
        }
        if (_bootstrapLogger) {
            _bootstrapLogger->Stop(false, failure);
        }
        std::rethrow_exception(failure);
    }
    if (_bootstrapLogger) {
        Log("= AppHost Running Complete");
        if (_timeReport) {
            BootstrapLoggerExtensions::AddReport(*_bootstrapLogger, _timeReport);
        }
        if (_bootstrapLogger->EnableAutostop()) {
            _bootstrapLogger->Stop(true);
        }
    }
}

Runtime::Task<> CommonAppHost::RunAsyncInternal(Runtime::CancellationToken cancellationToken) {
    AppHost::AttachAppHost(shared_from_this());
    Log("= AppHost Running Started");
    _timeReport = std::make_shared<BootstrapTimeReport>();
    _timeReport->Start();

    if (_appSplash) {
        Log("== Show splash");
        co_await _appSplash->ShowAsync(cancellationToken);
    }
    Log("== Run native app host");
    co_await RunNativeAsync(cancellationToken);

    BootstrapProgressContext progressContext(
        _mainConfigureActions->Count() + _backwardConfigureActions->Count()
        + _mainRunActions->Count() + _backwardRunActions->Count());
    // A copy: the layer list must not change under the walk.
    const std::vector<AppHostLayer> layers = _layers->Layers();
    for (AppHostLayer layer : layers) {
        progressContext.SetLayer(layer);
        co_await ExecuteActionsAsync(_mainConfigureActions->GetActions(layer), false,
                                     progressContext, cancellationToken);
        co_await ExecuteActionsAsync(_backwardConfigureActions->GetActions(layer), true,
                                     progressContext, cancellationToken);
        co_await ExecuteActionsAsync(_mainRunActions->GetActions(layer), false, progressContext,
                                     cancellationToken);
        co_await ExecuteActionsAsync(_backwardRunActions->GetActions(layer), true, progressContext,
                                     cancellationToken);
    }

    Log("== Broadcast app launch event");
    _lifecycleDispatcher->SetAppHostLaunched();

    if (_appSplash) {
        Log("== Hide splash");
        co_await _appSplash->HideAsync(cancellationToken);
    }

    _appSplash.reset();
    _layers->Clear();
    _mainConfigureActions->Clear();
    _mainRunActions->Clear();
    _backwardConfigureActions->Clear();
    _backwardRunActions->Clear();
    _timeReport->Stop();
}

Runtime::Task<> CommonAppHost::ExecuteActionsAsync(const AppHostActionsCollection::Actions* actions,
                                                   bool reversed,
                                                   BootstrapProgressContext& progressContext,
                                                   Runtime::CancellationToken cancellationToken) {
    if (actions == nullptr) {
        co_return;
    }
    // The batch as it stands when it starts.
    AppHostActionsCollection::Actions batch(*actions);
    if (reversed) {
        std::reverse(batch.begin(), batch.end());
    }
    for (const auto& action : batch) {
        if (_bootstrapLogger) {
            Log(action->ServiceName().empty()
                    ? Runtime::Format("== Execute action {0} [Layer: {1}, Queue: {2}]",
                                      action->ToString(), action->Layer(), action->Queue())
                    : Runtime::Format(
                        "== Execute action {0} [Layer: {1}, Queue: {2}, Service = {3}]",
                        action->ToString(), action->Layer(), action->Queue(),
                        action->ServiceName()));
        }
        progressContext.SetQueue(action->Queue());
        progressContext.SetServiceName(action->ServiceName());
        if (_progressMonitor) {
            _progressMonitor->StepRunning(progressContext);
        }
        std::shared_ptr<Runtime::Stopwatch> serviceTimer =
            _timeReport->GetServiceTimer(action->ServiceName());
        if (serviceTimer) {
            serviceTimer->Start();
        }
        co_await action->Execute(*this, cancellationToken);
        if (serviceTimer) {
            serviceTimer->Stop();
        }
        progressContext.CompleteStep();
        if (_progressMonitor) {
            _progressMonitor->StepCompleted(progressContext);
        }
        cancellationToken.ThrowIfCancellationRequested();
    }
}

void CommonAppHost::Log(const std::string& message) {
    if (_bootstrapLogger) {
        BootstrapLoggerExtensions::Log(*_bootstrapLogger, message);
    }
}

}  // namespace Halden::ApplicationHost
