#pragma once

// The host: runs every start-up action layer by layer, then launches the lifecycle.
//
// RunAsync, in order: attach the host (AppHost::AttachAppHost); start the time report; show the
// splash; the platform's own step (RunNativeAsync); then for each layer, highest first, four
// batches: main-queue configure actions in the order added, backward-queue configure actions in
// reverse, main-queue run actions, backward-queue run actions in reverse; then mark the lifecycle
// dispatcher launched, hide the splash and release the start-up collections. Every action is one
// progress step; cancellation is observed between actions. The first failure (or cancellation)
// ends the run: nothing after it runs, the launch is not broadcast, the splash stays, and the
// bootstrap log is stopped as failed with that error, which the run then ends with.

#include <memory>
#include <vector>

#include "host/app_host/app_host_actions_collection.h"
#include "host/app_host/app_host_layers_collection.h"
#include "host/app_host/app_lifecycle_dispatcher.h"
#include "host/app_host/bootstrap_progress_context.h"
#include "host/app_host/bootstrap_time_report.h"
#include "host/app_host/common_app_host_scene_object.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_module.h"
#include "host/app_host/i_app_splash.h"
#include "host/app_host/i_bootstrap_logger.h"
#include "host/app_host/i_bootstrap_progress_monitor.h"
#include "host/ioc/i_service_container.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// What the builder hands to the host; the collections and the dispatcher are shared, not copied.
struct CommonAppHostParts {
    std::shared_ptr<Ioc::IServiceContainer> serviceContainer;
    std::shared_ptr<IAppSplash> appSplash;
    std::shared_ptr<IBootstrapLogger> bootstrapLogger;
    std::shared_ptr<IBootstrapProgressMonitor> progressMonitor;
    std::shared_ptr<AppHostLayersCollection> layers;
    std::shared_ptr<AppHostActionsCollection> mainConfigureActions;
    std::shared_ptr<AppHostActionsCollection> mainRunActions;
    std::shared_ptr<AppHostActionsCollection> backwardConfigureActions;
    std::shared_ptr<AppHostActionsCollection> backwardRunActions;
    std::shared_ptr<AppLifecycleDispatcher> lifecycleDispatcher;
    // Every module added to the builder: their actions refer to them, so the host keeps them.
    std::vector<std::shared_ptr<IAppHostModule>> modules;
};

class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    ~CommonAppHost() override;

    Ioc::IServiceContainer& ServiceContainer() override { return *_parts.serviceContainer; }

    IAppHostSceneObject& SceneObject() override { return *_sceneObject; }

    ApplicationHost::IAppLifecycleDispatcher& AppLifecycleDispatcher() override {
        return *_parts.lifecycleDispatcher;
    }

    Runtime::Task<> RunAsync(Runtime::CancellationToken cancellationToken) override;

    const std::shared_ptr<IBootstrapLogger>& BootstrapLogger() const {
        return _parts.bootstrapLogger;
    }

    const std::shared_ptr<IBootstrapProgressMonitor>& ProgressMonitor() const {
        return _parts.progressMonitor;
    }

protected:
    // Creates the host's scene object.
    explicit CommonAppHost(CommonAppHostParts parts);

    // The platform's part of the start-up.
    virtual Runtime::Task<> RunNativeAsync(Runtime::CancellationToken cancellationToken) = 0;

    const std::shared_ptr<ApplicationHost::AppLifecycleDispatcher>& LifecycleDispatcher() const {
        return _parts.lifecycleDispatcher;
    }

    CommonAppHostSceneObject& HostSceneObject() { return *_sceneObject; }

private:
    Runtime::Task<> RunAsyncInternal(Runtime::CancellationToken cancellationToken);
    Runtime::Task<> ExecuteActionsAsync(const AppHostActionsCollection::Actions* actions,
                                        bool reversed, BootstrapProgressContext& progressContext,
                                        Runtime::CancellationToken cancellationToken);
    void Log(const std::string& message);

    CommonAppHostParts _parts;
    std::shared_ptr<BootstrapTimeReport> _timeReport;
    Engine::Ref<CommonAppHostSceneObject> _sceneObject;
};

RUNTIME_TYPE_NAME(CommonAppHost, "Halden.ApplicationHost.CommonAppHost")

}  // namespace Halden::ApplicationHost
