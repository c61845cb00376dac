#pragma once

// The app-review service: whether the game may ask the player for a store review now, the
// request itself through the review module that an SDK registers in the container, and the
// game's page in the store. When to ask is the game's filter; whether the player was asked is
// the module's memory.

#include <functional>
#include <memory>
#include <string>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {
class IServiceContainer;
}

namespace Loomwork {

class IAppReviewService {
public:
    virtual ~IAppReviewService() = default;

    // A review module was found.
    virtual bool IsEnabled() const = 0;
    // The service has run.
    virtual bool IsReady() const = 0;
    // The module's memory of an earlier request; false without a module.
    virtual bool HasReviewRequests() const = 0;
    // Enabled and the filter allows it (allowed without a filter). An earlier request does not
    // count: asking only once is the caller's rule.
    virtual bool IsReviewRequestAllowed() const = 0;
    virtual void OpenApplicationPage() = 0;
    // Records the player as asked, without asking; nothing when disabled.
    virtual void SetReviewed() = 0;
    // Asks the module when allowed; true when the request was made.
    virtual bool TryRequestReview() = 0;
};

RUNTIME_TYPE_NAME(IAppReviewService, "Loomwork.IAppReviewService")

class AppReviewServiceConfig {
public:
    // The app's store id on the other mobile platform; kept, not used on Android.
    std::string AppleAppId;
    // Whether a review may be asked for now; none allows it.
    std::function<bool()> ReviewRequestsFilter;
};

RUNTIME_TYPE_NAME(AppReviewServiceConfig, "Loomwork.AppReviewServiceConfig")

// The platform's review prompt and its record of an earlier request.
class IAppReviewServiceModule {
public:
    virtual ~IAppReviewServiceModule() = default;
    virtual bool HasReviewRequests() const = 0;
    // Shows the prompt; true when it was requested.
    virtual bool TryRequestReview() = 0;
    virtual void SetReviewed() = 0;
};

RUNTIME_TYPE_NAME(IAppReviewServiceModule, "Loomwork.IAppReviewServiceModule")

class AppReviewService final : public IAppReviewService {
public:
    // The store application's address and the store's web page; the application's identifier
    // follows, escaped.
    static constexpr const char* kMarketPage = "market://details?id=";
    static constexpr const char* kWebPage = "https://play.google.com/store/apps/details?id=";

    // The process-wide service, made on first use.
    static const std::shared_ptr<AppReviewService>& Instance();

    // Takes the configuration and the review module registered in `container`, if any.
    void Run(const AppReviewServiceConfig& config, Halden::Ioc::IServiceContainer& container);

    bool IsEnabled() const override { return _module != nullptr; }

    bool IsReady() const override { return _isReady; }

    const std::string& AppleAppId() const { return _appleAppId; }

    bool HasReviewRequests() const override { return _module && _module->HasReviewRequests(); }

    bool IsReviewRequestAllowed() const override;
    // The store application's page, else the web page; "Failed to open app store page." when
    // the engine opens neither.
    void OpenApplicationPage() override;
    void SetReviewed() override;
    bool TryRequestReview() override;

private:
    std::function<bool()> _reviewRequestsFilter;
    std::shared_ptr<IAppReviewServiceModule> _module;
    std::string _appleAppId;
    bool _isReady = false;
};

RUNTIME_TYPE_NAME(AppReviewService, "Loomwork.AppReviewService")

// A configure and a run action "AppReviewService" in layer CommonServices, on the Backward queue
// for the fallback module (which steps aside when IAppReviewService is bound already) and on
// Main otherwise. Configure registers the process-wide service bound exclusively to
// IAppReviewService, after calling the configure callback with the given or a default
// configuration; run runs the service with it, which takes the review module that an SDK
// registered in the container, when there is one.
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
