#pragma once

// The host module that installs the ads service. A game's module (AddAdsService) configures
// and registers the real service in CommonServices' Main queue (the development build's when
// the framework settings say so) and runs it there, after the SDK registered its ad modules in
// CommonServiceModules; the fallback (AddAdsServiceFallback, added by the framework module)
// registers the stub in the Backward queue unless IAdsService is bound by then.

#include <functional>
#include <memory>
#include <optional>

#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Loomwork {

class CommonAdsService;

class AdsServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AdsService";

    using ConfigAction = std::function<void(AdsServiceConfig& config)>;

    AdsServiceModule(std::optional<AdsServiceConfig> config, ConfigAction configAction,
                     bool isFallback);
    ~AdsServiceModule() override;

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

    // The service made by the configure step; null before it and for the fallback.
    const std::shared_ptr<CommonAdsService>& Service() const { return _service; }

private:
    void Configure(Halden::IAppHost& appHost);
    void ConfigureFallback(Halden::IAppHost& appHost);
    void Run(Halden::IAppHost& appHost);

    std::shared_ptr<CommonAdsService> _service;
    std::optional<AdsServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

RUNTIME_TYPE_NAME(AdsServiceModule, "Loomwork.AdsServiceModule")

class AdsServiceModuleExtensions {
public:
    AdsServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder& AddAdsService(Halden::IAppHostBuilder& builder,
                                                  AdsServiceConfig config,
                                                  AdsServiceModule::ConfigAction configAction);
    static Halden::IAppHostBuilder& AddAdsService(Halden::IAppHostBuilder& builder,
                                                  AdsServiceModule::ConfigAction configAction);
    static Halden::IAppHostBuilder& AddAdsService(Halden::IAppHostBuilder& builder,
                                                  AdsServiceConfig config);
    static Halden::IAppHostBuilder& AddAdsService(Halden::IAppHostBuilder& builder);
    // A fallback module, added with AllowMultiple.
    static Halden::IAppHostBuilder& AddAdsServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
