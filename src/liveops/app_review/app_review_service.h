#pragma once

// The app-review service: when and how the game asks for a store review. So far only what the
// framework module's fallback needs: the abstraction, the process-wide service and its
// configuration, and the module that registers it.

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IAppReviewService {
public:
    virtual ~IAppReviewService() = default;
};

RUNTIME_TYPE_NAME(IAppReviewService, "Loomwork.IAppReviewService")

class AppReviewServiceConfig {
public:
    // Whether a review may be asked for now; none allows it.
    std::function<bool()> ReviewRequestsFilter;
};

RUNTIME_TYPE_NAME(AppReviewServiceConfig, "Loomwork.AppReviewServiceConfig")

// The platform's review prompt and its record of an earlier request.
class IAppReviewModule {
public:
    virtual ~IAppReviewModule() = default;
    virtual bool HasReviewRequests() const = 0;
    // Shows the prompt; true when it was requested.
    virtual bool RequestReview() = 0;
    virtual void SetReviewed() = 0;
};

RUNTIME_TYPE_NAME(IAppReviewModule, "Loomwork.IAppReviewModule")

class AppReviewService final : public IAppReviewService {
public:
    // The process-wide service, made on first use.
    static const std::shared_ptr<AppReviewService>& Instance();

    void Run(std::shared_ptr<AppReviewServiceConfig> config) { _config = std::move(config); }

    const std::shared_ptr<AppReviewServiceConfig>& Config() const { return _config; }

    // The platform's module; without one no review is recorded, allowed or requested.
    void SetModule(std::shared_ptr<IAppReviewModule> module) { _module = std::move(module); }

    bool HasReviewRequests() const { return _module && _module->HasReviewRequests(); }

    // With a module, the configured filter's answer (allowed without a filter).
    bool IsReviewRequestAllowed() const;

    // Asks the module for the prompt when a review is allowed; true when it was requested.
    bool TryRequestReview();

    void SetReviewed() {
        if (_module) {
            _module->SetReviewed();
        }
    }

private:
    std::shared_ptr<AppReviewServiceConfig> _config;
    std::shared_ptr<IAppReviewModule> _module;
};

RUNTIME_TYPE_NAME(AppReviewService, "Loomwork.AppReviewService")

// A configure and a run action "AppReviewService" in layer CommonServices, on the Backward queue
// for the fallback module (which steps aside when IAppReviewService is bound already) and on
// Main otherwise. Configure registers the process-wide service bound exclusively to
// IAppReviewService, after calling the configure callback with the given or a default
// configuration; run starts the service with it and the review module that an SDK registered
// in the container, when there is one.
class AppReviewServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AppReviewService";

    using ConfigAction = std::function<void(AppReviewServiceConfig&)>;

    AppReviewServiceModule(std::shared_ptr<AppReviewServiceConfig> config,
                           ConfigAction configAction, bool isFallback)
        : _config(std::move(config))
        , _configAction(std::move(configAction))
        , _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    void Run(Halden::IAppHost& appHost);

    std::shared_ptr<AppReviewServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
    bool _registered = false;
};

RUNTIME_TYPE_NAME(AppReviewServiceModule, "Loomwork.AppReviewServiceModule")

class AppReviewServiceModuleExtensions {
public:
    AppReviewServiceModuleExtensions() = delete;

    // A fallback module without configuration, added with the option None.
    static Halden::IAppHostBuilder& AddAppReviewServiceFallback(Halden::IAppHostBuilder& builder);
    // The game's module with its configure callback.
    static Halden::IAppHostBuilder&
    AddAppReviewService(Halden::IAppHostBuilder& builder,
                        AppReviewServiceModule::ConfigAction action);
};

}  // namespace Loomwork
