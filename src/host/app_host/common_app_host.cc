/*
 * Drives one start-up run as a coroutine. RunAsync wraps RunAsyncInternal and settles the time
 * report and the bootstrap log for both outcomes; the inner part walks the layers and hands each
 * batch to ExecuteActionsAsync. The progress context lives in the inner coroutine and is passed by
 * reference to every batch, while the time report is a member so that the outer part can still
 * reach it after a failure. Everything runs in sequence: each action is awaited before the next
 * one starts.
 */
#include "host/app_host/common_app_host.h"

#include <algorithm>
#include <exception>

#include "host/app_host/app_host.h"
#include "host/app_host/bootstrap_logger_extensions.h"
#include "platform/runtime/format.h"

namespace Halden::ApplicationHost {

CommonAppHost::CommonAppHost(CommonAppHostParts parts)
    : _parts(std::move(parts))
    , _sceneObject(CommonAppHostSceneObject::Create()) {}

CommonAppHost::~CommonAppHost() = default;

Runtime::Task<> CommonAppHost::RunAsync(Runtime::CancellationToken cancellationToken) {
    // Catches failures from every stage, cancellation included, and keeps the exception so that
    // the same one can be logged and then rethrown.
    std::exception_ptr failure;
    try {
        co_await RunAsyncInternal(cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Null when the run failed before the report was created, for example while attaching the
        // host.
        if (_timeReport) {
            _timeReport->Stop();
        }
        if (_parts.bootstrapLogger) {
            _parts.bootstrapLogger->Stop(false, failure);
        }
        std::rethrow_exception(failure);
    }
    if (_parts.bootstrapLogger) {
        Log("= AppHost Running Complete");
        if (_timeReport) {
            // Added before the logger stops, so the report is already in its dictionary at that
            // point. A failed run does not add it.
            BootstrapLoggerExtensions::AddReport(*_parts.bootstrapLogger, _timeReport);
        }
        // Without autostop the log stays open after a successful run, and stopping it is left to
        // others.
        if (_parts.bootstrapLogger->EnableAutostop()) {
            _parts.bootstrapLogger->Stop(true);
        }
    }
}

Runtime::Task<> CommonAppHost::RunAsyncInternal(Runtime::CancellationToken cancellationToken) {
    // shared_from_this needs the host to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    AppHost::AttachAppHost(shared_from_this());
    Log("= AppHost Running Started");
    _timeReport = std::make_shared<BootstrapTimeReport>();
    _timeReport->Start();

    if (_parts.appSplash) {
        Log("== Show splash");
        co_await _parts.appSplash->ShowAsync(cancellationToken);
    }
    Log("== Run native app host");
    co_await RunNativeAsync(cancellationToken);

    // The total is taken once, after the native step and before the first action. Actions added
    // later do not raise it.
    BootstrapProgressContext progressContext(
        _parts.mainConfigureActions->Count() + _parts.backwardConfigureActions->Count()
        + _parts.mainRunActions->Count() + _parts.backwardRunActions->Count());
    // A copy: the layer list must not change under the walk.
    const std::vector<AppHostLayer> layers = _parts.layers->Layers();
    for (AppHostLayer layer : layers) {
        progressContext.SetLayer(layer);
        // All four batches of a layer finish before the next layer begins, so an action may rely
        // on everything in the layers before its own.
        co_await ExecuteActionsAsync(_parts.mainConfigureActions->GetActions(layer), false,
                                     progressContext, cancellationToken);
        co_await ExecuteActionsAsync(_parts.backwardConfigureActions->GetActions(layer), true,
                                     progressContext, cancellationToken);
        co_await ExecuteActionsAsync(_parts.mainRunActions->GetActions(layer), false,
                                     progressContext, cancellationToken);
        co_await ExecuteActionsAsync(_parts.backwardRunActions->GetActions(layer), true,
                                     progressContext, cancellationToken);
    }

    Log("== Broadcast app launch event");
    // Reached only when every action has succeeded. It comes before the splash is hidden, so the
    // launch is reported while the splash is still up.
    _parts.lifecycleDispatcher->SetAppHostLaunched();

    if (_parts.appSplash) {
        Log("== Hide splash");
        co_await _parts.appSplash->HideAsync(cancellationToken);
    }

    // Drops the host's reference to the splash and empties the collections, which are shared with
    // whoever else holds them. The service container, dispatcher and modules stay, as the host
    // still needs them.
    _parts.appSplash.reset();
    _parts.layers->Clear();
    _parts.mainConfigureActions->Clear();
    _parts.mainRunActions->Clear();
    _parts.backwardConfigureActions->Clear();
    _parts.backwardRunActions->Clear();
    // Stopped last, so the total includes hiding the splash.
    _timeReport->Stop();
}

Runtime::Task<> CommonAppHost::ExecuteActionsAsync(const AppHostActionsCollection::Actions* actions,
                                                   bool reversed,
                                                   BootstrapProgressContext& progressContext,
                                                   Runtime::CancellationToken cancellationToken) {
    // A layer without actions in this collection may yield null; the batch is then empty.
    if (actions == nullptr) {
        co_return;
    }
    // The batch as it stands when it starts.
    AppHostActionsCollection::Actions batch(*actions);
    if (reversed) {
        // Reverses the copy only; the shared collection keeps its order. Actions added as A, B, C
        // run as C, B, A.
        std::reverse(batch.begin(), batch.end());
    }
    for (const auto& action : batch) {
        // Tested here as well as in Log, so that the message is not formatted when there is no
        // logger.
        if (_parts.bootstrapLogger) {
            Log(action->ServiceName().empty()
                    ? Runtime::Format("== Execute action {0} [Layer: {1}, Queue: {2}]",
                                      action->ToString(), action->Layer(), action->Queue())
                    : Runtime::Format(
                        "== Execute action {0} [Layer: {1}, Queue: {2}, Service = {3}]",
                        action->ToString(), action->Layer(), action->Queue(),
                        action->ServiceName()));
        }
        // Queue and service are set before StepRunning, so the monitor sees the action about to
        // run, with the completed count not yet including it.
        progressContext.SetQueue(action->Queue());
        progressContext.SetServiceName(action->ServiceName());
        if (_parts.progressMonitor) {
            _parts.progressMonitor->StepRunning(progressContext);
        }
        // Null for an action without a service name, hence the tests around Start and Stop.
        std::shared_ptr<Runtime::Stopwatch> serviceTimer =
            _timeReport->GetServiceTimer(action->ServiceName());
        if (serviceTimer) {
            serviceTimer->Start();
        }
        // If this throws, the lines below are skipped: the step is not counted, and the service
        // timer runs on until the report's Stop ends it.
        co_await action->Execute(*this, cancellationToken);
        if (serviceTimer) {
            serviceTimer->Stop();
        }
        // Counted before the monitor is told, so after the third action of ten StepCompleted sees
        // 3 of 10.
        progressContext.CompleteStep();
        if (_parts.progressMonitor) {
            _parts.progressMonitor->StepCompleted(progressContext);
        }
        // Checked after the step is recorded, so a cancelled run still counts the action that
        // finished. The check also follows the last action of a batch, which keeps the next batch
        // from starting.
        cancellationToken.ThrowIfCancellationRequested();
    }
}

// Does nothing without a logger, so callers can log at any stage without testing for one.
void CommonAppHost::Log(const std::string& message) {
    if (_parts.bootstrapLogger) {
        BootstrapLoggerExtensions::Log(*_parts.bootstrapLogger, message);
    }
}

}  // namespace Halden::ApplicationHost
